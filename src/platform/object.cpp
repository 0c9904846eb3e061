/*
 * Builds 2D affine frames from local position, rotation, turn and scale, and splits them back into
 * those parts when world values are set or an object is reparented. World values are not cached:
 * each read multiplies frames up the parent chain, so a change to a parent shows at once in its
 * descendants. Parent and child links are kept in step here, as are component lists with their
 * compact type ids. Changes of tag, activity and enabled state are passed on to the current
 * engine, if there is one.
 */
#include "platform/object.h"

#include <algorithm>
#include <atomic>

#include "platform/engine.h"

namespace aq {

Frame2 Frame2::operator*(const Frame2& o) const {
  Frame2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.t = Apply(o.t);
  return r;
}

Frame2 Frame2::Inverse() const {
  float det = Det();
  // A scale of zero would divide by zero, so the determinant is held away from it with its sign
  // kept: scale (0, 1) gives a = 1 / 1e-12, huge but finite.
  if (std::fabs(det) < 1e-12f) det = det < 0 ? -1e-12f : 1e-12f;
  Frame2 r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  r.t = {-(r.a * t.x + r.c * t.y), -(r.b * t.x + r.d * t.y)};
  return r;
}

// Local frame = translate * mirror(x) * rotate * scale, as a half-turn about y applied after z.
Frame2 Transform::LocalFrame() const {
  const float rad = localRotation * kDeg2Rad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const float m = localTurned ? -1.0f : 1.0f;
  Frame2 f;
  // With rotation 90, turned, and scale (2, 3) this gives a = 0, b = 2, c = 3, d = 0. The
  // determinant is -6, and its sign shows the mirror.
  f.a = m * cs * localScale.x;
  f.b = sn * localScale.x;
  f.c = -m * sn * localScale.y;
  f.d = cs * localScale.y;
  f.t = localPosition.xy();
  return f;
}

Frame2 Transform::WorldFrame() const {
  Frame2 f = LocalFrame();
  // Each parent multiplies from the left, so the nearest parent acts first and the root last.
  for (SceneObject* p = owner_.parent_; p; p = p->parent_) f = p->transform.LocalFrame() * f;
  return f;
}

Vec3 Transform::Position() const {
  if (!owner_.parent_) return localPosition;
  Vec2 p = owner_.parent_->transform.WorldFrame().Apply(localPosition.xy());
  return {p.x, p.y, localPosition.z};
}

// Only x and y go through the parent's inverse. Depth is not composed, so world z is stored as
// local z.
void Transform::SetPosition(Vec3 world) {
  if (!owner_.parent_) {
    localPosition = world;
    return;
  }
  Vec2 p = owner_.parent_->transform.WorldFrame().Inverse().Apply(world.xy());
  localPosition = {p.x, p.y, world.z};
}

// Two mirrors cancel out, and a negative scale on one axis counts as a mirror too.
bool Transform::Turned() const { return WorldFrame().Det() < 0.0f; }

float Transform::Rotation() const {
  Frame2 f = WorldFrame();
  // Undo the mirror (if any) on x to read the z angle of the unmirrored frame.
  float ax = f.Det() < 0.0f ? -f.a : f.a;
  return std::atan2(f.b, ax) * kRad2Deg;
}

void Transform::SetRotation(float worldDegrees) {
  if (!owner_.parent_) {
    localRotation = worldDegrees;
    return;
  }
  // Wanted world orientation, keeping the current mirroring, expressed in the parent's frame.
  const float rad = worldDegrees * kDeg2Rad;
  const float m = Turned() ? -1.0f : 1.0f;
  Frame2 want;
  want.a = m * std::cos(rad);
  want.b = std::sin(rad);
  want.c = -m * std::sin(rad);
  want.d = std::cos(rad);
  Frame2 parent = owner_.parent_->transform.WorldFrame();
  // Only orientation matters below, so the parent's offset is dropped.
  parent.t = {};
  Frame2 local = parent.Inverse() * want;
  localTurned = local.Det() < 0.0f;
  // Under an unmirrored parent at 90 degrees, a wanted 120 is stored as 30.
  localRotation = std::atan2(local.b, localTurned ? -local.a : local.a) * kRad2Deg;
}

void Transform::SetTurned(bool worldTurned) {
  bool parentTurned = owner_.parent_ && owner_.parent_->transform.Turned();
  // Under a turned parent, a wanted world turn needs no local one: true != true gives false.
  localTurned = worldTurned != parentTurned;
}

Vec2 Transform::LossyScale() const {
  // Column lengths are never negative, so a mirror does not show in the result.
  Frame2 f = WorldFrame();
  return {std::sqrt(f.a * f.a + f.b * f.b), std::sqrt(f.c * f.c + f.d * f.d)};
}

Vec2 Transform::Up() const { return WorldFrame().ApplyDir({0, 1}).Normalized(); }
Vec2 Transform::Right() const { return WorldFrame().ApplyDir({1, 0}).Normalized(); }

SceneObject* Transform::Parent() const { return owner_.parent_; }

void Transform::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == owner_.parent_) return;
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == &owner_) return;  // would make a cycle
  // Both values must be read before the links change, since they depend on the old parents.
  Frame2 world = WorldFrame();
  bool wasActive = owner_.ActiveInHierarchy();
  if (owner_.parent_) std::erase(owner_.parent_->children_, &owner_);
  owner_.parent_ = parent;
  if (parent) parent->children_.push_back(&owner_);
  if (keepWorld) {
    Frame2 local = parent ? parent->transform.WorldFrame().Inverse() * world : world;
    localPosition = {local.t.x, local.t.y, localPosition.z};
    float sx = std::sqrt(local.a * local.a + local.b * local.b);
    float sy = std::sqrt(local.c * local.c + local.d * local.d);
    localTurned = local.Det() < 0.0f;
    float ax = localTurned ? -local.a : local.a;
    localRotation = std::atan2(local.b, ax) * kRad2Deg;
    // The scale comes out non-negative because any mirror has gone into localTurned.
    localScale = {sx, sy};
  }
  // Reported only when the effective state flips, as when an active object moves under an inactive
  // parent.
  if (wasActive != owner_.ActiveInHierarchy() && Engine::HasCurrent()) Engine::Current().OnActiveChanged(owner_);
}

