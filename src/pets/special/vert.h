#pragma once
// Vert: wanders and drops a gold coin every 7 to 9 seconds; in the virtual tank a gold shell
// every 18 to 24 (the first one comes after 7 to 9 there too).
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
  void FixedStep() override;
  void DropMoney();
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
