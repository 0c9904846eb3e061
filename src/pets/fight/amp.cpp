#include "pets/fight/amp.h"

#include "platform/audio.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Amp_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Amp_CS"));
  FishStatus = 0;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  zapCharge = GetTransform().Find("zapCharge");
  if (SceneObject* z = zapCharge.Get()) {
    if (auto* r = z->GetComponent<SpriteRenderer>()) r->color = {1.0f, 1.0f, 1.0f, 0.0f};
    swim.turnFollowers.push_back(z->GetComponent<Animator>());
  }
}

}  // namespace aq
