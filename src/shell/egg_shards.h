#pragma once
// One shard of the egg on the level-completed screen. From 2.9 s after its first physics step it
// receives its `force` on every step (a force for one step each time) and is removed 3 s after
// the first push, so the egg bursts as the creature comes out. A step counter stands in for a
// timer per step.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace aq {

class Body;

class EggShards_CS final : public Behaviour {
 public:
  static constexpr int kStepsBeforeBurst = 145;  // 2.9 s of 0.02 s steps
  static constexpr double kRemoveAfter = 3.0;

  Ref<Body> rb;
  Vec2 force;  // set in the scene: the push that sends this shard away

  void OnCreate() override;
  void FixedStep() override;
  int StepsTaken() const { return steps_; }

 private:
  int steps_ = 0;
  bool pushed_ = false;
};

}  // namespace aq
