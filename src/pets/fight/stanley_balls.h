#pragma once
// The homing ball Stanley throws, and the decorative ball fish of the virtual tank. A thrown ball
// picks a random alien, flies along its own up axis at 3 units/s and turns toward it; it hurts
// every alien it touches (50) and loses the tank's shot strength of its own health each time. It
// goes when it reaches its alien, a second after its health runs out, or a second after it has
// left the square -5 .. 5.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace aq {

class Animator;
class Body;
class SceneManager_Adventure;

class StanleyBalls_CS final : public Behaviour {
 public:
  bool IsVirtualFish = false;  // template data
  int BallFishType = 0;        // template data: a virtual ball fish's look, 1 to 3
  float speed = 3.0f;
  float rotateSpeed = 200.0f;  // template data: steering gain
  int heathPoint = 30;         // template data
  Ref<SceneObject> chasingFish;
  Ref<Animator> anim;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<Body> rb;
  Vec2 MoveTarget;
  bool isFacingRight = false;
  bool isReachTargetSwimTo = true;
  bool isDeath = false;

  static constexpr int kHitDamage = 50;
  static constexpr float kHitReach = 0.25f;
  static constexpr float kBound = 5.0f;
  static constexpr double kDeathDelay = 1.0;

  void OnCreate() override;
  void Frame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Steer();
  // Removed a second later; asked again, nothing changes.
  void Die();
};

}  // namespace aq
