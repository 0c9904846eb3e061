#pragma once
// Amp: swims in a smaller box than the other pets, at 1 unit/s. Its charge effect `zapCharge`
// starts invisible and turns with it. The charge and release are added with the fighting pets.
#include <string>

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
  void FixedStep() override { DoRoams(); }
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
