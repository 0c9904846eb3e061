#pragma once
// The tank's touch surface: while a finger is held on the water it acts every 0.15 s at the
// finger's current position. Feeding drops food (5 money a piece) or a bought star potion;
// fighting fires the laser of the gun level, or drops free food while Gus is in the tank.
// Reads and writes the shared tank state on the controller it finds at creation.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace aq {

class SceneManager_Adventure;

class FoodSpawner final : public Behaviour {
 public:
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  const Template* FoodPrefab = nullptr;        // level-1 food; each food upgrade replaces it
  const Template* StarPotionPrefab = nullptr;
  const Template* Laser1Prefab = nullptr;      // gun levels 1 to 3
  const Template* Laser2Prefab = nullptr;      // 4 to 7
  const Template* Laser3Prefab = nullptr;      // 8 to 10

  static constexpr int kFoodCost = 5;
  static constexpr double kRepeat = 0.15;
  static constexpr int kGusFoodLimit = 10;     // pieces allowed before one more is dropped
  static constexpr double kShotLife = 0.3;

  void OnCreate() override;
  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;

  // One action at the finger's position.
  void RapidFire();
  void SpawnFood();
  void SpawnFoodForGus();
  void SpawnFoodInVirtualTankMode();
  void ShootEnemy();

  // The open rectangle -3.5 < x < 3.5, -1.8 < y < 1.65 where food may be dropped.
  static bool InTankArea(Vec2 p);
  // The laser template for a gun level.
  const Template* LaserFor(int weaponLevel) const;
  // The pointer's current position as a world point.
  static Vec2 TouchPoint();

 private:
  SceneObject* Drop(const Template* t, Vec2 at);
};

}  // namespace aq
