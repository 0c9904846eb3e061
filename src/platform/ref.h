#pragma once
// Generational handles: a Ref reads null as soon as its target is removed.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/recycle.h"

namespace aq {

// Index into the engine's entity pool plus the slot's generation; zero is null.
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool IsNull() const { return index == 0; }
  constexpr bool operator==(const Handle&) const = default;
};

// Base of everything a Ref can point at (scene objects and their components).
class Entity {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;
  AQ_RECYCLED_STORAGE
  Handle GetHandle() const { return handle_; }
  // True once removal was requested: the entity is gone for game logic.
  bool IsDestroyed() const { return destroyed_; }

 private:
  friend class Engine;
  Handle handle_;
  bool destroyed_ = false;
};

// The current engine's entity pool as Refs read it: one slot per index, its occupant and the
// generation a handle must carry. Kept by the engine; read inline because game code resolves
// Refs on every step of every creature.
struct HandleSlot {
  Entity* entity = nullptr;
  uint32_t generation = 0;
};
struct HandleTable {
  const HandleSlot* slots = nullptr;
  size_t size = 0;
};
extern HandleTable g_handleTable;

// Looks a handle up in the current engine; null for a stale, removed or null handle.
inline Entity* ResolveHandle(Handle h) {
  if (h.index == 0 || h.index >= g_handleTable.size) return nullptr;
  const HandleSlot& s = g_handleTable.slots[h.index];
  if (s.generation != h.generation || !s.entity || s.entity->IsDestroyed()) return nullptr;
  return s.entity;
}

// A typed generational handle to a scene object or a component.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(const T* target) : handle_(target ? target->GetHandle() : Handle{}) {}  // NOLINT
  template <class U>
  Ref(const Ref<U>& other) : handle_(other.GetHandle()) {  // NOLINT
    static_assert(std::is_base_of_v<T, U>, "Ref conversion must go to a base class");
  }
  T* Get() const { return static_cast<T*>(ResolveHandle(handle_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return handle_ == o.handle_; }
  bool operator==(const T* p) const { return Get() == p; }
  Handle GetHandle() const { return handle_; }
  void Reset() { handle_ = {}; }

 private:
  Handle handle_;
};

}  // namespace aq
