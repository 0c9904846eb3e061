#pragma once
// Gumbo: wanders and turns on every step, its light turning along; its retreat from aliens is
// added with the fish protectors.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Gumbo_CS final : public Behaviour {
 public:
  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  float SingTimer = 0.0f;
  Ref<AudioSource> au;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<SceneObject> gumboLight;  // child effect

  void OnCreate() override;
  void FixedStep() override { DoRoams(); }
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
