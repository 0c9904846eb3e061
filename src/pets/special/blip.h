#pragma once
// Blip: wanders, and five seconds after it comes into a tank (not the boss room, not the virtual
// tank) opens every shop slot and lets the tank show what is hidden: hunger signs, alien health
// bars and, through its aim mark, where each announced alien will enter.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"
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
  static constexpr float kEffectDelay = 5.0f;

  void FixedStep() override { DoRoams(); }
  Routine BlipAffect(float seconds);
  void UnlockAllSlots();
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
