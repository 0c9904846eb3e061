#pragma once
// Stinky: crawls along the bottom on its line (never clamped up into the box) under the closest
// unclicked coin and collects the coins that come down to it, as a tap would. It hides in its
// shell while the tank is fighting, coming out again a second after the fight.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class Body;
class SceneManager_Adventure;

class Stinky_CS final : public Behaviour {
 public:
  static constexpr int kWandering = 0, kCollecting = 1, kHidden = 2;
  static constexpr float kWanderSpeed = 0.3f;
  static constexpr float kCollectSpeed = 1.0f;
  static constexpr float kReach = 0.1f;
  static constexpr double kUnhideDelay = 1.0;

  int StinkyStatus = kWandering;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<SceneObject> seekingObject;
  bool isSeekingObject = false;
  Ref<Body> rb;
  Ref<SceneManager_Adventure> sceneManager_Adventure;

  void OnCreate() override;
  void FixedStep() override;
  void OnTriggerEnter(Collider& other) override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  void CheckForRotation(Vec2 MoveVector) { swim.CheckForRotation(MoveVector); }
  // Target none, wandering at 0.3, a fresh wander target.
  void ResetVariable();

 private:
  // Slides under the chosen coin and takes it once it is within reach.
  void CollectStep();
};

}  // namespace aq
