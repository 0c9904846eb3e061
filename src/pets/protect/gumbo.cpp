#include "pets/protect/gumbo.h"

#include "platform/audio.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Gumbo_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Gumbo_CS"));
  FishStatus = 0;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  gumboLight = GetTransform().Find("gumboLight");
  if (SceneObject* l = gumboLight.Get()) swim.turnFollowers.push_back(l->GetComponent<Animator>());
}

}  // namespace aq
