#pragma once
// The carnivore: when hungry it hunts the nearest small guppy and swallows it whole. It never
// grows and drops its own coin every 10 s in any tank mode. It starves on a longer meter than
// the guppy. In the virtual tank it never starves and drops shells; "Johnny V" eats pizza
// instead of guppies. Reads the tank controller's shared fields; removes the guppies it eats.
#include <string>

#include "fish/eating_fish.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Oscar_CS final : public EatingFish {
 public:
  Oscar_CS() : EatingFish(25.0f, 23, 10.0f) {}

  int FishState = 1;  // read back from the animation's "State", held at 1
  const Template* OscarMoneyPrefab = nullptr;
  const Template* OscarShellPrefab = nullptr;

  static constexpr float kFedMeter = 35.0f;
  static constexpr float kRevivedMeter = 30.0f;
  static constexpr float kCoinInterval = 10.0f;
  static constexpr float kEatRange = 0.8f;
  static constexpr float kSwallowRange = 0.25f;

  void OnCreate() override;
  void FixedStep() override;

  void GetClosestFood();
  void SeekingFood();
  void ResetVariable();
  void DropMoney();
  void Death();
  void Revive();

  // For the hunger cycle.
  Color UntintedColor() const { return Color::White(); }
  void Starved();

 private:
  bool isJohnnyV_ = false;
};

}  // namespace aq
