#pragma once
// Nimbus: sits on the bottom and paddles under the lowest coin above it; coins and food that
// touch it are knocked back up into the water. It never collects or eats anything itself.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class Body;

class Nimbus_CS final : public Behaviour {
 public:
  static constexpr float kFollowFactor = 5.0f;      // glide at speed x 5 under a coin
  static constexpr float kFollowAnimFactor = 8.0f;  // "_swimSpeed" while following
  static constexpr float kKnockForce = 210.0f;

  int StinkyStatus = 0;  // 0 wandering, 1 following a coin
  PetMotion swim;        // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<SceneObject> seekingCoinObject;
  bool isSeekingCoin = false;

  void OnCreate() override;
  void FixedStep() override;
  void OnTriggerEnter(Collider& other) override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  void ResetVariable();
  // The force of one knock on a body, acting for one physics step.
  static Vec2 KnockForce(const Body& b);
};

}  // namespace aq
