#pragma once
// One pointer (mouse or first finger), routed to UI, then scene objects, then the surface.
#include <functional>
#include <vector>

#include "platform/event.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace aq {

class Engine;
class Behaviour;
class SceneObject;

struct PointerEvent {
  Vec2 screen;  // pixels, y down
  Vec2 world;
};

// UI layer's hit test: returns true and takes the event when a widget is under the point.
struct UiRouter {
  virtual ~UiRouter() = default;
  virtual bool PointerDown(const PointerEvent& e) = 0;
  virtual void PointerMove(const PointerEvent& e) = 0;
  virtual void PointerUp(const PointerEvent& e) = 0;
  virtual bool Hits(Vec2 screen) const = 0;
};

class InputRouter {
 public:
  explicit InputRouter(Engine& engine) : engine_(engine) {}

  // Backends and tests queue raw pointer events; they are delivered at the start of a frame.
  void QueuePress(Vec2 screen);
  void QueueMove(Vec2 screen);
  void QueueRelease(Vec2 screen);
  void QueueBack();
  void DeliverQueued();
  void Reset();

  bool PointerHeld() const { return held_; }
  bool PressedThisFrame() const { return pressedFrame_; }
  bool ReleasedThisFrame() const { return releasedFrame_; }
  Vec2 PointerScreen() const { return screen_; }
  Vec2 PointerWorld() const;

  void SetUi(UiRouter* ui) { ui_ = ui; }
  // The Android back key (Escape on desktop).
  Event<> back;
  // Text typed while a text field has focus (UTF-8) and IME composition.
  Event<const std::string&> textInput;

  // Sees each raw event as it is delivered ('p'ress, 'm'ove, 'r'elease, 'b'ack), for recording.
  std::function<void(char kind, Vec2 screen)> onDelivered;

  // The topmost scene object with a collider and pointer hooks under a world point.
  SceneObject* PickObject(Vec2 world, uint32_t hookBits) const;

 private:
  enum class Kind { Press, Move, Release, Back };
  struct Raw { Kind kind; Vec2 screen; };
  void Press(Vec2 s);
  void Move(Vec2 s);
  void Release(Vec2 s);
  void Send(SceneObject* o, uint32_t bit, PointerEvent& e);
  Engine& engine_;
  UiRouter* ui_ = nullptr;
  std::vector<Raw> queue_;
  bool held_ = false, pressedFrame_ = false, releasedFrame_ = false;
  bool uiCaptured_ = false;
  Vec2 screen_;
  Handle pressed_;  // object that took the press
  Handle hover_;    // object under a held pointer, for enter and exit
};

}  // namespace aq
