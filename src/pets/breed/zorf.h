#pragma once
// Zorf: wanders, playing "zorf_turn" when it turns; no turn while "isFed" is set. Every 3 seconds
// it drops a food piece from its child "FedPoint", pushed out the way it faces. Its food is
// tagged "Food_Zorf": fish eat it, but it neither counts against the player's food limit nor
// draws the creatures that look for food by its tag.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class Zorf_CS final : public Behaviour {
 public:
  static constexpr float kDropInterval = 3.0f;
  static constexpr float kDropDelay = 0.5f;
  static constexpr float kPush = 50.0f;
  static constexpr const char* kFoodTag = "Food_Zorf";

  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  float FoodDropTimer = kDropInterval;
  const Template* FoodIIPrefab = nullptr;  // template data
  Ref<SceneObject> FedPoint;

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  void FedFood();
  Routine FoodOut(float seconds);
};

}  // namespace aq
