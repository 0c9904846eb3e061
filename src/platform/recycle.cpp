#include "platform/recycle.h"

#include <algorithm>

namespace aq {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif
#else
constexpr bool kRecycle = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 256;  // blocks up to 4 KiB; bigger ones are rare and go to the heap
constexpr std::size_t kSlabBytes = 16 << 10;

struct FreeBlock {
  FreeBlock* next;
};
thread_local FreeBlock* t_free[kClasses] = {};

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* RecycledNew(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (!kRecycle || c == 0 || c > kClasses) return ::operator new(size);
  FreeBlock*& head = t_free[c - 1];
  if (!head) {
    // A new high of live blocks of this size: a slab of them at once, so the heap is asked
    // rarely even while a crowd is still growing.
    const std::size_t block = c * kGrain;
    const std::size_t count = std::max<std::size_t>(4, kSlabBytes / block);
    auto* slab = static_cast<char*>(::operator new(block * count));
    for (std::size_t i = count; i-- > 0;) {
      auto* b = reinterpret_cast<FreeBlock*>(slab + i * block);
      b->next = head;
      head = b;
    }
  }
  FreeBlock* b = head;
  head = b->next;
  return b;
}

void RecycledDelete(void* p, std::size_t size) noexcept {
  if (!p) return;
  const std::size_t c = ClassOf(size);
  if (!kRecycle || c == 0 || c > kClasses) {
    ::operator delete(p);
    return;
  }
  auto* b = static_cast<FreeBlock*>(p);
  b->next = t_free[c - 1];
  t_free[c - 1] = b;
}

}  // namespace aq
