#include "pets/special/nostradamus.h"

#include "platform/audio.h"
#include "platform/random.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Nostradamus_CS::OnCreate() {
  MoneyDropTimer = static_cast<float>(Random::Range(7, 10));  // 7 to 9
  swim.Begin(*this, PetRowOf("Nostradamus_CS"));
  FishStatus = 0;
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  au = GetComponent<AudioSource>();
}

}  // namespace aq
