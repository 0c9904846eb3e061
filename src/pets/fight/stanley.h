#pragma once
// Stanley: a bonus pet that transforms when a fight starts, faces the alien it found and bobs
// up and down until the tank is feeding again, then transforms back and wanders. Its homing
// balls (StanleyBalls_CS) are added with the fighting pets.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class Body;
class SceneManager_Adventure;

class Stanley_CS final : public Behaviour {
 public:
  static constexpr int kWandering = 0, kFighting = 1;
  static constexpr float kBobSpeed = 0.5f;
  static constexpr float kWanderSpeed = 0.3f;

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

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  // Rises for half a second, then MoveDown sinks it for half a second.
  void MoveUpAndDown();
  Routine MoveDown(float seconds);
  void ResetVariable();

 private:
  RoutineId moveDown_;
};

}  // namespace aq
