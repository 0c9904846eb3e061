#pragma once
// Passes over a crowd visit thousands of independent objects, each a cache miss away: asking for
// an item a few steps ahead lets those misses overlap instead of queueing one after another.
#include <cstddef>
#include <vector>

#include "platform/object.h"

namespace aq {

inline void Prefetch(const void* p) {
  if (p) __builtin_prefetch(p, 0, 3);
}
// The first `lines` cache lines of an object.
inline void PrefetchLines(const void* p, int lines) {
  if (!p) return;
  const char* c = static_cast<const char*>(p);
  for (int i = 0; i < lines; ++i) __builtin_prefetch(c + 64 * i, 0, 3);
}

// The whole of a scene object: its transform, activity, parent and components are all read.
inline void PrefetchObject(const SceneObject* o) {
  PrefetchLines(o, static_cast<int>((sizeof(SceneObject) + 63) / 64));
}

// How far ahead the passes ask: far enough to cover a miss, near enough to stay in the cache.
inline constexpr size_t kPrefetchAhead = 8;

// The item `ahead` places on in a list of pointers, or null past its end.
template <class T, class A>
T* Ahead(const std::vector<T*, A>& v, size_t i, size_t ahead = kPrefetchAhead) {
  return i + ahead < v.size() ? v[i + ahead] : nullptr;
}

}  // namespace aq
