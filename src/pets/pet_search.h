#pragma once
// The searches every pet runs over the whole scene, in the engine's creation order: the closest
// object (squared distance) and the lowest object (smallest y, from 99999). A candidate replaces
// the best only when strictly better, so the first one found wins a tie. Nothing qualifies: null.
#include <string_view>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/world.h"

namespace aq::pet_search {

inline constexpr float kLowestStart = 99999.0f;

inline bool Always(const SceneObject&) { return true; }

// The closest active object of a tag for which keep(object) holds.
template <class Keep = decltype(&Always)>
SceneObject* ClosestWithTag(std::string_view tag, Vec2 from, Keep keep = &Always) {
  SceneObject* best = nullptr;
  float bestSq = 0.0f;
  for (SceneObject* o : FindAllWithTag(tag)) {
    if (!keep(*o)) continue;
    const float d = (o->transform.Position().xy() - from).SqrLength();
    if (!best || d < bestSq) {
      best = o;
      bestSq = d;
    }
  }
  return best;
}

// The closest component of a class (on an active object) for which keep(component) holds.
template <class T, class Keep>
T* ClosestOfClass(Vec2 from, Keep keep) {
  T* best = nullptr;
  float bestSq = 0.0f;
  for (T* c : FindAll<T>()) {
    if (!keep(*c)) continue;
    const float d = (c->Object().transform.Position().xy() - from).SqrLength();
    if (!best || d < bestSq) {
      best = c;
      bestSq = d;
    }
  }
  return best;
}

// The lowest active object of a tag for which keep(object) holds.
template <class Keep = decltype(&Always)>
SceneObject* LowestWithTag(std::string_view tag, Keep keep = &Always) {
  SceneObject* best = nullptr;
  float bestY = kLowestStart;
  for (SceneObject* o : FindAllWithTag(tag)) {
    if (!keep(*o)) continue;
    const float y = o->transform.Position().y;
    if (y < bestY) {
      best = o;
      bestY = y;
    }
  }
  return best;
}

}  // namespace aq::pet_search
