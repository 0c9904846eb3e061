/*
 * Runs a hunter that swallows small guppies whole, or pizza in the case of one specially named
 * fish, and pays coins or shells on a timer. FixedStep counts the timer, reads the size back from
 * the animator, pays if due and then hands over to HunterStep. GetClosestFood leaves its choice in
 * seekingFoodObject, and SeekingFood works from that. IsPrey serves both the choice and the later
 * recheck, so the two agree on what may be eaten.
 */
#include "fish/oscar.h"

#include "fish/fish_life.h"
#include "fish/guppy.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/food_cs.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

static_assert(Hunter<Oscar_CS>);

namespace {
constexpr std::string_view kPizza = "VT_Food_pizza(Clone)";

// Small guppies outside the virtual tank's own fish; a sinking corpse is a meal too.
bool IsPrey(const Guppy_CS* g) {
  return g->FishState == guppy_state::kSmall && !g->IsDestroyed() && !g->Object().CompareTag("VirtualTankFish");
}
}  // namespace

void Oscar_CS::OnCreate() {
  FishState = 1;
  StartHunter(*this, SwimKind::Oscar);
  isJohnnyV_ = Object().name == "Johnny V(Clone)";
}

void Oscar_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  MoneyDropTimer -= dt;
  if (const Animator* a = swim.anim.Get()) FishState = a->GetInteger("State");
  // Without an animator FishState keeps the 1 from OnCreate, so the payments still come.
  if (FishState == 1) DropMoney();
  HunterStep(*this, dt);
}

void Oscar_CS::GetClosestFood() {
  const Vec2 from = swim.Position();
  auto position = [](auto* c) { return c->GetTransform().Position().xy(); };
  if (isJohnnyV_) {
    auto isPizza = [](Food_CS* f) { return f->Object().name == kPizza; };
    Food_CS* pizza = ClosestOf(FindAll<Food_CS>(), from, isPizza, position);
    seekingFoodObject = pizza ? &pizza->Object() : nullptr;
    return;
  }
  Guppy_CS* prey = ClosestOf(FindAll<Guppy_CS>(), from, IsPrey, position);
  seekingFoodObject = prey ? &prey->Object() : nullptr;
}

void Oscar_CS::SeekingFood() {
  SceneObject* prey = seekingFoodObject.Get();
  if (!prey) return;
  // Johnny V skips this check, since it asks for a Guppy_CS and his target was picked as a
  // Food_CS.
  if (!isJohnnyV_) {
    // A guppy that grew past small meanwhile is let go.
    const Guppy_CS* g = prey->GetComponent<Guppy_CS>();
    if (!g || !IsPrey(g)) {
      swim.speed = Random::Range(0.2f, 0.5f);
      ResetVariable();
      return;
    }
  }
  ChaseStep(*this, prey->transform.Position().xy(), Time::FixedDelta());
  const float d = swim.DistanceTo(swim.MoveTarget);
  const bool turning = swim.IsTurning();
  Animator* a = swim.anim.Get();
  // At a distance of 0.5 the fish just opens its mouth; at 0.2 it also swallows in the same step.
  if (d < kEatRange && !turning && a) {
    a->SetBool("isEating", true);
    a->Play("oscar_eat");
  }
  if (d < kSwallowRange && !turning) {
    PlayFishSound(*this, fx_chomp);
    if (a) a->SetBool("isEating", false);
    // Swallowed whole: no corpse, nothing to revive.
    Destroy(prey);
    HungryMeter = kFedMeter;
    swim.turnChance = -10.0f;
    swim.speed = Random::Range(0.2f, 0.5f);
    ResetVariable();
  }
}

void Oscar_CS::ResetVariable() {
  StopChase(*this);
  if (Animator* a = swim.anim.Get()) a->SetBool("isEating", false);
}

// The tank's mode is asked first, and IsVirtualFish matters only when that does not lead to a
// coin. If neither case applies, the timer stays run out and the next step tries again, whereas a
// missing template still uses up the interval.
void Oscar_CS::DropMoney() {
  if (MoneyDropTimer > 0.0f || FishStatus == fish_status::kDead) return;
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  // The tank mode is not consulted: coins keep coming during an alien attack.
  if (tank && !tank->isVirtualTankMode) {
    if (OscarMoneyPrefab) Instantiate(*OscarMoneyPrefab, GetTransform().Position());
    MoneyDropTimer = kCoinInterval;
  } else if (IsVirtualFish) {
    if (OscarShellPrefab) Instantiate(*OscarShellPrefab, GetTransform().Position());
    MoneyDropTimer = static_cast<float>(Random::Range(18, 32));
  }
}

void Oscar_CS::Death() { DieAndSink(*this); }

void Oscar_CS::Starved() { ShowStarved(*this, "oscar_die"); }

void Oscar_CS::Revive() {
  Object().SetTag("Fish");
  ReviveFish(*this, "oscar");
}

}  // namespace aq
