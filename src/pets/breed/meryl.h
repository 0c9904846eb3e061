#pragma once
// Meryl: wanders, playing "meryl_turn" when it turns; no turn while "isSing" is set. It sings 35
// seconds after it comes and then 40 seconds after each song; a song pulses three times, each
// pulse bringing every guppy's next coin 30 seconds forward.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/time.h"

namespace aq {

class AudioSource;

class Meryl_CS final : public Behaviour {
 public:
  static constexpr float kFirstSong = 35.0f;
  static constexpr float kNextSong = 40.0f;
  static constexpr float kSongLength = 1.2f;
  static constexpr double kPulsePeriod = 0.5;
  static constexpr float kPulseLead = 30.0f;

  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  float SingTimer = kFirstSong;
  Ref<AudioSource> audi;  // its own clip is the song
  float baseSingTimer = kFirstSong;

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  void SingAWhile();
  void SingEffect();
  Routine StopSinging(float seconds);
};

}  // namespace aq
