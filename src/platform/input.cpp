/*
 * Turns queued raw events into calls on the UI, on pointer hooks and on the back event.
 * DeliverQueued drains the queue in order: Press picks a target, Move tracks enter and exit while
 * the pointer is held, and Release ends the press. Targets are kept between events as handles, not
 * pointers, because an object may be destroyed in the meantime.
 */
#include "platform/input.h"

#include <climits>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace aq {

void InputRouter::QueuePress(Vec2 s) { queue_.push_back({Kind::Press, s}); }
void InputRouter::QueueMove(Vec2 s) { queue_.push_back({Kind::Move, s}); }
void InputRouter::QueueRelease(Vec2 s) { queue_.push_back({Kind::Release, s}); }
void InputRouter::QueueBack() { queue_.push_back({Kind::Back, {}}); }

// Drops the targets without sending up or exit. The held state and the queue stay as they are.
void InputRouter::Reset() {
  pressed_ = {};
  hover_ = {};
  uiCaptured_ = false;
}

Vec2 InputRouter::PointerWorld() const { return Camera::ScreenToWorld(screen_); }

void InputRouter::DeliverQueued() {
  // Both flags last until the next delivery; a press and release in one batch set both.
  pressedFrame_ = releasedFrame_ = false;
  std::vector<Raw> q;
  // Events queued by a handler land in the emptied queue and wait for the next call.
  q.swap(queue_);
  for (const Raw& r : q) {
    // The letters follow the order of Kind, so the two must change together.
    if (onDelivered) onDelivered("pmrb"[static_cast<int>(r.kind)], r.screen);
    switch (r.kind) {
      case Kind::Press: Press(r.screen); break;
      case Kind::Move: Move(r.screen); break;
      case Kind::Release: Release(r.screen); break;
      case Kind::Back: back.Fire(); break;
    }
  }
}

// Ranks hits by layer, then order, then creation serial: layer 2 order 0 beats layer 1 order 5,
// and on a full tie the object created later wins.
SceneObject* InputRouter::PickObject(Vec2 world, uint32_t hookBits) const {
  SceneObject* best = nullptr;
  int bestLayer = INT_MIN, bestOrder = INT_MIN;
  uint64_t bestSerial = 0;
  for (Behaviour* b : engine_.PointerBehaviours()) {
    if (b->IsDestroyed() || !b->IsActiveAndEnabled()) continue;
    SceneObject& o = b->Object();
    if (&o == best) continue;
    bool wants = false;
    for (Component* c : o.Components()) {
      auto* other = dynamic_cast<Behaviour*>(c);
      if (other && !other->IsDestroyed() && other->IsActiveAndEnabled() && (other->HookMask() & hookBits))
        wants = true;
    }
    if (!wants) continue;
    bool hit = false;
    for (Component* c : o.Components())
      if (auto* col = dynamic_cast<Collider*>(c); col && !col->IsDestroyed() && col->Enabled() && col->ContainsPoint(world))
        hit = true;
    if (!hit) continue;
    int layer = INT_MIN, order = INT_MIN;
    SortKeyOf(o, layer, order);
    const uint64_t serial = o.CreationSerial();
    if (!best || layer > bestLayer || (layer == bestLayer && order > bestOrder) ||
        (layer == bestLayer && order == bestOrder && serial > bestSerial)) {
      best = &o;
      bestLayer = layer;
      bestOrder = order;
      bestSerial = serial;
    }
  }
  return best;
}

void InputRouter::Send(SceneObject* o, uint32_t bit, PointerEvent& e) {
  if (!o) return;
  // The size is read again on each pass, since a hook may change the component list.
  for (size_t i = 0; i < o->Components().size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(o->Components()[i]);
    if (!b || b->IsDestroyed() || !b->IsActiveAndEnabled() || !(b->HookMask() & bit)) continue;
    switch (bit) {
      case kHookPointerDown: b->OnPointerDown(e); break;
      case kHookPointerUp: b->OnPointerUp(e); break;
      case kHookPointerClick: b->OnPointerClick(e); break;
      case kHookPointerEnter: b->OnPointerEnter(e); break;
      case kHookPointerExit: b->OnPointerExit(e); break;
      default: break;
    }
    if (o->IsDestroyed()) return;
  }
}

void InputRouter::Press(Vec2 s) {
  screen_ = s;
  held_ = true;
  pressedFrame_ = true;
  PointerEvent e{s, Camera::ScreenToWorld(s)};
  if (ui_ && ui_->PointerDown(e)) {
    uiCaptured_ = true;
    return;
  }
  uiCaptured_ = false;
  SceneObject* o = PickObject(e.world, kHookPointerAny);
  pressed_ = o ? o->GetHandle() : Handle{};
  hover_ = pressed_;
  Send(o, kHookPointerEnter, e);
  // The enter hook may have destroyed the object, so the handle is resolved again.
  Send(static_cast<SceneObject*>(engine_.Resolve(pressed_)), kHookPointerDown, e);
}

void InputRouter::Move(Vec2 s) {
  screen_ = s;
  if (!held_) return;
  PointerEvent e{s, Camera::ScreenToWorld(s)};
  if (uiCaptured_) {
    if (ui_) ui_->PointerMove(e);
    return;
  }
  // A finger sliding onto an object enters it; the press stays with its first target.
  SceneObject* o = PickObject(e.world, kHookPointerEnter | kHookPointerExit);
  Handle h = o ? o->GetHandle() : Handle{};
  if (h == hover_) return;
  Send(static_cast<SceneObject*>(engine_.Resolve(hover_)), kHookPointerExit, e);
  hover_ = h;
  Send(o && !o->IsDestroyed() ? o : nullptr, kHookPointerEnter, e);
}

void InputRouter::Release(Vec2 s) {
  screen_ = s;
  if (!held_) return;
  held_ = false;
  releasedFrame_ = true;
  PointerEvent e{s, Camera::ScreenToWorld(s)};
  // The side that took the press also gets the release, even when the pointer has left the widget.
  if (uiCaptured_) {
    uiCaptured_ = false;
    if (ui_) ui_->PointerUp(e);
    return;
  }
  auto* target = static_cast<SceneObject*>(engine_.Resolve(pressed_));
  Send(target, kHookPointerUp, e);
  target = static_cast<SceneObject*>(engine_.Resolve(pressed_));
  // A click needs the release to pick the object that was pressed; letting go elsewhere sends up
  // alone.
  if (target && PickObject(e.world, kHookPointerAny) == target) Send(target, kHookPointerClick, e);
  Send(static_cast<SceneObject*>(engine_.Resolve(hover_)), kHookPointerExit, e);
  pressed_ = {};
  hover_ = {};
}

}  // namespace aq
