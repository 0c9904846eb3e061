#include "pets/breed/meryl.h"

#include "platform/audio.h"
#include "platform/render.h"

namespace aq {

void Meryl_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Meryl_CS"));
  FishStatus = 0;
  SingTimer = kFirstSong;
  baseSingTimer = kFirstSong;
  audi = GetComponent<AudioSource>();
}

void Meryl_CS::FixedStep() {
  const Animator* a = swim.anim.Get();
  swim.turnHeld = a && a->GetBool("isSing");
  DoRoams();
}

}  // namespace aq
