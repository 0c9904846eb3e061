#pragma once
// Nimbus: sits on the bottom and paddles under falling coins; its knock-up of coins and food is
// added with the coin pets. For now it wanders its floor line and turns on every step.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class Nimbus_CS final : public Behaviour {
 public:
  int StinkyStatus = 0;  // 0 wandering, 1 following a coin
  PetMotion swim;        // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<SceneObject> seekingCoinObject;
  bool isSeekingCoin = false;

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  void ResetVariable();
};

}  // namespace aq
