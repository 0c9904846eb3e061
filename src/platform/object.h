#pragma once
// Scene objects, their transforms and the component base class.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/recycle.h"
#include "platform/ref.h"

namespace aq {

class SceneObject;
class Component;
struct Template;

// 2D affine frame: world = m * local + t. A negative determinant means mirrored.
struct Frame2 {
  float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
  Vec2 t;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
  Vec2 ApplyDir(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Det() const { return a * d - b * c; }
  Frame2 operator*(const Frame2& o) const;
  Frame2 Inverse() const;
};

// Position, rotation about z, the half-turn about the vertical axis that mirrors, and scale.
// Local values are relative to the parent; world accessors walk up the parents.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  Vec3 localPosition;
  float localRotation = 0.0f;  // degrees about z, counter-clockwise
  bool localTurned = false;    // half-turn about the vertical axis (mirrors x)
  Vec2 localScale{1.0f, 1.0f};

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  // World rotation about z in degrees, as seen in the world (mirroring included).
  float Rotation() const;
  void SetRotation(float worldDegrees);
  // True when the object shows mirrored in the world (turns compose with parents').
  bool Turned() const;
  void SetTurned(bool worldTurned);
  Vec2 LossyScale() const;
  Vec2 Up() const;     // world direction of local +y
  Vec2 Right() const;  // world direction of local +x
  void Translate(Vec2 worldDelta) { SetPosition(Position() + Vec3(worldDelta)); }
  Frame2 LocalFrame() const;
  Frame2 WorldFrame() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldFrame().Apply(local); }

  SceneObject* Parent() const;
  // Reparents; with keepWorld the object stays where it is in the world.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  int ChildCount() const;
  SceneObject* Child(int index) const;
  SceneObject* Find(std::string_view childName) const;  // direct child by name
  SceneObject& Object() const { return owner_; }

 private:
  SceneObject& owner_;
};

// A node of the scene graph. Created by the engine (Instantiate, CreateObject, scene builds).
class SceneObject final : public Entity {
 public:
  SceneObject();
  ~SceneObject() override;

  std::string name;
  Transform transform{*this};

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren() const;  // this object first, then children depth-first
  template <class T>
  T* GetComponentInParent() const;
  using ComponentList = std::vector<Component*, Recycled<Component*>>;
  using ChildList = std::vector<SceneObject*, Recycled<SceneObject*>>;
  const ComponentList& Components() const { return components_; }

  SceneObject* Parent() const { return parent_; }
  const ChildList& Children() const { return children_; }
  // Creates a child object (for templates and scene builds).
  SceneObject& AddChild(std::string_view childName);
  // The template this object was made from (null for scene-placed objects).
  const Template* SourceTemplate() const { return template_; }
  uint64_t CreationSerial() const { return serial_; }
  bool SurvivesLoads() const;

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  void AttachComponent(Component* c, uint32_t typeId, uint32_t hookMask);
  void DetachComponent(Component* c);  // drops it from the list; the engine frees it
  // The class of the i-th component without reading the component: a search over a crowd would
  // otherwise miss the cache once for every component it passes.
  uint32_t ComponentTypeAt(size_t i) const;

  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool dontDestroyOnLoad_ = false;
  bool awoken_ = false;
  bool hadDelayedDestroy_ = false;  // its removal must drop a pending timed removal
  SceneObject* parent_ = nullptr;
  ChildList children_;
  ComponentList components_;  // owned; in order of addition
  static constexpr size_t kInlineTypeIds = 12;
  uint16_t typeIds_[kInlineTypeIds] = {};  // the first components' classes, 0 when too big to keep
  const Template* template_ = nullptr;
  uint64_t serial_ = 0;
  int sceneGeneration_ = 0;
};

// Base of every engine component and game behaviour attached to a scene object.
class Component : public Entity {
 public:
  SceneObject& Object() const { return *owner_; }
  SceneObject& gameObject() const { return *owner_; }
  Transform& GetTransform() const { return owner_->transform; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const { return enabled_ && owner_->ActiveInHierarchy(); }
  uint32_t TypeId() const { return typeId_; }
  uint32_t HookMask() const { return hookMask_; }

  template <class T>
  T* GetComponent() const { return owner_->GetComponent<T>(); }

 protected:
  // Engine components hook these to join or leave their systems (physics, rendering...).
  virtual void OnAttached() {}
  virtual void OnDetached() {}
  virtual void OnActiveChanged(bool activeAndEnabled) {}

 private:
  friend class Engine;
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
  uint32_t typeId_ = 0;
  uint32_t hookMask_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool created_ = false;        // creation hook has run
  bool createQueued_ = false;
  bool wasActiveEnabled_ = false;
  bool isBehaviour_ = false;
  bool hadTimers_ = false;  // ever given a timer: its removal must look for them
  uint32_t routines_ = 0;   // routines it runs that the engine still holds
};

inline uint32_t SceneObject::ComponentTypeAt(size_t i) const {
  const uint32_t kept = i < kInlineTypeIds ? typeIds_[i] : 0;
  return kept != 0 ? kept : components_[i]->TypeId();
}

// A small integer per component class, for the per-class search index.
uint32_t NextComponentTypeId();
template <class T>
uint32_t ComponentTypeId() {
  static const uint32_t id = NextComponentTypeId();
  return id;
}

}  // namespace aq
