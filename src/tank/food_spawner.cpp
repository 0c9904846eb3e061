/*
 * Turns a held press into a repeated action on the tank. Pressing starts a timer on RapidFire,
 * which reads the tank's mode at each tick and hands over to one feeding or shooting method;
 * releasing cancels it. Because mode, money and pointer position are read afresh each time, a
 * change during a hold takes effect at the next tick.
 */
#include "tank/food_spawner.h"

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void FoodSpawner::OnCreate() { sceneManager_Adventure = FindObject<SceneManager_Adventure>(); }

void FoodSpawner::OnPointerDown(PointerEvent&) {
  // Cancelling first keeps a second press that arrives without a release from running two timers
  // at once.
  CancelInvoke("RapidFire");
  InvokeRepeating("RapidFire", 0.0, kRepeat, &FoodSpawner::RapidFire);
}

void FoodSpawner::OnPointerUp(PointerEvent&) { CancelInvoke("RapidFire"); }

Vec2 FoodSpawner::TouchPoint() { return Camera::ScreenToWorld(Input().PointerScreen()); }

bool FoodSpawner::InTankArea(Vec2 p) { return p.x > -3.5f && p.x < 3.5f && p.y > -1.8f && p.y < 1.65f; }

// Anything below 4, zero included, gets the first laser, and anything from 8 up gets the third.
const Template* FoodSpawner::LaserFor(int weaponLevel) const {
  if (weaponLevel < 4) return Laser1Prefab;
  if (weaponLevel < 8) return Laser2Prefab;
  return Laser3Prefab;
}

SceneObject* FoodSpawner::Drop(const Template* t, Vec2 at) {
  if (!t) return nullptr;
  SceneObject* piece = Instantiate(*t, Vec3(at));
  piece->SetTag("Food");
  return piece;
}

void FoodSpawner::RapidFire() {
  SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!tank) return;
  // The virtual tank must be tested first, or its feeding would fall into SpawnFood and cost
  // money. Fighting does not depend on this flag.
  if (tank->isVirtualTankMode && tank->actionMode == "Feeding") SpawnFoodInVirtualTankMode();
  else if (tank->actionMode == "Feeding") SpawnFood();
  else if (tank->actionMode == "Fighting") ShootEnemy();
}

void FoodSpawner::SpawnFood() {
  SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!tank) return;
  // A pending potion makes this test fail, so it goes out before any paid food. Exactly 5 money is
  // enough for a piece and leaves 0.
  if (tank->money >= kFoodCost && static_cast<int>(CountWithTag("Food")) < tank->maxFeed && !tank->hasStarPotion) {
    const Vec2 p = TouchPoint();
    if (!InTankArea(p)) return;
    // Money is taken only once a piece exists, so a missing template costs nothing.
    if (Drop(FoodPrefab, p)) tank->UpdateMoney(-kFoodCost);
  } else if (tank->hasStarPotion) {
    // The potion is already paid for: no area test, no cost, no food limit.
    if (Drop(StarPotionPrefab, TouchPoint())) tank->hasStarPotion = false;
  }
}

void FoodSpawner::SpawnFoodForGus() {
  SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  // The comparison is strict: with 10 pieces in the tank one more still drops, with 11 none does.
  // A pending potion waits behind this limit too, unlike in SpawnFood.
  if (!tank || static_cast<int>(CountWithTag("Food")) > kGusFoodLimit) return;
  const Vec2 p = TouchPoint();
  // A pending potion drops alone: the free food of the same tap is skipped.
  if (tank->hasStarPotion) {
    // The flag is cleared only after a successful drop, so the potion is not lost when its
    // template is missing.
    if (Drop(StarPotionPrefab, p)) tank->hasStarPotion = false;
    return;
  }
  if (InTankArea(p)) Drop(FoodPrefab, p);
}

// Feeding here is free, but keeps the maxFeed limit and the area test.
void FoodSpawner::SpawnFoodInVirtualTankMode() {
  SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!tank || static_cast<int>(CountWithTag("Food")) >= tank->maxFeed) return;
  const Vec2 p = TouchPoint();
  if (InTankArea(p)) Drop(FoodPrefab, p);
}

void FoodSpawner::ShootEnemy() {
  SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!tank) return;
  // With Gus in the tank a tap in fighting mode feeds and fires no laser.
  if (tank->hasGusInScene) {
    SpawnFoodForGus();
    return;
  }
  if (const Template* laser = LaserFor(tank->weaponLevel)) Destroy(Instantiate(*laser, Vec3(TouchPoint())), kShotLife);
}

}  // namespace aq
