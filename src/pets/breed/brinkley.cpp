#include "pets/breed/brinkley.h"

#include "platform/audio.h"
#include "platform/random.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Brinkley_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Brinkley_CS"));
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  IsInVirtualTank = sceneManager_Adventure && sceneManager_Adventure->isVirtualTankMode;
  FishStatus = 0;
  HungryMeter = static_cast<float>(Random::Range(23, 25));  // 23 or 24
  HungryPoint = 24;
  FeedTime = 0;
  au = GetComponent<AudioSource>();
}

}  // namespace aq
