#pragma once
// Destructor: an alien that fires homing missiles from its fire points every 5 seconds, standing
// still while it fires if its template says so. A missile picks a random fish, marks it with a
// crosshair, flies forward turning toward it and takes it on reach; shots bring it down.
#include <string>
#include <vector>

#include "aliens/homing.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace aq {

class Alien_CS;
class Animator;
class Body;
class SceneManager_Adventure;

class Destructor_CS final : public Behaviour {
 public:
  const Template* MissilePrefab = nullptr;
  std::vector<Ref<SceneObject>> FirePoints;  // children; their positions and rotations launch
  bool isStandWhenAttack = false;
  Ref<Animator> anim;
  float _currentSpeed = 0.0f;
  std::string fx_fire = "fx_missile_launch";

  static constexpr double kFirstVolley = 1.0;
  static constexpr double kVolleyPeriod = 5.0;
  static constexpr float kAttackSeconds = 1.0f;

  void OnCreate() override;
  void FireMissiles();
  Routine AttackAnim(float seconds);

 private:
  Alien_CS* Alien() const;
};

class Missile_CS final : public HomingShot {
 public:
  Missile_CS() : HomingShot(1.2f, 200.0f, 20) {}

  const Template* CrosshairPrefab = nullptr;
  Ref<SceneObject> _crosshair;
  std::string fx_boom = "fx_missile_boom";

  static constexpr double kRemoveAfter = 1.0;
  static constexpr double kSmokePeriod = 0.5;
  static constexpr float kSinkSpeed = 0.5f;

  void OnCreate() override;
  void Frame() override;
  void OnTriggerEnter(Collider& other) override;
  void Chase();
  void Death();
  void CreateSmoke();

 private:
  bool removing_ = false;
};

}  // namespace aq
