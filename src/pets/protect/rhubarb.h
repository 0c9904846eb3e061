#pragma once
// Rhubarb: walks the bottom (created on y -1.75, it rises to -1.62 with its first target) and
// turns on every step; following the lowest fish and tossing fish are added with the fish
// protectors.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class Rhubarb_CS final : public Behaviour {
 public:
  int StinkyStatus = 0;  // 0 wandering, 1 following a fish
  PetMotion swim;        // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<SceneObject> seekingCoinObject;
  bool isSeekingCoin = false;
  bool isInBossRoom = false;  // template data

  void OnCreate() override;
  void FixedStep() override { DoRoams(); }
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  void ResetVariable();
};

}  // namespace aq
