#pragma once
// Cyrax, the boss of the last room: brings two small aliens every 10 seconds and a random child
// alien every 10, ends the game when no fish is left, and when it dies takes every alien with it
// and opens the egg, so one purchase completes the room. The energy ball is a homing projectile
// that shots knock away from the finger; a spent ball hurts the alien it runs into.
#include <string>
#include <vector>

#include "aliens/homing.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace aq {

class Body;
class SceneManager_Adventure;

class Cyrax_CS final : public Behaviour {
 public:
  const Template* SmallSylvPrefab = nullptr;
  std::vector<const Template*> ChildAliens;
  Ref<SceneObject> Canvas_GameOver;  // "Canvas_GameOver" under "UI_Container"
  bool isGameCompleted = false;
  Ref<SceneManager_Adventure> sceneManager_Adventure;

  static constexpr int kHitPoint = 30;
  static constexpr int kWeaponLevel = 10;
  static constexpr int kEggState = 3;
  static constexpr int kFinishingBlow = 5000;

  void OnCreate() override;
  void OnDestroy() override;
  void SpawnSmallSylv();
  void SpawnAlien();
  void CheckForGameOver();
  // The boss's death calls this every dying frame; it acts once.
  void GameComplete();
};

class EnergyBall_CS final : public HomingShot {
 public:
  EnergyBall_CS() : HomingShot(1.0f, 150.0f, 100) {}

  static constexpr int kShotDamage = 100;
  static constexpr float kKnockSpeed = 5.0f;
  static constexpr int kSpentBallDamage = 50;
  static constexpr float kEdgeX = 4.0f;
  static constexpr float kEdgeY = 3.0f;

  void OnCreate() override;
  void Frame() override;
  void OnTriggerEnter(Collider& other) override;
  void Chase();
  void Death();
  void CreateSmoke();

 private:
  bool dying_ = false;
  bool leaving_ = false;
};

}  // namespace aq
