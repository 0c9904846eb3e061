#include "pets/special/shrapnel.h"

#include "platform/audio.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Shrapnel_CS::OnCreate() {
  MoneyDropTimer = kDropInterval;
  swim.Begin(*this, PetRowOf("Shrapnel_CS"));
  FishStatus = 0;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

}  // namespace aq
