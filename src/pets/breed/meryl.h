#pragma once
// Meryl: wanders, playing "meryl_turn" when it turns; no turn while "isSing" is set. Its songs
// are added with the breeding and feeding pets.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;

class Meryl_CS final : public Behaviour {
 public:
  static constexpr float kFirstSong = 35.0f;

  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  float SingTimer = kFirstSong;
  Ref<AudioSource> audi;  // its own clip is the song
  float baseSingTimer = kFirstSong;

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
