#pragma once
// Blip: wanders; opening the shop slots and revealing hidden information are added with the
// special pets.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Blip_CS final : public Behaviour {
 public:
  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  const Template* CrossHairPrefab = nullptr;  // template data: the aim mark
  Ref<AudioSource> au;
  Ref<SceneManager_Adventure> sceneManager_Adventure;

  void OnCreate() override;
  void FixedStep() override { DoRoams(); }
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
