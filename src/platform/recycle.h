#pragma once
// Recycled memory for what the game makes and frees all the time (scene objects, components and
// their small lists): freed blocks wait on a free list of their size and the next one of that
// size takes them, so a coin dropped in steady play reuses the last collected coin's memory
// instead of asking the heap. Memory is kept for the life of the thread, bounded by the most
// ever alive at once. Sanitizer builds go straight to the heap so use-after-free stays visible.
#include <cstddef>
#include <new>

namespace aq {

void* RecycledNew(std::size_t size);
void RecycledDelete(void* p, std::size_t size) noexcept;

// For a class: new and delete through the recycled blocks (sized delete gives the block back).
#define AQ_RECYCLED_STORAGE                                                                        \
  static void* operator new(std::size_t size) { return ::aq::RecycledNew(size); }                 \
  static void operator delete(void* p, std::size_t size) noexcept { ::aq::RecycledDelete(p, size); }

// For a container of small, often rebuilt lists.
template <class T>
struct Recycled {
  using value_type = T;
  Recycled() = default;
  template <class U>
  Recycled(const Recycled<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(RecycledNew(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { RecycledDelete(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Recycled<U>&) const noexcept { return true; }
};

}  // namespace aq
