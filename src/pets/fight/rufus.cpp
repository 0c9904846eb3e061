#include "pets/fight/rufus.h"

#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Rufus_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Rufus_CS"));
  FishStatus = 0;
  attackHitPoint = 20;
  rb = GetComponent<Body>();
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

void Rufus_CS::FixedStep() {
  if (FishStatus == 0) DoRoams();
  // The art faces left; "isMoveLeft" picks the mirror instead of a turn.
  if (auto* r = GetComponent<SpriteRenderer>(); r && swim.anim) r->flipX = !swim.anim->GetBool("isMoveLeft");
}

}  // namespace aq
