#pragma once
// Shrapnel: wanders, playing "shrapnel_turn" when it turns, and drops a bomb coin every 18
// seconds; in the virtual tank each bomb is worth 5 shells.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Shrapnel_CS final : public Behaviour {
 public:
  static constexpr float kDropInterval = 18.0f;
  static constexpr int kVirtualValue = 5;

  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  float MoneyDropTimer = kDropInterval;
  const Template* BombMoneyPrefab = nullptr;  // template data
  Ref<AudioSource> au;                        // its own clip is the drop sound
  Ref<SceneManager_Adventure> sceneManager_Adventure;

  void OnCreate() override;
  void FixedStep() override;
  void DropMoney();
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
