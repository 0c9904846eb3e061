#pragma once
// Wadsworth: wanders; its sheltering of small guppies in fights is added with the fish
// protectors.
#include <vector>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Wadsworth_CS final : public Behaviour {
 public:
  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  std::vector<Ref<SceneObject>> ListOfGuppy;
  Ref<AudioSource> au;
  Ref<SceneManager_Adventure> sceneManager_Adventure;

  void OnCreate() override;
  void FixedStep() override { DoRoams(); }
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
