#pragma once
// Prego: wanders and gives birth to one or two guppies every 35 seconds, showing the birth
// animation through the last five.
#include <string>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;

class Prego_CS final : public Behaviour {
 public:
  static constexpr float kBirthInterval = 35.0f;
  static constexpr float kBirthShowing = 5.0f;

  int FishStatus = 0;
  int FishPrice = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  float GuppyBirthTimer = kBirthInterval;
  const Template* GuppyPrefab = nullptr;  // template data
  Ref<AudioSource> au;
  std::string fx_GiveBirth;               // template data

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
