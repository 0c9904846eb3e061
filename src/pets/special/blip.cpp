#include "pets/special/blip.h"

#include "platform/audio.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Blip_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Blip_CS"));
  FishStatus = 0;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

}  // namespace aq
