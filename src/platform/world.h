#pragma once
// The game's view of the engine: create, destroy and find objects, walk them by tag or class, and
// reach the pointer. Game code includes this, never platform/engine.h (which is for backends,
// tools and tests).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/prefetch.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class InputRouter;

// Iterates live objects of one tag (active ones only) in creation order, without allocating.
// Tags may change during the walk: each object is visited at most once, if it has the tag when
// the walk reaches its place in creation order.
class ObjectRange {
 public:
  class Iterator {
   public:
    Iterator(const std::vector<SceneObject*>* v, size_t i) : v_(v), i_(i) { Skip(); }
    SceneObject* operator*() const { return (*v_)[i_]; }
    Iterator& operator++() { Advance(); Skip(); return *this; }
    bool operator!=(const Iterator&) const { return v_ && i_ < v_->size(); }
   private:
    void Skip();
    void Advance();
    const std::vector<SceneObject*>* v_;
    size_t i_;
    uint64_t lastSerial_ = 0;  // creation serial of the object visited last
  };
  explicit ObjectRange(const std::vector<SceneObject*>* v) : v_(v) {}
  Iterator begin() const { return {v_, 0}; }
  Iterator end() const { return {v_, SIZE_MAX}; }
  size_t Count() const;
  SceneObject* First() const { auto it = begin(); return it != end() ? *it : nullptr; }

 private:
  const std::vector<SceneObject*>* v_;
};

// Iterates live components of one class on active objects, in creation order.
template <class T>
class ComponentRange {
 public:
  class Iterator {
   public:
    Iterator(const std::vector<Component*>* v, size_t i) : v_(v), i_(i) { Skip(); }
    T* operator*() const { return static_cast<T*>((*v_)[i_]); }
    Iterator& operator++() { ++i_; Skip(); return *this; }
    bool operator!=(const Iterator&) const { return v_ && i_ < v_->size(); }
   private:
    void Skip() {
      if (v_) {
        if (i_ + 2 * kPrefetchAhead < v_->size()) PrefetchLines((*v_)[i_ + 2 * kPrefetchAhead], 2);
        if (i_ + kPrefetchAhead < v_->size()) PrefetchObject(&(*v_)[i_ + kPrefetchAhead]->Object());
      }
      while (v_ && i_ < v_->size() && ((*v_)[i_]->IsDestroyed() || !(*v_)[i_]->Object().ActiveInHierarchy())) ++i_;
    }
    const std::vector<Component*>* v_;
    size_t i_;
  };
  explicit ComponentRange(const std::vector<Component*>* v) : v_(v) {}
  Iterator begin() const { return {v_, 0}; }
  Iterator end() const { return {v_, SIZE_MAX}; }
  size_t Count() const { size_t n = 0; for (auto it = begin(); it != end(); ++it) ++n; return n; }
  T* First() const { auto it = begin(); return it != end() ? *it : nullptr; }

 private:
  const std::vector<Component*>* v_;
};

SceneObject* Instantiate(const Template& t, Vec3 position = {}, float rotation = 0.0f);
// Copies a template under a parent, keeping the template's own local placement.
SceneObject* Instantiate(const Template& t, SceneObject& parent);
SceneObject* Instantiate(const Template& t, Vec3 position, float rotation, SceneObject* parent);
// By registered name; logs and returns null when no such template exists.
SceneObject* Instantiate(std::string_view templateName, Vec3 position = {}, float rotation = 0.0f);
SceneObject& CreateObject(std::string_view name, SceneObject* parent = nullptr);
void Destroy(SceneObject* o);
void Destroy(SceneObject* o, double delaySeconds);
void Destroy(Component* c);
void CancelDestroy(SceneObject* o);
void DontDestroyOnLoad(SceneObject* o);

// Every live object, active or not, in creation order.
const std::vector<SceneObject*>& AllObjects();
// The pointer and the back key.
InputRouter& Input();

SceneObject* Find(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);
ObjectRange FindAllWithTag(std::string_view tag);
size_t CountWithTag(std::string_view tag);
// The live components of a class (by ComponentTypeId); FindAll<T> wraps it.
const std::vector<Component*>* ClassList(uint32_t typeId);
template <class T>
ComponentRange<T> FindAll() {
  return ComponentRange<T>(ClassList(ComponentTypeId<T>()));
}
template <class T>
T* FindObject() {
  return FindAll<T>().First();
}

}  // namespace aq
