/*
 * Steps a breeder on the fixed clock: size and birth timer come first, then hunger picks between
 * grazing, swimming and dying. A bite adds to GrowthMeter, and a slightly delayed check turns
 * enough points into the next size. The animator's "State" is the leading copy of the size, and
 * FishState is refreshed from it at every step. For a virtual fish the growth lives in its Prefs
 * record, and a birth may write a whole new record for the young one.
 */
#include "fish/breeder.h"

#include <algorithm>
#include <array>

#include "fish/fish_life.h"
#include "fish/guppy.h"
#include "platform/audio.h"
#include "platform/date.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/pref_keys.h"
#include "tank/food_cs.h"
#include "tank/scene_manager_adventure.h"
#include "tank/tank_links.h"

namespace aq {
namespace {

// Index 0 only fills the gap, so that sizes 1 to 3 can index directly; StateIndex turns 0 into 1
// and 4 into 3.
constexpr std::array<std::string_view, 4> kSwim = {"breeder_1", "breeder_1", "breeder_2", "breeder_3"};
constexpr std::array<std::string_view, 4> kEat = {"breedereat_1", "breedereat_1", "breedereat_2", "breedereat_3"};
constexpr std::array<std::string_view, 4> kDie = {"breederdie_1", "breederdie_1", "breederdie_2", "breederdie_3"};
size_t StateIndex(int state) { return static_cast<size_t>(std::clamp(state, 1, 3)); }

constexpr std::string_view kTankBornHome = "Virtual Tank";
constexpr int kTankBornType = 1, kTankBornPrefab = 2, kTankBornPrice = 25;

Breeder_CS::TankBornHome& Home() {
  // Being local to the function, the hook exists from its first use, whatever the order in which
  // other files set up their globals.
  static Breeder_CS::TankBornHome home;
  return home;
}

bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

std::string_view BreederSwimState(int state) { return kSwim[StateIndex(state)]; }
std::string_view BreederEatState(int state) { return kEat[StateIndex(state)]; }
std::string_view BreederDieState(int state) { return kDie[StateIndex(state)]; }

// The former hook is handed back so that the caller can restore it later.
Breeder_CS::TankBornHome Breeder_CS::SetTankBornHome(TankBornHome home) {
  TankBornHome old = std::move(Home());
  Home() = std::move(home);
  return old;
}

void Breeder_CS::OnCreate() {
  swim.Init(*this, SwimRow(SwimKind::Breeder));
  FishStatus = fish_status::kIdle;
  FishState = 1;
  swim.speed = swim.Row().initialSpeed;
  HungryMeter = 25.0f;
  // An "(Initial)" breeder starts 10 points short of medium. For a virtual fish the stored growth
  // replaces this value further down.
  GrowthMeter = Object().name.find("(Initial)") != std::string::npos ? 20 : 0;
  HungryPoint = 23;
  MoneyDropTimer = kFirstBirth;
  swim.isReachTargetSwimTo = true;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  sceneManager_VirtualTank = tank_links::FindVirtualTank();
  swim.BeginChangeSpeed();
  if (swim.Position().y > tank_lines::kEntryLine) PlayFishSound(*this, fx_splash);
  if (IsVirtualFish) VirtualFishInit();
}

void Breeder_CS::VirtualFishInit() {
  // The stored growth must be in place before the check starts, as that check brings a saved fish
  // back to its size.
  GrowthMeter = Prefs::GetInt(VirtualFishKey(VirtualFishID, "growth"));
  StartRoutine(CheckForGrowth(0.0f));
  // One tank-born guppy at a time: a breeder that finds one here gives no second this visit.
  for (int n = 1; n <= kVirtualFishRecords; ++n)
    if (Prefs::GetString(VirtualFishKey(n, "home")) == kTankBornHome) {
      HasGuppyJR = true;
      break;
    }
}

void Breeder_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  FishState = AnimState();
  // The timer stands still while the breeder is small, so the first birth comes 10 seconds after
  // it turns medium, not 10 seconds after it appears.
  if (FishState > 1) MoneyDropTimer -= dt;
  if (FishState >= 2 && FishState <= 4) DropMoney();
  swim.EntryDescent(dt);
  HungerCycle(*this, dt);
  switch (FishStatus) {
    case fish_status::kDead:
      Death();
      break;
    case fish_status::kHungry:
      GrazeStep(*this);
      break;
    default:
      DoSwim();
      break;
  }
}

void Breeder_CS::GetClosestFood() {
  auto position = [](Food_CS* c) { return c->GetTransform().Position().xy(); };
  // Any food will do, so the filter accepts every piece; with none in the tank the target becomes
  // null.
  Food_CS* food = ClosestOf(FindAll<Food_CS>(), swim.Position(), [](Food_CS*) { return true; }, position);
  seekingFoodObject = food ? &food->Object() : nullptr;
}

void Breeder_CS::SeekingFood() {
  SceneObject* target = seekingFoodObject.Get();
  if (!target) return;
  ChaseStep(*this, target->transform.Position().xy(), Time::FixedDelta());
  const float d = swim.DistanceTo(swim.MoveTarget);
  const bool turning = swim.IsTurning();
  Animator* a = swim.anim.Get();
  if (d < kEatRange && !turning && a) {
    a->SetBool("isEating", true);
    a->Play(BreederEatState(FishState));
  }
  if (d >= kBiteRange || turning) return;
  // Every bite is a meal: a breeder knows no special pieces.
  PlayFishSound(*this, fx_chomp);
  const Food_CS* food = target->GetComponent<Food_CS>();
  // A target without a food component gives no points but is still eaten and fills the meter.
  const int points = food ? food->FoodPoint : 0;
  if (IsVirtualFish) {
    const int cap = CheckBreederMaxGrowth(VirtualFishDOB);
    if (GrowthMeter < cap) {
      // With a cap of 400, a meter of 395 and 10 points, 400 is stored. The cap holds for virtual
      // fish only; the other branch adds without limit.
      GrowthMeter = std::min(cap, GrowthMeter + points);
      Prefs::SetInt(VirtualFishKey(VirtualFishID, "growth"), GrowthMeter);
    }
  } else {
    GrowthMeter += points;
  }
  Destroy(target);
  HungryMeter = kFedMeter;
  swim.turnChance = -10.0f;
  swim.speed = Random::Range(0.2f, 0.5f);
  ResetVariable();
  StartRoutine(CheckForGrowth(0.25f));
}

void Breeder_CS::ResetVariable() {
  StopChase(*this);
  if (Animator* a = swim.anim.Get()) a->SetBool("isEating", false);
}

Routine Breeder_CS::CheckForGrowth(float seconds) {
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  // An ordinary breeder does not grow while the tank is in virtual mode.
  if (!IsVirtualFish && tank && tank->isVirtualTankMode) co_return;
  co_await Wait(seconds);
  const int medium = IsVirtualFish ? kVirtualMedium : kMedium;
  const int large = IsVirtualFish ? kVirtualLarge : kLarge;
  if (GrowthMeter >= medium && AnimState() == 1) GrowTo(2);
  // Both tests can pass in one go: a virtual fish loaded with 700 points goes from 1 to 2 and,
  // since GrowTo has updated the state read here, on to 3.
  if (GrowthMeter >= large && AnimState() == 2) GrowTo(3);
}

int Breeder_CS::CheckBreederMaxGrowth(std::string_view dobString) { return Guppy_CS::CheckGuppyMaxGrowth(dobString); }

void Breeder_CS::GrowTo(int state) {
  PlayFishSound(*this, fx_grow);
  if (Animator* a = swim.anim.Get()) a->SetInteger("State", state);
  FishState = state;
}

int Breeder_CS::AnimState() const {
  const Animator* a = swim.anim.Get();
  // Without an animator the field itself holds the size.
  return a ? a->GetInteger("State") : FishState;
}

void Breeder_CS::DropMoney() {
  if (MoneyDropTimer > 0.0f) return;
  const int state = AnimState();
  // Only a large virtual breeder without a tank-born young takes this branch; others of size 2 or
  // more fall through to the plain birth below.
  if (IsVirtualFish && state == 3 && !HasGuppyJR) {
    int free = 0;
    // Records count from 1, so 0 can stand for "none free"; the loop ends at the first record
    // whose name is blank.
    for (int n = 1; n <= kVirtualFishRecords && free == 0; ++n)
      if (IsBlank(Prefs::GetString(VirtualFishKey(n, "name")))) free = n;
    if (free > 0) InitNewGuppyJRFish(free);
    else if (GuppyPrefab) Instantiate(*GuppyPrefab, GetTransform().Position());
    PlayFishSound(*this, fx_popout);
    // The wait restarts even if there was no template to create a guppy from.
    MoneyDropTimer = kBirthInterval;
    return;
  }
  if (state >= 2) {
    if (GuppyPrefab) Instantiate(*GuppyPrefab, GetTransform().Position());
    MoneyDropTimer = kBirthInterval;
  }
}

void Breeder_CS::InitNewGuppyJRFish(int slotToSave) {
  const int n = slotToSave;
  // A parent named "Bubbles" gives "Bubbles JR."; the notes are taken over unchanged.
  const std::string name = Prefs::GetString(VirtualFishKey(VirtualFishID, "name")) + " JR.";
  const std::string notes = Prefs::GetString(VirtualFishKey(VirtualFishID, "notes"));
  const std::string dob = DateTime::Now().ToString();
  {
    // The whole record or none of it: a stale trait or growth of an earlier fish goes too.
    Prefs::Batch batch;
    Prefs::SetString(VirtualFishKey(n, "name"), name);
    Prefs::SetString(VirtualFishKey(n, "home"), kTankBornHome);
    Prefs::SetString(VirtualFishKey(n, "dob"), dob);
    Prefs::SetString(VirtualFishKey(n, "notes"), notes);
    Prefs::SetInt(VirtualFishKey(n, "type"), kTankBornType);
    Prefs::SetInt(VirtualFishKey(n, "prefab"), kTankBornPrefab);
    Prefs::SetInt(VirtualFishKey(n, "hidden"), 0);
    Prefs::SetInt(VirtualFishKey(n, "purchasedPrice"), kTankBornPrice);
    for (std::string_view field : {"attribute1", "attribute2", "attribute3", "growth"})
      Prefs::DeleteKey(VirtualFishKey(n, field));
  }
  // Set before the template is tested: the record is written by now, so a second birth must be
  // barred even if no guppy can be shown.
  HasGuppyJR = true;
  if (!GuppyJR) return;
  const Vec3 at = GetTransform().Position();
  SceneObject* o = Instantiate(*GuppyJR, Vec3{at.x, at.y, 0.0f});
  if (!o) return;
  if (Label* label = o->GetComponentInChildren<Label>()) label->SetText(name);
  if (Guppy_CS* g = o->GetComponent<Guppy_CS>()) {
    // The young fish needs its record number and birth date to find its own entries and age cap;
    // the hook below runs after both are set.
    g->VirtualFishID = n;
    g->VirtualFishDOB = dob;
  }
  if (Home()) Home()(*o, n);
}

void Breeder_CS::Death() { DieAndSink(*this); }

void Breeder_CS::Starved() { ShowStarved(*this, BreederDieState(FishState)); }

void Breeder_CS::Revive() {
  Object().SetTag("Fish");
  // FishState still holds the size it had, so it comes back swimming at that size.
  ReviveFish(*this, BreederSwimState(FishState));
}

}  // namespace aq
