/*
 * Runs a guppy's life: swimming, feeding, growth, coins and death. FixedStep counts the coin
 * timer, calls HungerCycle and then acts on FishStatus. A meal goes from SeekingFood through Bite
 * to Meal, after which Bite starts CheckForGrowth to compare the points with the size thresholds.
 * DropMoney runs on its own one-second repeat, started in OnCreate, and shares MoneyDropTimer with
 * the step. Virtual fish take separate branches, with points capped by age and saved in Prefs,
 * fixed thresholds and slower payments.
 */
#include "fish/guppy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "fish/fish_life.h"
#include "fish/ultravore.h"
#include "platform/audio.h"
#include "platform/date.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"
#include "shell/pref_keys.h"
#include "tank/food_cs.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

static_assert(HungryFish<Guppy_CS>);

namespace {

// The growth state is itself the index into these three tables. Entry 0 is a filler, because
// StateIndex returns 1 to 5.
constexpr std::array<std::string_view, 6> kSwim = {"smallswim_1", "smallswim_1", "smallswim_2",
                                                   "smallswim_3", "smallswim_4", "smallswim_5"};
constexpr std::array<std::string_view, 6> kEat = {"smalleat_1", "smalleat_1", "smalleat_2",
                                                  "smalleat_3", "smalleat_4", "smalleat_5"};
constexpr std::array<std::string_view, 6> kDie = {"smalldie_1", "smalldie_1", "smalldie_2",
                                                  "smalldie_3", "smalldie_4", "smalldie_5"};
// A state out of range gets the nearest valid entry instead of reading outside the table: 0
// becomes 1 and 9 becomes 5.
size_t StateIndex(int state) { return static_cast<size_t>(std::clamp(state, 1, 5)); }

constexpr std::string_view kStarPotion = "food_3(Clone)";
constexpr std::string_view kZorfFood = "food_4(Clone)";
constexpr int kRockyBite = 100;
// Meals are capped at 100 points a day of age, so feeding can reach these sizes at 3.5, 6.5 and
// 9.5 days at the earliest.
constexpr int kVirtualMedium = 350, kVirtualLarge = 650, kVirtualCrowned = 950;

}  // namespace

std::string_view GuppySwimState(int state) { return kSwim[StateIndex(state)]; }
std::string_view GuppyEatState(int state) { return kEat[StateIndex(state)]; }
std::string_view GuppyDieState(int state) { return kDie[StateIndex(state)]; }

void Guppy_CS::OnCreate() {
  swim.Init(*this, SwimRow(SwimKind::Guppy));
  swim.speed = swim.Row().initialSpeed;
  FishStatus = fish_status::kIdle;
  FishState = guppy_state::kSmall;
  HungryMeter = 20.0f;
  GrowthMeter = Object().name.find("(Initial)") != std::string::npos ? 20 : 0;
  // Each threshold builds on the one before, which keeps them in rising order. Draws of 4 and 5
  // give 40, 90 and 900.
  GrowthPoint1 = 10 * Random::Range(4, 6);
  GrowthPoint2 = GrowthPoint1 + 10 * Random::Range(5, 7);
  GrowthPoint3 = 10 * GrowthPoint2;
  HungryPoint = 20;
  MoneyDropTimer = static_cast<float>(Random::Range(6, 8));
  swim.isReachTargetSwimTo = true;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  isRocky_ = Object().name == "Rocky(Clone)";
  isTankBorn_ = Object().name.find("Guppy JR.") != std::string::npos;
  swim.BeginChangeSpeed();
  if (swim.Position().y > tank_lines::kEntryLine) PlayFishSound(*this, fx_splash);
  // Has to follow the defaults above, because it replaces the growth points and the coin timer
  // with the virtual fish's own.
  if (IsVirtualFish) VirtualFishInit();
  // The first calls pay nothing, as the timer has just been set to 6 or more.
  InvokeRepeating("DropMoney", 0.0, 1.0, [this] { DropMoney(); });
}

void Guppy_CS::VirtualFishInit() {
  GrowthMeter = Prefs::GetInt(VirtualFishKey(VirtualFishID, "growth"));
  // OnCreate made the fish small, so this check brings it back to the size its saved points have
  // earned.
  StartRoutine(CheckForGrowth(0.0f));
  MoneyDropTimer = static_cast<float>(Random::Range(28, 32));
}

void Guppy_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  // A virtual fish's timer runs at any size, while the tank's own guppy starts counting at medium.
  if (FishState > (IsVirtualFish ? 0 : 1)) MoneyDropTimer -= dt;
  if (Animator* a = swim.anim.Get()) a->SetInteger("State", FishState);
  swim.EntryDescent(dt);
  HungerCycle(*this, dt);
  // FishStatus is read after HungerCycle, so a change made there takes effect in this same step.
  switch (FishStatus) {
    case fish_status::kDead: Death(); break;
    case fish_status::kHungry: FoodBehaviour(); break;
    default: DoSwim(); break;
  }
}

