#pragma once
// The first time a tank of world 1 shows its egg slot, an arrow bounces under it with a line
// saying that its three pieces finish the tank. The tank keeps running; the hint goes after a
// few seconds or once a piece is bought, and waits while a lesson popup is open.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class Scene;
class SceneManager_Adventure;
class RectTransform;

class EggSlotHint_CS final : public Behaviour {
 public:
  static constexpr float kShowSeconds = 7.0f;
  static constexpr float kBounce = 14.0f;  // canvas units

  Ref<SceneManager_Adventure> tank;
  Ref<SceneObject> hint;  // the arrow and the line, hidden until the slot opens
  Ref<RectTransform> arrow;

  void Frame() override;
  bool Shown() const { return shown_; }
  bool Over() const { return over_; }

 private:
  bool shown_ = false;
  bool over_ = false;
  float shownFor_ = 0.0f;
  float arrowY_ = 0.0f;
};

// Builds the hint, hidden, on the tank's main canvas, pointing at the egg slot.
EggSlotHint_CS& BuildEggSlotHint(SceneObject& canvas, SceneManager_Adventure& tank);

}  // namespace aq
