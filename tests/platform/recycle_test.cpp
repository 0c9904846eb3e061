// Recycled blocks: a freed block is handed to the next request of its size, so objects made in
// steady play reuse memory; sizes past the recycled range still work through the heap.
#include "platform/recycle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace aq::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST(Recycle, AFreedBlockIsTheNextOfItsSize) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer build goes straight to the heap";
  struct Case {
    size_t size, sameClassSize;
  };
  for (const Case c : {Case{1, 16}, Case{16, 9}, Case{17, 32}, Case{200, 193}, Case{4096, 4081}}) {
    void* a = RecycledNew(c.size);
    std::memset(a, 0xab, c.size);  // the whole size is usable
    RecycledDelete(a, c.size);
    void* b = RecycledNew(c.sameClassSize);
    EXPECT_EQ(a, b) << c.size;
    RecycledDelete(b, c.sameClassSize);
  }
}

TEST(Recycle, BlocksOfOtherSizesAndBigOnesStayApart) {
  std::vector<void*> held;
  for (size_t size : {8u, 40u, 40u, 4097u, 100000u}) {
    void* p = RecycledNew(size);
    std::memset(p, 0x5a, size);
    for (void* q : held) EXPECT_NE(p, q) << size;
    held.push_back(p);
  }
  const size_t sizes[] = {8, 40, 40, 4097, 100000};
  for (size_t i = 0; i < held.size(); ++i) RecycledDelete(held[i], sizes[i]);
}

TEST(Recycle, ListsInRecycledStorageGrowAndShrink) {
  std::vector<int, Recycled<int>> v;
  for (int i = 0; i < 1000; ++i) v.push_back(i);
  long sum = 0;
  for (int x : v) sum += x;
  EXPECT_EQ(sum, 999L * 1000 / 2);
  v.clear();
  v.shrink_to_fit();
  EXPECT_TRUE(v.empty());
}

}  // namespace
}  // namespace aq::test