void Guppy_CS::FoodBehaviour() { GrazeStep(*this); }

void Guppy_CS::GetClosestFood() {
  const Vec2 from = swim.Position();
  auto position = [](auto* c) { return c->GetTransform().Position().xy(); };
  // Rocky considers just the tank's own ultravores. With none about, its target is null; it does
  // not fall back on food pieces.
  if (IsVirtualFish && isRocky_) {
    auto tankOwn = [](Ultravore_CS* u) { return !u->IsVirtualFish; };
    Ultravore_CS* prey = ClosestOf(FindAll<Ultravore_CS>(), from, tankOwn, position);
    seekingFoodObject = prey ? &prey->Object() : nullptr;
    return;
  }
  Food_CS* food = ClosestOf(FindAll<Food_CS>(), from, [](Food_CS*) { return true; }, position);
  seekingFoodObject = food ? &food->Object() : nullptr;
}

void Guppy_CS::SeekingFood() {
  SceneObject* target = seekingFoodObject.Get();
  if (!target) return;
  ChaseStep(*this, target->transform.Position().xy(), Time::FixedDelta());
  const float d = swim.DistanceTo(swim.MoveTarget);
  const bool turning = swim.IsTurning();
  // Between 0.5 and 0.25 the mouth moves but nothing is eaten yet. Both tests use the distance
  // left after the chase step, so one step can pass both.
  if (d < kEatRange && !turning) {
    if (Animator* a = swim.anim.Get()) {
      a->SetBool("isEating", true);
      a->Play(GuppyEatState(FishState));
    }
  }
  if (d < kBiteRange && !turning) Bite(*target);
}

// The order of the cases matters: the special foods are tested by name and size first, and
// whatever matches none of them is an ordinary meal.
void Guppy_CS::Bite(SceneObject& target) {
  PlayFishSound(*this, fx_chomp);
  const std::string& name = target.name;
  if (FishState <= guppy_state::kMedium && name == kStarPotion) {
    // The potion is too strong for a young guppy: it starves on its next step.
    Destroy(&target);
    HungryMeter = -1.0f;
  } else if (!IsVirtualFish && name == kZorfFood && HungryMeter < HungryPoint - kStarvingMargin && NostradamusPrefab) {
    Instantiate(*NostradamusPrefab, GetTransform().Position());
    Destroy(&target);
    Destroy(&Object());
    // The guppy itself has just been destroyed, so the growth check below must not be started for
    // it.
    return;
  } else if (FishState == guppy_state::kLarge && name == kStarPotion) {
    // Becomes a star and keeps the potion in its mouth: the next bite is the meal.
    PlayFishSound(*this, fx_grow);
    FishState = guppy_state::kStar;
    // UntintedColor depends on FishState, so the new state has to be set before this.
    if (SpriteRenderer* r = swim.renderer.Get()) r->color = UntintedColor();
  } else {
    Meal(target);
  }
  StartRoutine(CheckForGrowth(kGrowthDelay));
}

void Guppy_CS::Meal(SceneObject& target) {
  // Prey that carries no Food_CS gives no points, yet it still fills the hunger meter below.
  int points = 0;
  if (IsVirtualFish && isRocky_) points = kRockyBite;
  else if (const Food_CS* food = target.GetComponent<Food_CS>()) points = food->FoodPoint;
  if (IsVirtualFish) {
    const int cap = CheckGuppyMaxGrowth(VirtualFishDOB);
    // At a cap of 300, a meter of 280 plus a 50-point meal ends at 300. A meter already at or over
    // the cap is neither cut back nor saved again.
    if (GrowthMeter < cap) {
      GrowthMeter = std::min(cap, GrowthMeter + points);
      Prefs::SetInt(VirtualFishKey(VirtualFishID, "growth"), GrowthMeter);
    }
  } else {
    GrowthMeter += points;
  }
  if (Animator* a = swim.anim.Get()) a->SetBool("isEating", false);
  Destroy(&target);
  swim.turnChance = -10.0f;
  HungryMeter = kFedMeter;
  swim.speed = Random::Range(0.2f, 0.5f);
  ResetVariable();
}

void Guppy_CS::ResetVariable() {
  StopChase(*this);
  if (Animator* a = swim.anim.Get()) a->SetBool("isEating", false);
}

