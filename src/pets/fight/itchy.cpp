#include "pets/fight/itchy.h"

#include "fish/swim_table.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Itchy_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Itchy_CS"));
  FishStatus = 0;
  attackHitPoint = 20;
  rb = GetComponent<Body>();
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

void Itchy_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  if (swim.EntryDescent(dt)) FishStatus = 0;
  if (FishStatus == 0) DoRoams();
}

}  // namespace aq
