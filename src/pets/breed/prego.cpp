#include "pets/breed/prego.h"

#include "platform/audio.h"

namespace aq {

void Prego_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Prego_CS"));
  FishStatus = 0;
  GuppyBirthTimer = kBirthInterval;
  au = GetComponent<AudioSource>();
}

}  // namespace aq
