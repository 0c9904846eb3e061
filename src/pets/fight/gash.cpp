#include "pets/fight/gash.h"

#include "fish/swim_table.h"
#include "platform/engine.h"
#include "platform/physics.h"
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
  const Vec2 p = swim.Position();
  if (p.y > tank_lines::kEntryLine) {
    swim.Glide({p.x, tank_lines::kEntryLine}, tank_lines::kEntrySpeed, dt);
    if (swim.Position().y <= tank_lines::kEntryLine) FishStatus = 0;
  }
  if (FishStatus == 0) DoRoams();
}

}  // namespace aq
