/*
 * Gives game classes their hooks, timed calls and routines, and defines the component templates of
 * SceneObject. A class derives from Behaviour and overrides the hooks it needs; AddComponent
 * creates it, and HookMaskOf works out from its type which per-pass hooks it overrides. That mask
 * goes to AttachComponent along with the type id, which GetComponent and its two relatives later
 * search by. The templates sit here because AddComponent needs the complete Behaviour.
 */
#pragma once
// The one base class of game behaviours: hooks, delayed and repeating calls, routines.
#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/object.h"
#include "platform/routine.h"

namespace aq {

class Collider;
struct Collision;
struct PointerEvent;

// Bits for the hooks a class overrides, found at compile time so each pass visits only its users.
enum HookBits : uint32_t {
  kHookFixedStep = 1u << 0,
  kHookFrame = 1u << 1,
  kHookLateFrame = 1u << 2,
  kHookTrigger = 1u << 3,
  kHookCollision = 1u << 4,
  kHookPointerDown = 1u << 5,
  kHookPointerUp = 1u << 6,
  kHookPointerClick = 1u << 7,
  kHookPointerEnter = 1u << 8,
  kHookPointerExit = 1u << 9,
  kHookPointerAny = kHookPointerDown | kHookPointerUp | kHookPointerClick | kHookPointerEnter | kHookPointerExit,
};

class Behaviour : public Component {
 public:
  Behaviour();

  // Awake, OnCreate, OnEnable, OnDisable and OnDestroy have no bit in HookBits, so overriding them
  // leaves the mask unchanged.
  virtual void Awake() {}
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void FixedStep() {}
  virtual void Frame() {}
  virtual void LateFrame() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnCollisionEnter(Collision& collision) {}
  virtual void OnPointerDown(PointerEvent& e) {}
  virtual void OnPointerUp(PointerEvent& e) {}
  virtual void OnPointerClick(PointerEvent& e) {}
  virtual void OnPointerEnter(PointerEvent& e) {}
  virtual void OnPointerExit(PointerEvent& e) {}
  virtual void OnDestroy() {}

  // Delayed and repeating calls, by the game's method names, on scaled time.
  void Invoke(std::string_view name, double delay, std::function<void()> fn);
  void InvokeRepeating(std::string_view name, double delay, double period, std::function<void()> fn);
  template <class T>
  void Invoke(std::string_view name, double delay, void (T::*method)()) {
    // The object must really be a T, as static_cast does not check it. The lambda holds a plain
    // pointer and does not keep the behaviour alive.
    Invoke(name, delay, [this, method] { (static_cast<T*>(this)->*method)(); });
  }
  template <class T>
  void InvokeRepeating(std::string_view name, double delay, double period, void (T::*method)()) {
    InvokeRepeating(name, delay, period, [this, method] { (static_cast<T*>(this)->*method)(); });
  }
  void CancelInvoke(std::string_view name);
  void CancelInvoke();  // all of this behaviour's calls
  bool IsInvoking(std::string_view name) const;

  // Starts a routine now; it runs until its first wait.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
};

// The type of &T::Frame names the class that declares the function: Behaviour when T inherits the
// default, another class when T or a base between them overrides it. Walter_CS overrides OnCreate
// and FixedStep and so gets kHookFixedStep alone. An override must be public and not overloaded,
// or its address cannot be taken here.
template <class T>
constexpr uint32_t HookMaskOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedStep), void (Behaviour::*)()>) m |= kHookFixedStep;
    if constexpr (!std::is_same_v<decltype(&T::Frame), void (Behaviour::*)()>) m |= kHookFrame;
    if constexpr (!std::is_same_v<decltype(&T::LateFrame), void (Behaviour::*)()>) m |= kHookLateFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Behaviour::*)(Collider&)>) m |= kHookTrigger;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Behaviour::*)(Collision&)>) m |= kHookCollision;
    using P = void (Behaviour::*)(PointerEvent&);
    if constexpr (!std::is_same_v<decltype(&T::OnPointerDown), P>) m |= kHookPointerDown;
    if constexpr (!std::is_same_v<decltype(&T::OnPointerUp), P>) m |= kHookPointerUp;
    if constexpr (!std::is_same_v<decltype(&T::OnPointerClick), P>) m |= kHookPointerClick;
    if constexpr (!std::is_same_v<decltype(&T::OnPointerEnter), P>) m |= kHookPointerEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnPointerExit), P>) m |= kHookPointerExit;
    return m;
  }
}

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  T* c = new T(std::forward<Args>(args)...);
  AttachComponent(c, ComponentTypeId<T>(), HookMaskOf<T>());
  return c;
}

template <class T>
T* SceneObject::GetComponent() const {
  // The match is by type id, so a component is found under the type it was added as, not under a
  // base class.
  const uint32_t id = ComponentTypeId<T>();
  for (size_t i = 0, n = components_.size(); i < n; ++i)
    if (ComponentTypeAt(i) == id && !components_[i]->IsDestroyed()) return static_cast<T*>(components_[i]);
  return nullptr;
}

// Searches this object first, then its children depth first in their order; a destroyed child is
// skipped with its whole subtree.
template <class T>
T* SceneObject::GetComponentInChildren() const {
  if (T* c = GetComponent<T>()) return c;
  for (SceneObject* child : children_)
    if (!child->IsDestroyed())
      if (T* c = child->GetComponentInChildren<T>()) return c;
  return nullptr;
}

// Starts at the object itself and walks up, so the nearest holder wins.
template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (T* c = o->GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace aq
