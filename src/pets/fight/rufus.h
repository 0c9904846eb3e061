#pragma once
// Rufus: walks the bottom and never rotates: it shows its direction by the animation bool
// "isMoveLeft". Created on y -1.75, it rises to the box's floor -1.62 with its first target.
// In fights it walks under the nearest alien and snaps at it every second once within 0.5; the
// snap hurts (60) only an alien that has come down to y -0.8 or below.
#include <string>

#include "pets/fight/biting_pet.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class Body;
class SceneManager_Adventure;

class Rufus_CS final : public BitingPet {
 public:
  Rufus_CS() : BitingPet(20) {}

  static constexpr float kWanderSpeed = 0.3f;
  static constexpr float kAttackSpeed = 1.2f;
  static constexpr float kAttackReach = 0.5f;
  static constexpr float kLungeSpeed = 1.0f;
  static constexpr float kReachTop = -0.8f;
  static constexpr int kDamageFactor = 3;
  static constexpr double kBitePeriod = 1.0;

  std::string Fx_Hit;   // template data, not played

  void OnCreate() override;
  void FixedStep() override;
  // Every wander step walks at 0.3.
  void DoRoams() {
    swim.speed = kWanderSpeed;
    swim.DoRoams(Time::FixedDelta());
  }
  // One snap; run as the repeating call "Attack".
  void Attack();
  void ResetVariable();

 private:
  void AttackStep(SceneObject& target, float dt);
};

}  // namespace aq
