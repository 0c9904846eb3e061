/*
 * Runs an alien creature on the fixed step: a hunger meter decides between wandering and hunting,
 * a hunt looks for the nearest prey of the FoodType class, and a bite destroys the prey, refills
 * the meter and starts a growth check. FishStatus links the parts, since Hunger sets it and
 * FixedStep picks the motion by it. A virtual fish keeps its growth in Prefs, read at creation
 * before the first check and written at a bite that raises it. Shells are dropped by a separate
 * repeating call that watches a timer FixedStep counts down.
 */
#include "fish/alien_virtual_fish_cs.h"

#include <algorithm>
#include <optional>

#include "fish/fish_life.h"
#include "fish/guppy.h"
#include "fish/oscar.h"
#include "fish/traits/fish_traits.h"
#include "fish/ultravore.h"
#include "platform/audio.h"
#include "platform/date.h"
#include "platform/world.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "shell/pref_keys.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

// The two rows differ only in turnDelay: half a second with a turning animation, none without.
constexpr SwimParams Row(bool turning) {
  SwimParams p;
  p.className = "Alien_VirtualFish_CS";
  p.boxTestX = p.boxSetX = 3.14f;
  p.animFactor = 0.0f;
  p.turnDelay = turning ? 0.5f : 0.0f;
  return p;
}
constexpr SwimParams kTurningRow = Row(true);
constexpr SwimParams kPlainRow = Row(false);

// Prey must be alive and must not carry the virtual tank's tag, so the player's tagged fish are
// passed over.
bool Wild(const Behaviour* c) { return !c->IsDestroyed() && !c->Object().CompareTag("VirtualTankFish"); }
Vec2 PositionOf(const Behaviour* c) { return c->GetTransform().Position().xy(); }

// A voracious alien bites louder.
const bool kVoraciousHook = [] {
  // The hook answers whether the object carries this component, and changes the bite clip only if
  // it does.
  Attribute_Voracious_CS::RegisterEater([](SceneObject& o, const std::string& clip) {
    Alien_VirtualFish_CS* a = o.GetComponent<Alien_VirtualFish_CS>();
    if (a) a->fx_bite = clip;
    return a != nullptr;
  });
  return true;
}();

}  // namespace

void Alien_VirtualFish_CS::OnCreate() {
  swim.Init(*this, HasTurningAnimation ? kTurningRow : kPlainRow);
  FishStatus = 0;
  swim.speed = 0.3f;
  MoneyDropTimer = static_cast<float>(Random::Range(28, 35));
  HungryMeter = 25.0f;
  HungryPoint = 23;
  swim.isReachTargetSwimTo = true;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  swim.BeginChangeSpeed();
  if (swim.Position().y > tank_lines::kEntryLine) Play(fx_spawn);
  if (IsVirtualFish) GrowthMeter = Prefs::GetInt(VirtualFishKey(VirtualFishID, "growth"));
  // GrowthMeter has to be loaded by now: with no delay, a small sylvester saved at 950 or more
  // points takes its big form again right after creation.
  StartRoutine(CheckForGrowth(0.0f));
  // The timer is only looked at once a second, so a drop can come up to a second after it has run
  // out.
  InvokeRepeating("DropMoney", 0.0, 1.0, &Alien_VirtualFish_CS::DropMoney);
}

void Alien_VirtualFish_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  MoneyDropTimer -= dt;
  if (swim.EntryDescent(dt)) FishStatus = 0;
  Hunger(dt);
  if (FishStatus == 0) {
    DoSwim();
  } else if (FishStatus == 1) {
    // A target is kept until it is eaten or gone, so closer prey turning up later does not
    // redirect the hunt. The tests are separate so that prey found in this step is chased in this
    // step.
    if (!seekingFoodObject) GetClosestFood();
    if (seekingFoodObject) SeekingFood();
    if (!seekingFoodObject) {
      DoSwim();
      // The flag is still set here only if the prey vanished without this creature's bite, which
      // clears it itself; the eating animation has to be ended then too.
      if (isSeekingFood) ResetVariable();
    }
  }
}

void Alien_VirtualFish_CS::Hunger(float dt) {
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (IsFeeding(tank)) HungryMeter -= dt;
  const float point = static_cast<float>(HungryPoint);
  SpriteRenderer* r = swim.renderer.Get();
  // The meter starts at 25 and the point is 23, so hunger first comes after 2 seconds of feeding
  // time; after a meal the meter is 35 and it takes 12.
  if (HungryMeter <= point && FishStatus != 1 && FishStatus != 2) {
    if (SceneObject* sign = hungrySign.Get(); sign && ((tank && tank->hasBlipInScene) || IsVirtualFish))
      sign->SetActive(true);
    FishStatus = 1;
  }
  if (!IsVirtualFish && HungryMeter < point - kStarvingMargin && r) r->color = kStarvingTint;
  if (HungryMeter > point && FishStatus != 0) {
    if (SceneObject* sign = hungrySign.Get()) sign->SetActive(false);
    FishStatus = 0;
    // Virtual fish are never tinted for hunger, so their colour is left alone here as well.
    if (!IsVirtualFish && r) r->color = Color::White();
  }
}

