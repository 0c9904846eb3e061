/*
 * Drives a fish that feeds on beetles and leaves a pearl or a shell where it ate. GetClosestFood
 * puts the nearest free beetle in seekingFoodObject, and SeekingFood chases it from there, checks
 * that it is still free and bites once in range. A bite and an abandoned chase both end in
 * ResetVariable, which stops the chase and the eating animation.
 */
#include "fish/gekko.h"

#include "fish/fish_life.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/food_cs.h"
#include "tank/money_cs.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

bool Gekko_CS::IsFree(const SceneObject& beetle) {
  // Whichever the beetle carries decides: the food flag in the virtual tank, the coin's otherwise.
  if (const Food_CS* f = beetle.GetComponent<Food_CS>()) return f->IsAvaiable;
  if (const Money_CS* m = beetle.GetComponent<Money_CS>()) return !m->Clicked;
  return false;
}

void Gekko_CS::OnCreate() {
  StartHunter(*this, SwimKind::Gekko);
}

void Gekko_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  MoneyDropTimer -= dt;
  HunterStep(*this, dt);
}

// Squared distances sort the same way as real ones, so no square root is needed. With no free
// beetle the target becomes null and SeekingFood returns at once.
void Gekko_CS::GetClosestFood() {
  const Vec2 from = swim.Position();
  SceneObject* best = nullptr;
  float bestSq = 0.0f;
  for (SceneObject* o : FindAllWithTag("Beetle")) {
    if (!IsFree(*o)) continue;
    const float sq = (o->transform.Position().xy() - from).SqrLength();
    if (!best || sq < bestSq) {
      best = o;
      bestSq = sq;
    }
  }
  seekingFoodObject = best;
}

void Gekko_CS::SeekingFood() {
  SceneObject* beetle = seekingFoodObject.Get();
  if (!beetle) return;
  // The beetle may be collected during the chase, so this is asked again before moving.
  if (!IsFree(*beetle)) {
    swim.speed = Random::Range(0.2f, 0.5f);
    ResetVariable();
    return;
  }
  ChaseStep(*this, beetle->transform.Position().xy(), Time::FixedDelta());
  if (swim.DistanceTo(swim.MoveTarget) >= kBiteRange || swim.IsTurning()) return;
  if (Animator* a = swim.anim.Get()) {
    a->SetBool("isEating", true);
    a->Play("gekko_eat");
  }
  PlayFishSound(*this, fx_chomp);
  Destroy(beetle);
  HungryMeter = kFedMeter;
  swim.turnChance = -10.0f;
  DropMoney();
  swim.speed = Random::Range(0.2f, 0.5f);
  ResetVariable();
}

void Gekko_CS::ResetVariable() {
  StopChase(*this);
  if (Animator* a = swim.anim.Get()) a->SetBool("isEating", false);
}

// The pearl's value is set on the new copy, so the shared template stays unchanged.
void Gekko_CS::DropMoney() {
  const Vec3 at = GetTransform().Position();
  if (IsVirtualFish) {
    if (ShellPrefab) Instantiate(*ShellPrefab, at);
    return;
  }
  if (!PearlPrefab) return;
  if (SceneObject* pearl = Instantiate(*PearlPrefab, at))
    if (Money_CS* m = pearl->GetComponent<Money_CS>()) m->MoneyValue = kPearlValue;
}

void Gekko_CS::Death() { DieAndSink(*this); }

void Gekko_CS::Starved() { ShowStarved(*this, "gekko_die"); }

void Gekko_CS::Revive() {
  Object().SetTag("Fish");
  ReviveFish(*this, "gekko");
}

}  // namespace aq
