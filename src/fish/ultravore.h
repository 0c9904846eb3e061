#pragma once
// The ultravore, top of the food chain: when hungry it hunts the nearest carnivore of any kind
// and swallows it. It never grows and drops a treasure chest every 10 s while the tank is
// feeding. Its corpse keeps the tag "Fish", so the reviver learns of it only through the
// starving notice. In the virtual tank it never starves and drops a bag of shells.
#include <string>

#include "fish/eating_fish.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Ultravore_CS final : public EatingFish {
 public:
  Ultravore_CS() : EatingFish(25.0f, 23, 10.0f) {}

  int FishState = 1;  // read back from the animation's "State", held at 1
  const Template* TreasureChestPrefab = nullptr;
  const Template* BagOfShellPrefab = nullptr;

  static constexpr float kFedMeter = 35.0f;
  static constexpr float kRevivedMeter = 30.0f;
  static constexpr float kChestInterval = 10.0f;
  static constexpr float kSwallowRange = 0.5f;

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

};

}  // namespace aq
