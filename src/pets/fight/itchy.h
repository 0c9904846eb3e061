#pragma once
// Itchy: a free swimmer that turns toward its target on every step (right on x >=). Above the
// entry line it is pulled down first. In fights it chases the nearest alien and, once it has
// reached it, bites it every second (20 health each) with a little lunge, until a bite finds the
// alien gone. Objects tagged "Enemy" that are no aliens are chased and lunged at, never hurt.
#include <string>

#include "pets/fight/biting_pet.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class Body;
class SceneManager_Adventure;

class Itchy_CS final : public BitingPet {
 public:
  Itchy_CS() : BitingPet(20) {}

  static constexpr float kWanderSpeed = 0.3f;
  static constexpr float kAttackSpeed = 1.2f;
  static constexpr float kAttackReach = 0.2f;
  static constexpr float kLungeSpeed = 2.0f;
  static constexpr double kBitePeriod = 1.0;

  std::string Fx_Hit;  // template data, not played

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  // One bite; run as the repeating call "Attack".
  void Attack();
  // Target none, chase and bites over, wandering at 0.3, standing still.
  void ResetVariable();

 private:
  void AttackStep(SceneObject& target, float dt);
};

}  // namespace aq
