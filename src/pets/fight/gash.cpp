#include "pets/fight/gash.h"

#include "fish/swim_table.h"
#include "platform/physics.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Gash_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Gash_CS"));
  FishStatus = 0;
  attackHitPoint = 50;
  rb = GetComponent<Body>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

void Gash_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  if (swim.EntryDescent(dt)) FishStatus = 0;
  if (FishStatus == 0) DoRoams();
}

}  // namespace aq