SceneObject* Alien_VirtualFish_CS::GetFoodGuppy() const {
  // Grown guppies are no prey; with no small one around the result is null and the creature
  // wanders on.
  auto small = [](Guppy_CS* g) { return Wild(g) && g->FishState == guppy_state::kSmall; };
  Guppy_CS* g = ClosestOf(FindAll<Guppy_CS>(), swim.Position(), small, PositionOf);
  return g ? &g->Object() : nullptr;
}

SceneObject* Alien_VirtualFish_CS::GetFoodOscar() const {
  Oscar_CS* o = ClosestOf(FindAll<Oscar_CS>(), swim.Position(), [](Oscar_CS* c) { return Wild(c); }, PositionOf);
  return o ? &o->Object() : nullptr;
}

SceneObject* Alien_VirtualFish_CS::GetFoodUltravore() const {
  Ultravore_CS* u =
      ClosestOf(FindAll<Ultravore_CS>(), swim.Position(), [](Ultravore_CS* c) { return Wild(c); }, PositionOf);
  return u ? &u->Object() : nullptr;
}

void Alien_VirtualFish_CS::GetClosestFood() {
  if (FoodType == "Guppy") seekingFoodObject = GetFoodGuppy();
  else if (FoodType == "Oscar") seekingFoodObject = GetFoodOscar();
  else if (FoodType == "Ultravore") seekingFoodObject = GetFoodUltravore();
  else seekingFoodObject = nullptr;
}

int Alien_VirtualFish_CS::CheckObjectFoodPoint() const {
  if (FoodType == "Guppy") return 10;
  if (FoodType == "Oscar") return 20;
  if (FoodType == "Ultravore") return 30;
  return 0;
}

int Alien_VirtualFish_CS::CheckAlienFishMaxGrowth(std::string_view dobString) {
  const std::optional<DateTime> dob = DateTime::Parse(dobString);
  if (!dob) return 100;
  // Half a day of age counts as a full day and gives 100; ten days give 1000, enough for the 950
  // points of the big form.
  const double days = std::max(1.0, DaysBetween(*dob, DateTime::Now()));
  return static_cast<int>(100.0 * days);
}

void Alien_VirtualFish_CS::SeekingFood() {
  SceneObject* prey = seekingFoodObject.Get();
  if (!prey) return;
  const float dt = Time::FixedDelta();
  isSeekingFood = true;
  swim.isReachTargetSwimTo = false;
  swim.speed = Random::Range(0.8f, 1.2f);
  swim.MoveTarget = prey->transform.Position().xy();
  swim.Glide(swim.MoveTarget, swim.speed, dt);
  swim.CheckForRotation(swim.MoveTarget);
  const float d = swim.DistanceTo(swim.MoveTarget);
  const bool turning = swim.IsTurning();
  Animator* a = swim.anim.Get();
  // The mouth opens at 0.5 and the bite lands at 0.25, both held back while the fish is turning.
  if (d < kEatRange && !turning && a) a->SetBool("isEating", true);
  if (d >= kBiteRange || turning) return;
  FoodObjectFoodPoint = CheckObjectFoodPoint();
  if (IsVirtualFish) {
    const int cap = CheckAlienFishMaxGrowth(VirtualFishDOB);
    if (GrowthMeter < cap) {
      // With a cap of 100, a meter of 95 and a guppy worth 10, the result is 100, not 105. A meter
      // already at its cap is neither changed nor written.
      GrowthMeter = std::min(cap, GrowthMeter + FoodObjectFoodPoint);
      Prefs::SetInt(VirtualFishKey(VirtualFishID, "growth"), GrowthMeter);
    }
  }
  Play(fx_bite);
  Destroy(prey);
  HungryMeter = kFedMeter;
  swim.turnChance = -10.0f;
  swim.speed = Random::Range(0.2f, 0.5f);
  ResetVariable();
  StartRoutine(CheckForGrowth(0.25f));
}

void Alien_VirtualFish_CS::ResetVariable() {
  seekingFoodObject = nullptr;
  isSeekingFood = false;
  swim.isReachTargetSwimTo = true;
  if (Animator* a = swim.anim.Get()) a->SetBool("isEating", false);
}

Routine Alien_VirtualFish_CS::CheckForGrowth(float seconds) {
  if (!IsVirtualFish || AlienFishName != kMiniSylvester) co_return;
  co_await Wait(seconds);
  Animator* a = swim.anim.Get();
  // The size is read after the wait, so if two checks overlap, the second sees 2 and does not grow
  // the fish again.
  const int shown = a ? a->GetInteger("State") : FishState;
  if (GrowthMeter < kBigGrowth || shown != 1) co_return;
  Play(fx_grow);
  if (a) a->SetInteger("State", 2);
  FishState = 2;
  FoodType = "Ultravore";
  // A shell list too short for this entry leaves the former shell in place.
  if (kBigShell < static_cast<int>(ShellPrefabs.size())) FishShellPrefab = ShellPrefabs[kBigShell];
}

void Alien_VirtualFish_CS::DropMoney() {
  if (!IsVirtualFish || MoneyDropTimer > 0.0f) return;
  if (FishShellPrefab) Instantiate(*FishShellPrefab, GetTransform().Position());
  MoneyDropTimer = static_cast<float>(Random::Range(28, 35));
}

void Alien_VirtualFish_CS::Play(std::string_view clip) {
  if (AudioSource* s = au.Get()) s->PlayOneShot(clip);
}

}  // namespace aq
