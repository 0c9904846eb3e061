#pragma once
// Zorf: wanders, playing "zorf_turn" when it turns; no turn while "isFed" is set. Its food drops
// from the child "FedPoint" are added with the breeding and feeding pets.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class Zorf_CS final : public Behaviour {
 public:
  static constexpr float kDropInterval = 3.0f;

  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  float FoodDropTimer = kDropInterval;
  const Template* FoodIIPrefab = nullptr;  // template data
  Ref<SceneObject> FedPoint;

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
