/*
 * Counts down to a song that hurries the guppies' coins while the pet keeps moving without
 * turning. The isSing flag ties it together: it blocks a second song, holds turns, and is cleared
 * by the routine that also stops the pulses and rearms the timer.
 */
#include "pets/breed/meryl.h"

#include "fish/guppy.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/world.h"

namespace aq {

void Meryl_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Meryl_CS"));
  FishStatus = 0;
  SingTimer = kFirstSong;
  baseSingTimer = kFirstSong;
  audi = GetComponent<AudioSource>();
}

void Meryl_CS::FixedStep() {
  SingTimer -= Time::FixedDelta();
  SingAWhile();
  const Animator* a = swim.anim.Get();
  swim.turnHeld = a && a->GetBool("isSing");
  DoRoams();
}

void Meryl_CS::SingAWhile() {
  Animator* a = swim.anim.Get();
  // During a turn the timer runs on below zero, so the song can start on the first step after it.
  if (SingTimer > 0.0f || swim.IsTurning() || !a || a->GetBool("isSing")) return;
  a->Play("meryl_sing");
  a->SetBool("isSing", true);
  AudioSource* s = audi.Get();
  if (s) s->Play();
  // The pulses ride on the song: without a clip to play there are none.
  if (s && s->IsPlaying()) InvokeRepeating("SingEffect", 0.0, kPulsePeriod, &Meryl_CS::SingEffect);
  // Pulses fall at 0, 0.5 and 1.0 s; this 1.2 s wait cancels them before the one at 1.5.
  StartRoutine(StopSinging(kSongLength));
}

void Meryl_CS::SingEffect() {
  for (Guppy_CS* g : FindAll<Guppy_CS>()) g->MoneyDropTimer -= kPulseLead;
}

Routine Meryl_CS::StopSinging(float seconds) {
  co_await Wait(seconds);
  CancelInvoke("SingEffect");
  if (Animator* a = swim.anim.Get()) a->SetBool("isSing", false);
  SingTimer = kNextSong;
}

}  // namespace aq
