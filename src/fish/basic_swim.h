#pragma once
// A decorative wanderer: nothing but the swim motion. It never eats, grows or dies.
#include <string>

#include "fish/swim_motion.h"
#include "platform/behaviour.h"
#include "platform/time.h"

namespace aq {

class BasicSwim_CS final : public Behaviour {
 public:
  int FishStatus = 0;
  // Prefix of its animator states: codeName (swimming) and codeName + "_turn".
  std::string codeName;
  SwimMotion swim;

  void OnCreate() override;
  void FixedStep() override;

  void DoSwim() { swim.DoSwim(Time::FixedDelta()); }
  void CheckForRotation(Vec2 MoveVector) { swim.CheckForRotation(MoveVector); }
};

}  // namespace aq
