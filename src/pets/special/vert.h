#pragma once
// Vert: wanders; its gold coin drops (gold shells in the virtual tank) are added with the money
// droppers. Its first drop timer is drawn at creation.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class Vert_CS final : public Behaviour {
 public:
  bool IsInVirtualTank = false;
  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  float MoneyDropTimer = 0.0f;
  const Template* GoldMoneyPrefab = nullptr;  // template data
  const Template* GoldShellPrefab = nullptr;  // template data

  void OnCreate() override;
  void FixedStep() override { DoRoams(); }
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
