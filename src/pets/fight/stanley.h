#pragma once
// Stanley: a bonus pet that transforms when a fight starts, faces the alien it found and bobs
// up and down, throwing a homing ball (StanleyBalls_CS) every 2 s, until the tank is feeding
// again; then it transforms back and wanders.
#include <string>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class Body;
class SceneManager_Adventure;

class Stanley_CS final : public Behaviour {
 public:
  static constexpr int kWandering = 0, kFighting = 1;
  static constexpr float kBobSpeed = 0.5f;
  static constexpr float kWanderSpeed = 0.3f;
  static constexpr double kFirstThrow = 1.0, kThrowPeriod = 2.0;
  static constexpr double kFirstBob = 0.5, kBobPeriod = 1.0;

  int FishStatus = kWandering;
  int FishPrice = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, isFacingRight, speed, anim
  bool isAttacking = false;
  bool isSeekingFood = false;
  Ref<SceneObject> seekingTargetObject;
  float _currentSpeed = 0.0f;
  int attackHitPoint = 50;
  Ref<Body> rb;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  const Template* StanleyBallsPrefab = nullptr;  // template data
  Ref<SceneObject> ThrowPoints;                  // child where balls start
  bool isStandWhenAttack = true;                 // template data
  Ref<AudioSource> au;
  std::string fx_transform, fx_throw;            // template data

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  // Stands still and throws a ball from ThrowPoints (only with isStandWhenAttack, not mid-turn).
  void ThrowBalls();
  // Rises for half a second, then MoveDown sinks it for half a second.
  void MoveUpAndDown();
  Routine MoveDown(float seconds);
  void ResetVariable();

 private:
  RoutineId moveDown_;
};

}  // namespace aq
