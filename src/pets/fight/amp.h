#pragma once
// Amp: swims in a smaller box than the other pets, at 1 unit/s, and charges up: a level every
// 30 s (its child effect `zapCharge` shows white, gold, cyan), released by a tap or by itself
// 30 s after the third. The release hurts every alien by 200 a level and leaves a diamond where
// each living guppy swims (a shell in the virtual tank); the guppy goes hungry and soon dies.
#include <string>
#include <string_view>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Amp_CS final : public Behaviour {
 public:
  static constexpr float kLevelSeconds = 30.0f;
  static constexpr int kFullCharge = 3;
  static constexpr int kDamagePerLevel = 200;

  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<AudioSource> au;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  float chargePower = 0.0f;
  int chargeState = 0;
  bool isFighting = false;
  Ref<SceneObject> zapCharge;  // child effect
  const Template* zapPrefab = nullptr;
  const Template* GuppyPrefab = nullptr;
  const Template* DiamondPrefab = nullptr;  // template data
  const Template* ShellPrefab = nullptr;    // template data
  std::string powerCharge, powerRelease;    // template data

  void OnCreate() override;
  void FixedStep() override;
  void OnPointerClick(PointerEvent& e) override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  // The release: diamonds for guppies, then ZapAliens, then uncharged.
  void ZapFish();
  // Every alien loses 200 health for each charge level.
  void ZapAliens();

 private:
  void SetChargeLook(int level);
  void SetLayers(std::string_view layer);
};

}  // namespace aq
