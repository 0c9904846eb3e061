#pragma once
// Angie: wanders with its halo turning along; its revival of dead fish is added with the fish
// protectors.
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
  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<SceneObject> seekingObject;
  std::string seekingObjectType;
  Ref<AudioSource> au;
  Ref<SceneObject> halo;  // child effect

  void OnCreate() override;
  void FixedStep() override { DoRoams(); }
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