int Transform::ChildCount() const {
  int n = 0;
  for (SceneObject* c : owner_.children_) n += c->IsDestroyed() ? 0 : 1;
  return n;
}

SceneObject* Transform::Child(int index) const {
  for (SceneObject* c : owner_.children_) {
    if (c->IsDestroyed()) continue;
    // Only live children use up the index, which matches ChildCount: with one destroyed child
    // followed by A and B, index 1 gives B.
    if (index-- == 0) return c;
  }
  return nullptr;
}

SceneObject* Transform::Find(std::string_view childName) const {
  for (SceneObject* c : owner_.children_)
    if (!c->IsDestroyed() && c->name == childName) return c;
  return nullptr;
}

SceneObject::SceneObject() = default;

SceneObject::~SceneObject() {
  for (Component* c : components_) delete c;
}

void SceneObject::SetTag(std::string_view tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::string(tag);
  if (Engine::HasCurrent() && GetHandle().index != 0) Engine::Current().OnTagChanged(*this, old);
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  // Reported whenever the object's own flag changes, even if an inactive parent leaves the
  // effective state as it was.
  if (Engine::HasCurrent() && GetHandle().index != 0) Engine::Current().OnActiveChanged(*this);
}

SceneObject& SceneObject::AddChild(std::string_view childName) {
  return Engine::Current().CreateObject(childName, this);
}

bool SceneObject::SurvivesLoads() const {
  const SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->dontDestroyOnLoad_;
}

void SceneObject::AttachComponent(Component* c, uint32_t typeId, uint32_t hookMask) {
  c->owner_ = this;
  c->typeId_ = typeId;
  c->hookMask_ = hookMask;
  // The slot is the list size before the push. An id above 65535 is kept as 0, which makes
  // ComponentTypeAt ask the component itself.
  if (components_.size() < kInlineTypeIds) typeIds_[components_.size()] = typeId <= 0xFFFFu ? static_cast<uint16_t>(typeId) : 0;
  components_.push_back(c);
  Engine::Current().OnComponentAttached(*this, c);
}

void SceneObject::DetachComponent(Component* c) {
  const auto it = std::find(components_.begin(), components_.end(), c);
  if (it == components_.end()) return;
  const size_t at = static_cast<size_t>(it - components_.begin());
  components_.erase(it);
  // Removal shifts later components down, so slots from the gap onward are refilled and those past
  // the end become 0.
  for (size_t i = at; i < kInlineTypeIds; ++i) {
    const uint32_t t = i < components_.size() ? components_[i]->typeId_ : 0;
    typeIds_[i] = t <= 0xFFFFu ? static_cast<uint16_t>(t) : 0;
  }
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!IsDestroyed() && Engine::HasCurrent()) Engine::Current().OnEnabledChanged(*this);
}

uint32_t NextComponentTypeId() {
  // Ids start at 1 because 0 marks an empty or oversized slot in typeIds_.
  static std::atomic<uint32_t> next{1};
  return next++;
}

}  // namespace aq
