#pragma once
// Clyde: floats anywhere in the tank and never turns, gliding to the closest unclicked coin and
// collecting it as a tap would (stars are left to a star catcher in the tank). It bobs by two
// repeating velocity calls on its body (no gravity, some damping, so it does not drift).
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class Body;

class Clyde_CS final : public Behaviour {
 public:
  static constexpr float kBobSpeed = 0.5f;
  static constexpr double kBobPeriod = 2.0, kSinkAfter = 0.5;
  static constexpr float kCollectSpeed = 0.8f;
  static constexpr float kReach = 0.1f;

  int StinkyStatus = 0;  // 0 wandering, 1 collecting
  PetMotion swim;        // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<SceneObject> seekingObject;
  bool isSeekingObject = false;
  Ref<Body> rb;

  void OnCreate() override;
  void FixedStep() override;
  void OnTriggerEnter(Collider& other) override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  void ClydeForceMove();   // body velocity (0, 0.5)
  void ClydeForceMove2();  // body velocity (0, -0.5)
  void ResetVariable();

 private:
  bool started_ = false;
};

}  // namespace aq
