#pragma once
// Nostradamus: a bonus pet, also born from a starving guppy that ate Zorf's food. It is not
// placed: it keeps the point where it was created. It drops a snot coin every 7 to 9 seconds,
// and in a fight sneezes 1 s in and then every 10 s, slowing every alien to a crawl for 5 s.
// The slow lives on the alien, which takes back its own speed even if Nostradamus is gone.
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
  static constexpr double kFirstSneeze = 1.0, kSneezePeriod = 10.0;
  static constexpr float kCrawlSpeed = 0.2f, kSlowSeconds = 5.0f;
  static constexpr float kDropBelow = 0.2f;

  void FixedStep() override;
  void DropMoney();
  void SneezeOfPower();
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
