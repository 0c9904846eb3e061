#include "pets/protect/wadsworth.h"

#include "platform/audio.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Wadsworth_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Wadsworth_CS"));
  FishStatus = 0;
  ListOfGuppy.clear();
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

}  // namespace aq
