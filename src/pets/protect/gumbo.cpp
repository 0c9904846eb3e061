/*
 * Reads the tank's actionMode on each fixed step and picks between wandering and Protect; a mode
 * other than Feeding or Fighting moves nothing, and with no tank the pet just wanders. Protect
 * moves Gumbo first and then draws the fish toward the position it has just reached.
 */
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

void Gumbo_CS::FixedStep() {
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!tank) return DoRoams();
  if (tank->actionMode == "Fighting") Protect();
  else if (tank->actionMode == "Feeding") DoRoams();
}

void Gumbo_CS::Protect() {
  const float dt = Time::FixedDelta();
  for (SceneObject* alien : FindAllWithTag("Enemy")) {
    const float x = alien->transform.Position().x;
    // The sign of x picks the refuge: an alien at -1.5 sends Gumbo to x 2.9. One at exactly 0 has
    // no side, so MoveTarget stays as it was.
    if (x != 0.0f) {
      swim.MoveTarget = x < 0.0f ? kRightRefuge : kLeftRefuge;
      swim.Glide(swim.MoveTarget, swim.speed * 6.0f, dt);
    }
    if (!swim.IsTurning()) swim.CheckForRotation(swim.MoveTarget);
  }
  // Only the fish bought in this tank follow; the starting fish keep to themselves.
  const Vec2 home = swim.Position();
  for (SceneObject* f : FindAllWithTag("Fish")) {
    if (f->name != "guppy(Clone)" && f->name != "breeder(Clone)") continue;
    f->transform.SetPosition(Vec3(SwimMotion::GlideStep(f->transform.Position().xy(), home, kLeadSpeed, dt)));
  }
}

}  // namespace aq
