#include "pets/fight/stanley_balls.h"

#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void StanleyBalls_CS::OnCreate() {
  speed = 3.0f;
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  anim = GetComponent<Animator>();
  rb = GetComponent<Body>();
  if (IsVirtualFish)
    if (Animator* a = anim.Get()) a->SetInteger("State", BallFishType);
}

}  // namespace aq
