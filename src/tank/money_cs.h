#pragma once
// A coin: sinks under its physics body; a tap, a finger sliding onto it or a collecting pet sets
// Clicked, and it then flies 18 % of the remaining way a frame to the money text and pays its
// value once. A coin on the floor fades and goes after 2 s; an unclicked coin above the water
// line goes at once. Pays through the tank controller it finds at creation.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class SceneManager_Adventure;
class GameManager;

class Money_CS final : public Behaviour {
 public:
  int MoneyValue = 0;      // set per template; a few creators overwrite it on their copy
  bool Clicked = false;    // collection requested; never cleared
  bool Collected = false;  // reached the counter and paid
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<GameManager> gameManager;

  static constexpr float kFlightFraction = 0.18f;
  static constexpr float kArriveDistance = 0.05f;
  static constexpr float kWaterLine = 1.6f;
  static constexpr float kSeymourGravity = 0.02f;

  void OnCreate() override;
  void Frame() override;
  void OnCollisionEnter(Collision& collision) override;
  void OnPointerClick(PointerEvent& e) override { Clicked = true; }
  void OnPointerEnter(PointerEvent& e) override { Clicked = true; }

  // One step of the flight to the money text.
  void MoneyMove();

 private:
  bool grounded_ = false;
};

}  // namespace aq
