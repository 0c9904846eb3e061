#pragma once
// Gash: a free swimmer that turns on every step (right on x >=). In fights it chases the
// nearest alien and bites it every second (50 health); while feeding it picks the closest small
// guppy every 30 s and eats it, unless the guppy has grown before Gash reaches it.
#include <string>

#include "pets/fight/biting_pet.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class Body;
class SceneManager_Adventure;

class Gash_CS final : public BitingPet {
 public:
  Gash_CS() : BitingPet(50) {}

  static constexpr float kWanderSpeed = 0.3f;
  static constexpr float kAttackSpeed = 1.5f;
  static constexpr float kAttackReach = 0.2f;
  static constexpr float kLungeSpeed = 2.0f;
  static constexpr float kHuntSpeedMin = 0.8f, kHuntSpeedMax = 1.2f;
  static constexpr float kHuntAnimFactor = 3.0f;
  static constexpr float kEatReach = 0.25f;
  static constexpr double kBitePeriod = 1.0;
  static constexpr double kGuppyPeriod = 30.0;

  Ref<SceneObject> seekingGuppyObject;
  std::string fx_chomp;  // template data

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  // One bite; run as the repeating call "Attack".
  void Attack();
  // The closest small guppy of the tank, or none; run as the repeating call "GetClosestGuppy".
  void GetClosestGuppy();
  // Both targets none, chase and bites over, wandering at 0.3, standing still.
  void ResetVariable();

 private:
  void AttackStep(SceneObject& target, float dt);
  // One step toward the chosen guppy; false when the hunt was dropped and the step ends.
  bool HuntStep(float dt);
};

}  // namespace aq
