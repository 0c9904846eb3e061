#pragma once
// Angie: swims to the closest dead fish and brings it back to life before it reaches the corpse
// floor; with no dead fish it wanders, its halo turning along. The search runs every second and
// after each revival, and a fish that has just died offers itself when Angie has no target.
#include <string>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Angie_CS final : public Behaviour {
 public:
  static constexpr float kReviveSpeed = 1.0f;
  static constexpr float kReviveRange = 0.25f;
  static constexpr double kSearchPeriod = 1.0;

  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<SceneObject> seekingObject;
  std::string seekingObjectType;
  Ref<AudioSource> au;    // its own clip is the revive sound
  Ref<SceneObject> halo;  // child effect

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  void GetClosestFish();
  void Revive();
  // Brings a dead fish back by its kind; false for a kind that has no revival.
  static bool ReviveByName(SceneObject& corpse);
};

}  // namespace aq
