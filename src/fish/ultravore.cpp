/*
 * Runs the ultravore's fixed step: FixedStep counts the drop timer down, refreshes FishState from
 * the animator and may drop money, then hands over to the shared HunterStep. GetClosestFood and
 * SeekingFood work together through seekingFoodObject: the first picks the target, the second
 * chases and swallows it. ResetVariable ends a chase, whether the prey was eaten or is no longer
 * valid.
 */
#include "fish/ultravore.h"

#include "fish/fish_life.h"
#include "fish/oscar.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

static_assert(Hunter<Ultravore_CS>);

namespace {
// Carnivores outside the virtual tank's own fish, of any size, a sinking corpse included.
bool IsPrey(const Oscar_CS* o) { return !o->IsDestroyed() && !o->Object().CompareTag("VirtualTankFish"); }
}  // namespace

void Ultravore_CS::OnCreate() {
  FishState = 1;
  StartHunter(*this, SwimKind::Ultravore);
}

void Ultravore_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  MoneyDropTimer -= dt;
  if (const Animator* a = swim.anim.Get()) FishState = a->GetInteger("State");
  // An ordinary fish drops only in state 1, a virtual one in any state above 0.
  if (FishState == 1 || (IsVirtualFish && FishState > 0)) DropMoney();
  HunterStep(*this, dt);
}

void Ultravore_CS::GetClosestFood() {
  auto position = [](Oscar_CS* c) { return c->GetTransform().Position().xy(); };
  // With no prey left the target becomes null, and SeekingFood then returns at once.
  Oscar_CS* prey = ClosestOf(FindAll<Oscar_CS>(), swim.Position(), IsPrey, position);
  seekingFoodObject = prey ? &prey->Object() : nullptr;
}

void Ultravore_CS::SeekingFood() {
  SceneObject* prey = seekingFoodObject.Get();
  if (!prey) return;
  // A carnivore another hunter took meanwhile is let go.
  if (const Oscar_CS* o = prey->GetComponent<Oscar_CS>(); !o || !IsPrey(o)) {
    ResetVariable();
    return;
  }
  ChaseStep(*this, prey->transform.Position().xy(), Time::FixedDelta());
  // Being within 0.5 is not enough: a fish in the middle of a turn keeps chasing and swallows only
  // once the turn is over.
  if (swim.DistanceTo(swim.MoveTarget) < kSwallowRange && !swim.IsTurning()) {
    if (Animator* a = swim.anim.Get()) a->Play("ultravore_eat");
    PlayFishSound(*this, fx_chomp);
    Destroy(prey);
    HungryMeter = kFedMeter;
    swim.turnChance = -10.0f;
    swim.speed = Random::Range(0.2f, 0.5f);
    ResetVariable();
  }
}

void Ultravore_CS::ResetVariable() { StopChase(*this); }

void Ultravore_CS::DropMoney() {
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  // The timer runs on below zero while the other conditions fail, so a drop that is overdue falls
  // in the first step that allows it.
  if (!IsFeeding(tank) || MoneyDropTimer > 0.0f || FishStatus == fish_status::kDead) return;
  if (!IsVirtualFish) {
    if (tank->isVirtualTankMode || FishState != 1) return;
    if (TreasureChestPrefab) Instantiate(*TreasureChestPrefab, GetTransform().Position());
    // The wait starts again even when no chest template is set.
    MoneyDropTimer = kChestInterval;
  } else {
    if (BagOfShellPrefab) Instantiate(*BagOfShellPrefab, GetTransform().Position());
    MoneyDropTimer = static_cast<float>(Random::Range(25, 32));
  }
}

void Ultravore_CS::Death() { swim.SinkThenFade(Time::FixedDelta()); }

void Ultravore_CS::Starved() {
  ShowStarved(*this, "ultravore_die");
  fish_links::NotifyReviver(Object());
}

void Ultravore_CS::Revive() { ReviveFish(*this, "ultravore"); }

}  // namespace aq
