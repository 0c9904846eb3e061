#pragma once
// Seymour: only wanders. Its effect, slow-sinking coins, lives in the coin behaviour, which looks
// for a template named "seymour" among the game manager's pets.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/time.h"

namespace aq {

class Seymour_CS final : public Behaviour {
 public:
  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim

  void OnCreate() override;
  void FixedStep() override { DoRoams(); }
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
