#include "pets/protect/angie.h"

#include "platform/audio.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Angie_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Angie_CS"));
  FishStatus = 0;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  halo = GetTransform().Find("halo");
  if (SceneObject* h = halo.Get()) swim.turnFollowers.push_back(h->GetComponent<Animator>());
}

}  // namespace aq
