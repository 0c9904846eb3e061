#pragma once
// Nostradamus: a bonus pet, also born from a starving guppy that ate Zorf's food. It is not
// placed: it keeps the point where it was created. Its coin drops and sneezes are added with
// the money droppers.
#include <string>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Nostradamus_CS final : public Behaviour {
 public:
  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, isFacingRight, speed, anim
  float turnChance = 0.0f;  // not used
  float MoneyDropTimer = 0.0f;
  const Template* SnotMoneyPrefab = nullptr;  // template data
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<AudioSource> au;
  std::string fx_sneeze;  // template data
  bool isSneezing = false;

  void OnCreate() override;
  void FixedStep() override { DoRoams(); }
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
