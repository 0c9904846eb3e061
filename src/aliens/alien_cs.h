#pragma once
// An alien: grows in through its portal, hunts the nearest fish (Gus: the nearest food), eats
// what it reaches, loses health to the player's shots and to pets, flees for a second after a
// shot, and once its health is gone sinks, fades, smokes and drops its reward. The variants sit
// beside it on the same object and switch its flags; pets and shots lower `heathPoint` directly.
// Reads the tank controller's shared fields; everything else it finds by tag every frame.
#include <functional>
#include <string>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace aq {

class Animator;
class AudioSource;
class SceneManager_Adventure;
class Slider;
class SpriteRenderer;

class Alien_CS final : public Behaviour {
 public:
  // ---- Per template ----
  float speed = 0.8f;
  int heathPoint = 100;     // starting health on the template; nothing clamps it
  int MaxHeathPoint = 0;    // the starting health, taken at creation
  bool isBottomEnemy = false;
  bool forceCantAttack = false;
  bool isGus = false;
  const Template* smokesmall = nullptr;
  const Template* diamondPrefab = nullptr;  // the reward, may be empty
  Ref<SceneObject> CanvasHeathBar;
  Ref<Slider> HeathBarSlider;
  std::string fx_hurt = "fx_alien_hurt", fx_die = "fx_alien_die", fx_eat = "fx_bite";

  // ---- State ----
  Ref<SceneObject> chasingFish;  // a fish, or a food piece for Gus
  Ref<SceneObject> _wadsworth;
  Vec2 MoveTarget;
  bool isFacingRight = false;
  bool isReachTargetSwimTo = true;
  bool isTurnWhenGetHit = false;
  bool isDeath = false;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<Animator> anim;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<AudioSource> au;

  // ---- What the variants hang on it ----
  std::function<void()> onGusEat;        // Gus reached a food piece
  std::function<void()> onGameComplete;  // the boss's death, every dying frame

  static constexpr float kEatRange = 0.5f;
  static constexpr float kProtectRange = 0.2f;
  static constexpr float kFleeDistance = 2.0f;
  static constexpr float kFleeEdge = 2.8f;
  static constexpr float kFleeSeconds = 1.0f;
  static constexpr float kTurnDelay = 0.5f;
  static constexpr float kBlinkSeconds = 0.2f;
  static constexpr float kSinkSpeed = 0.5f;
  static constexpr float kFadeSpeed = 2.0f;
  static constexpr double kRemoveAfter = 2.0;
  static constexpr double kSmokePeriod = 0.2;
  static constexpr Color kHitTint{0.93333334f, 0.84313726f, 0.84313726f, 1.0f};

  void OnCreate() override;
  void Frame() override;
  void OnTriggerEnter(Collider& other) override;

  void GetClosestFish();
  void ChaseFish();
  void DoSwim();
  void CheckForRotation(Vec2 point);
  Routine WaitAndTurnRight(float seconds);
  Routine WaitAndTurnLeft(float seconds);
  Routine BlinkEffect(float seconds);
  Routine ChaseFishBack(float seconds);
  // The flee second after a shot; the shot sets isTurnWhenGetHit first.
  void ChaseBack();
  void Death();
  void CreateSmoke();

  // Crawls at slowSpeed for the given seconds, then takes back the speed it had before. A slow
  // that comes while one is running only renews the clock, so it never keeps the crawl speed.
  void SlowDown(float slowSpeed, float seconds);
  bool IsSlowed() const { return slowLeft_ > 0.0f; }
  // Its own speed, whatever a slow does to it for now.
  float BaseSpeed() const { return IsSlowed() ? speedBeforeSlow_ : speed; }
  // Takes back a speed saved by BaseSpeed (a variant that stood still): a running slow keeps
  // its crawl and hands this speed back when it ends.
  void RestoreSpeed(float base);
  bool IsTurning() const;
  // Shows the health bar (Blip is in the tank) and fills it to the current health.
  void ShowHealthBar();

 private:
  Vec2 Position() const;
  void MoveToward(Vec2 target);
  void SetHealthBar();
  void TickSlow();
  void Eat(SceneObject& prey);
  float speedBeforeSlow_ = 0.0f;
  float slowSpeed_ = 0.0f;
  float slowLeft_ = 0.0f;
  bool fading_ = false;
};

}  // namespace aq
