#pragma once
// The gekko: built like the carnivore, but it feeds on beetles. When hungry it swims to the
// nearest beetle nobody has collected yet, eats it and drops a pearl worth 500 in its place. No
// sizes and no coin timer of its own. In the virtual tank it eats the beetle food and drops its
// shell instead.
#include <string>

#include "fish/eating_fish.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Gekko_CS final : public EatingFish {
 public:
  Gekko_CS() : EatingFish(25.0f, 23, 10.0f) {}  // its coin timer counts down; nothing reads it

  const Template* PearlPrefab = nullptr;
  const Template* ShellPrefab = nullptr;

  static constexpr float kFedMeter = 35.0f;
  static constexpr float kRevivedMeter = 30.0f;
  static constexpr float kBiteRange = 0.25f;
  static constexpr int kPearlValue = 500;

  void OnCreate() override;
  void FixedStep() override;

  void GetClosestFood();
  void SeekingFood();
  void ResetVariable();
  void DropMoney();
  void Death();
  void Revive();

  Color UntintedColor() const { return Color::White(); }
  void Starved();
  // A beetle no one has taken yet: a coin not clicked, or a food piece still falling.
  static bool IsFree(const SceneObject& beetle);

};

}  // namespace aq