// Growth is judged after the wait, with the points held at that moment. The checks run from small
// to large and GrowTo updates the state between them, so one call can climb several sizes: with
// thresholds 40 and 90, a small guppy with 95 points becomes medium and then large.
Routine Guppy_CS::CheckForGrowth(float seconds) {
  if (IsVirtualFish && isRocky_) co_return;
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!IsVirtualFish && tank && tank->isVirtualTankMode) co_return;
  co_await Wait(seconds);
  if (!IsVirtualFish) {
    if (GrowthMeter >= GrowthPoint1 && AnimState() == guppy_state::kSmall) GrowTo(guppy_state::kMedium);
    if (GrowthMeter >= GrowthPoint2 && AnimState() == guppy_state::kMedium) GrowTo(guppy_state::kLarge);
    if (GrowthMeter >= GrowthPoint3 && AnimState() == guppy_state::kLarge) Crown();
    co_return;
  }
  if (GrowthMeter >= kVirtualMedium && FishState == guppy_state::kSmall) GrowTo(guppy_state::kMedium);
  if (GrowthMeter >= kVirtualLarge && FishState == guppy_state::kMedium) GrowTo(guppy_state::kLarge);
  // A virtual guppy whose record holds other values is not crowned here, however many points it
  // has.
  const bool storeGuppy = Prefs::GetInt(VirtualFishKey(VirtualFishID, "type")) == 1 &&
                          Prefs::GetInt(VirtualFishKey(VirtualFishID, "prefab")) == 0;
  if (storeGuppy && GrowthMeter >= kVirtualCrowned && FishState == guppy_state::kLarge) Crown();
}

int Guppy_CS::CheckGuppyMaxGrowth(std::string_view dobString) {
  const std::optional<DateTime> dob = DateTime::Parse(dobString);
  if (!dob) return 100;
  const double days = std::max(1.0, DaysBetween(*dob, DateTime::Now()));
  // The cast drops the fraction: 2.5 days gives 250, 2.567 days gives 256, and less than one day
  // counts as a full day, 100.
  return static_cast<int>(100.0 * days);
}

// Sets the animator and FishState together, because the growth checks read the size from the
// animator for tank guppies and from FishState for virtual ones.
void Guppy_CS::GrowTo(int state) {
  PlayFishSound(*this, fx_grow);
  if (Animator* a = swim.anim.Get()) a->SetInteger("State", state);
  FishState = state;
}

void Guppy_CS::Crown() {
  PlayFishSound(*this, fx_crowned);
  if (SpriteRenderer* r = swim.renderer.Get()) r->color = Color::White();
  GrowTo(guppy_state::kCrowned);
}

void Guppy_CS::DropMoney() {
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  // Checked once a second against a timer counted down in fixed steps: whole seconds of steps
  // leave it a rounding hair above zero, so half a step counts as run out.
  const float due = 0.5f * Time::FixedDelta();
  if (!IsFeeding(tank) || MoneyDropTimer > due || FishStatus == fish_status::kDead) return;
  size_t index = 0;
  if (!IsVirtualFish) {
    if (tank->isVirtualTankMode || AnimState() <= guppy_state::kSmall) return;
    index = static_cast<size_t>(FishState);
    MoneyDropTimer = static_cast<float>(Random::Range(6, 8));
  } else {
    // Rocky never grows, so it pays as a grown fish would; a tank-born guppy pays while small.
    if (AnimState() <= guppy_state::kSmall && !isTankBorn_ && !isRocky_) return;
    // Shells follow the coins in the same list: a small tank-born guppy uses entry 5, a medium one
    // 6, a large one 7 and a crowned one 8, which is also Rocky's entry.
    index = isRocky_ ? 8 : static_cast<size_t>(FishState + 4);
    MoneyDropTimer = static_cast<float>(Random::Range(28, 32));
  }
  // A list too short for this size drops nothing.
  if (index < GuppyMoneyPrefabs.size() && GuppyMoneyPrefabs[index])
    Instantiate(*GuppyMoneyPrefabs[index], GetTransform().Position());
}

void Guppy_CS::Death() { DieAndSink(*this); }

void Guppy_CS::Starved() {
  ShowStarved(*this, GuppyDieState(FishState));
  fish_links::NotifyReviver(Object());
}

void Guppy_CS::Revive() {
  Object().SetTag("Fish");
  ReviveFish(*this, GuppySwimState(FishState), kFedMeter);
}

// A star has its own alpha, so code that restores the colour asks here instead of assuming white.
Color Guppy_CS::UntintedColor() const {
  return FishState == guppy_state::kStar ? Color{1.0f, 1.0f, 1.0f, kStarGuppyAlpha} : Color::White();
}

int Guppy_CS::AnimState() const {
  const Animator* a = swim.anim.Get();
  return a ? a->GetInteger("State") : FishState;
}

}  // namespace aq
