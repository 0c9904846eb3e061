#pragma once
// A falling shell of the bonus round: a tap sends it 18 % of the remaining way a frame to the
// catch label, where it counts once; on the floor it fades within 0.1 s and goes 0.75 s later,
// tappable until then. Reports to the controller it finds at creation.
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace aq {

class SceneManager_BonusRound;

class Shells_CS final : public Behaviour {
 public:
  static constexpr float kFlightFraction = 0.18f;
  static constexpr float kArriveDistance = 0.05f;
  static constexpr float kFloorFade = 0.1f;
  static constexpr double kFloorLife = 0.75;
  static constexpr double kCountedLife = 1.0;  // lets the pick-up sound finish

  Ref<SceneManager_BonusRound> sceneManager_BonusRound;
  Ref<SceneObject> Ground_gameObject;
  bool Clicked = false;
  bool Collected = false;
  int ShellValue = 0;   // set per template
  float speed = 10.0f;  // kept as the template sets it; the fall is the body's

  void OnCreate() override;
  void Frame() override;
  void OnCollisionEnter(Collision& collision) override;
  void OnPointerDown(PointerEvent& e) override { Tap(); }
  void OnPointerEnter(PointerEvent& e) override { Tap(); }

  // A tap; ignored once the round is stored.
  void Tap();
  // Counts the shell now (it reached the label, or the round is being stored while it flies).
  void Count();

 private:
  void Fly();
  bool flying_ = false;
  bool grounded_ = false;
  RoutineId fade_{};
};

}  // namespace aq
