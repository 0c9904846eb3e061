/*
 * Runs a pet that roams until it finds food, eats it and pays in coins by meal count. Each physics
 * step drains the meter if the tank is feeding, settles hunger, then either chases the held food
 * or roams. Reaching the food runs the whole meal in one step: sound, count, removal, a possible
 * coin, then the reset that lets the next step pick a new target.
 */
#include "pets/breed/brinkley.h"

#include "pets/pet_search.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Brinkley_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Brinkley_CS"));
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  IsInVirtualTank = sceneManager_Adventure && sceneManager_Adventure->isVirtualTankMode;
  FishStatus = 0;
  // Neither roll exceeds HungryPoint, so the first step already finds it hungry.
  HungryMeter = static_cast<float>(Random::Range(23, 25));  // 23 or 24
  HungryPoint = 24;
  FeedTime = 0;
  au = GetComponent<AudioSource>();
}

// Meal 3 gives entry 0, meal 12 gives 1, meal 36 gives 2, meal 108 gives 3, and meal 4 gives -1.
int Brinkley_CS::CoinEntryFor(int feedTime) {
  if (feedTime <= 0 || feedTime % 3 != 0) return -1;
  switch (feedTime) {
    case 12: case 24: case 48: case 60: case 84: case 96: return 1;
    case 36: case 72: return 2;
    case 108: return 3;
    default: return 0;
  }
}

void Brinkley_CS::FixedStep() {
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (tank && tank->actionMode == "Feeding") HungryMeter -= Time::FixedDelta();
  if (HungryMeter <= static_cast<float>(HungryPoint) && FishStatus != 1 && FishStatus != 2) FishStatus = 1;
  if (HungryMeter > static_cast<float>(HungryPoint)) {
    FishStatus = 0;
    DoRoams();
    return;
  }
  // A held target is kept even if lower food appears; the search runs only when the reference is
  // empty.
  if (!seekingObject) GetClosestObject();
  if (seekingObject) {
    SeekingObject();
    return;
  }
  DoRoams();
  if (isSeekingObject) ResetVariable();
}

void Brinkley_CS::GetClosestObject() { seekingObject = pet_search::LowestWithTag("Food"); }

void Brinkley_CS::SeekingObject() {
  SceneObject* food = seekingObject.Get();
  if (!food) return;
  isSeekingObject = true;
  swim.isReachTargetSwimTo = false;
  swim.speed = Random::Range(0.8f, 1.2f);
  swim.SetSwimSpeed(swim.speed * 3.0f);
  const Vec2 at = food->transform.Position().xy();
  swim.Glide(at, swim.speed, Time::FixedDelta());
  if (!swim.IsTurning()) swim.CheckForRotation(at);
  // A turn in progress holds the meal back even within reach.
  if (swim.DistanceTo(at) >= kMealRange || swim.IsTurning()) return;
  if (AudioSource* s = au.Get()) s->PlayOneShot(fx_chomp);
  ++FeedTime;
  Destroy(food);
  // Equal to HungryPoint, not above it, so FixedStep still takes the hungry path and the next
  // chase can start at once.
  HungryMeter = static_cast<float>(HungryPoint);
  swim.turnChance = -10.0f;
  if (const int entry = CoinEntryFor(FeedTime); entry >= 0) {
    if (entry == 3) FeedTime = 0;
    // The virtual tank's coins sit four slots up: entry 3 takes slot 7.
    TossMoney(MoneyPrefab[static_cast<size_t>(IsInVirtualTank ? entry + 4 : entry)]);
  }
  ChangeSpeed();
  ResetVariable();
}

void Brinkley_CS::TossMoney(const Template* money) {
  if (AudioSource* s = au.Get()) s->PlayOneShot(fx_toss);
  if (!money) return;
  const SceneObject* point = GetTransform().Find("TossPoint");
  SceneObject* coin = Instantiate(*money, point ? point->transform.Position() : GetTransform().Position());
  if (Body* b = coin->GetComponent<Body>()) b->AddForce({0.0f, kTossForce});
}

void Brinkley_CS::ChangeSpeed() { swim.speed = Random::Range(0.2f, 0.5f); }

void Brinkley_CS::ResetVariable() {
  seekingObject = nullptr;
  isSeekingObject = false;
  swim.isReachTargetSwimTo = true;
}

}  // namespace aq
