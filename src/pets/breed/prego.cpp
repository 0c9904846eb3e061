/*
 * Counts down in physics time and, at zero, plays the sound, spawns the young where the pet is and
 * rearms the timer, roaming on every step meanwhile.
 */
#include "pets/breed/prego.h"

#include "platform/audio.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"

namespace aq {

void Prego_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Prego_CS"));
  FishStatus = 0;
  GuppyBirthTimer = kBirthInterval;
  au = GetComponent<AudioSource>();
}

void Prego_CS::FixedStep() {
  GuppyBirthTimer -= Time::FixedDelta();
  Animator* a = swim.anim.Get();
  // Asked for on every step from 5 s left until the birth, which puts the plain animation back.
  if (GuppyBirthTimer <= kBirthShowing && a) a->Play("prego_givebirth");
  if (GuppyBirthTimer <= 0.0f) {
    if (AudioSource* s = au.Get()) s->PlayOneShot(fx_GiveBirth);
    const int n = Random::Range(1, 3);  // 1 or 2
    for (int i = 0; i < n && GuppyPrefab; ++i) Instantiate(*GuppyPrefab, Vec3(swim.Position()));
    if (a) a->Play("prego");
    GuppyBirthTimer = kBirthInterval;
  }
  DoRoams();
}

}  // namespace aq
