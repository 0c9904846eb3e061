#pragma once
// Psychosquid: an alien that swaps every 8 seconds between hunting and regenerating. While it
// regenerates it only wanders, and a shot heals it by one shot's damage instead of hurting it
// (until it is back at full health). It hears shots before its Alien_CS does.
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace aq {

class Alien_CS;
class Animator;
class SceneManager_Adventure;

class Psychosquid_CS final : public Behaviour {
 public:
  bool isRegenerating = false;
  const Template* Canvas_RegenAlert = nullptr;  // the hint shown in the earlier tanks
  Ref<Animator> anim;
  Ref<Alien_CS> alien;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  std::string fx_regen = "fx_squid_regen";

  static constexpr double kFirstChange = 10.0;
  static constexpr double kChangePeriod = 8.0;
  static constexpr int kLastHintedTank = 16;
  static constexpr double kHintSeconds = 3.0;

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void ChangeState();
};

}  // namespace aq
