#include "pets/coin/stinky.h"

#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Stinky_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Stinky_CS"));
  StinkyStatus = kWandering;
  rb = GetComponent<Body>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

void Stinky_CS::FixedStep() {
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  const std::string_view mode = tank ? std::string_view(tank->actionMode) : std::string_view();
  if (StinkyStatus != kHidden) {
    StinkyStatus = isSeekingObject ? kCollecting : kWandering;
    // A pending turn finishes before Stinky pulls into its shell.
    if (mode == "Fighting" && !swim.IsTurning()) {
      StinkyStatus = kHidden;
      if (Animator* a = swim.anim.Get()) a->Play("stinky_hide");
      swim.speed = 0.0f;
      return;
    }
  }
  if (StinkyStatus == kHidden && mode == "Feeding") {
    // Asked again on every step until the first reset brings it out.
    swim.speed = 0.0f;
    if (Animator* a = swim.anim.Get()) a->Play("stinky_unhide");
    Invoke("ResetVariable", kUnhideDelay, &Stinky_CS::ResetVariable);
  }
  if (StinkyStatus != kHidden) DoRoams();
}

void Stinky_CS::ResetVariable() {
  seekingObject = nullptr;
  StinkyStatus = kWandering;
  swim.speed = kWanderSpeed;
  isSeekingObject = false;
  swim.isReachTargetSwimTo = true;
}

}  // namespace aq
