#pragma once
// The guppy: wanders, grows hungry, chases the nearest food piece and eats it, grows from small
// to crowned by the points it eats, drops a coin of its size once it is no longer small, and
// starves if unfed. In the virtual tank (IsVirtualFish) it never starves, grows over real days
// up to its age cap and keeps its growth in its save record. Reads the tank controller's shared
// fields; other subsystems read and write its public fields by name.
#include <string>
#include <string_view>
#include <vector>

#include "fish/eating_fish.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

// Growth states of a guppy.
namespace guppy_state {
inline constexpr int kSmall = 1, kMedium = 2, kLarge = 3, kCrowned = 4, kStar = 5;
}

class Guppy_CS final : public EatingFish {
 public:
  Guppy_CS() : EatingFish(20.0f, 20, 0.0f) {}

  int VirtualFishID = 0;        // record number, set by the virtual tank right after creation
  std::string VirtualFishDOB;   // date of birth from the record
  int FishState = guppy_state::kSmall;
  int GrowthPoint1 = 0, GrowthPoint2 = 0, GrowthPoint3 = 0;
  bool isProtected = false;     // set by the protector pet; the guppy never reads it
  std::string Mat_starGuppy;    // template data
  const Template* NostradamusPrefab = nullptr;
  std::vector<const Template*> GuppyMoneyPrefabs;  // the coin list, by growth state
  std::string fx_crowned = "fx_crowned";

  static constexpr float kFedMeter = 28.0f;
  static constexpr float kEatRange = 0.5f;
  static constexpr float kBiteRange = 0.25f;
  static constexpr float kGrowthDelay = 0.25f;

  void OnCreate() override;
  void FixedStep() override;

  void VirtualFishInit();
  void GetClosestFood();
  void SeekingFood();
  void ResetVariable();
  Routine CheckForGrowth(float seconds);
  // 100 growth points a day of age (at least one day); 100 for a date that does not parse.
  static int CheckGuppyMaxGrowth(std::string_view dobString);
  void DropMoney();
  void Death();
  void Revive();

  // For the hunger cycle.
  Color UntintedColor() const;
  void Starved();
  // The size the animation shows ("State"); the growth state when there is no animator.
  int AnimState() const;

 private:
  void FoodBehaviour();
  void Bite(SceneObject& target);
  void Meal(SceneObject& target);
  void GrowTo(int state);
  void Crown();
  bool isRocky_ = false;     // the pre-named virtual guppy that hunts ultravores
  bool isTankBorn_ = false;  // "Guppy JR.": drops shells while still small
};

// Animator states of a guppy of growth state 1..5.
std::string_view GuppySwimState(int state);
std::string_view GuppyEatState(int state);
std::string_view GuppyDieState(int state);

}  // namespace aq
