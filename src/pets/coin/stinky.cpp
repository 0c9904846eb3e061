#include "pets/coin/stinky.h"

#include "pets/pet_search.h"
#include "pets/pet_tally.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/money_cs.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

bool Unclicked(const SceneObject& o) {
  const auto* m = o.GetComponent<Money_CS>();
  return m && !m->Clicked;
}

}  // namespace

void Stinky_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Stinky_CS"));
  StinkyStatus = kWandering;
  rb = GetComponent<Body>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

void Stinky_CS::FixedStep() {
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  const std::string_view mode = tank ? std::string_view(tank->actionMode) : std::string_view();
  // The coin is chosen afresh on every step, so a tapped or removed one is dropped at once.
  seekingObject = pet_search::ClosestWithTag("Money", swim.Position(), Unclicked);
  if (StinkyStatus != kHidden) {
    StinkyStatus = (seekingObject || isSeekingObject) ? kCollecting : kWandering;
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
  if (StinkyStatus == kCollecting) {
    if (seekingObject) CollectStep();
    if (!seekingObject) {
      DoRoams();
      if (isSeekingObject) ResetVariable();
    }
  } else if (StinkyStatus == kWandering) {
    DoRoams();
  }
}

void Stinky_CS::CollectStep() {
  SceneObject* coin = seekingObject.Get();
  swim.isReachTargetSwimTo = false;
  isSeekingObject = true;
  swim.speed = kCollectSpeed;
  // Along the bottom only: the coin has to come down to Stinky.
  const Vec2 c = coin->transform.Position().xy();
  const Vec2 goal{c.x, swim.Position().y};
  CheckForRotation(goal);
  swim.ChaseStep(goal, kCollectSpeed, Time::FixedDelta());
  auto* money = coin->GetComponent<Money_CS>();
  if (swim.DistanceTo(c) < kReach && money) pet_tally::Collect(*money);
  if (money && money->Clicked) ResetVariable();
}

void Stinky_CS::OnTriggerEnter(Collider& other) {
  // In every state: a coin that falls onto a hidden Stinky is taken too.
  if (!other.Object().CompareTag("Money")) return;
  pet_tally::Collect(other.Object());
  ResetVariable();
}

void Stinky_CS::ResetVariable() {
  seekingObject = nullptr;
  StinkyStatus = kWandering;
  swim.speed = kWanderSpeed;
  isSeekingObject = false;
  swim.isReachTargetSwimTo = true;
}

}  // namespace aq
