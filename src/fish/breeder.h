#pragma once
// The breeder: eats food like a guppy, grows small -> medium -> large by the points it eats, and
// once medium gives birth to a guppy every 30 s instead of dropping coins. In the virtual tank it
// grows over real days up to its age cap and, once large, gives birth to one named tank-born
// guppy ("<parent> JR.") written as a new record; never while such a guppy lives in the tank.
#include <functional>
#include <string>
#include <string_view>

#include "fish/eating_fish.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Breeder_CS final : public EatingFish {
 public:
  Breeder_CS() : EatingFish(25.0f, 23, 10.0f) {}  // the drop timer counts down to the next birth

  int VirtualFishID = 0;
  std::string VirtualFishDOB;
  const Template* GuppyJR = nullptr;  // the tank-born guppy
  bool HasGuppyJR = false;            // may not give a tank-born birth
  int FishState = 1;  // read back from the animation's "State"
  const Template* GuppyPrefab = nullptr;
  Ref<Behaviour> sceneManager_VirtualTank;
  std::string fx_popout = "fx_popout";

  static constexpr float kFedMeter = 30.0f;
  static constexpr float kRevivedMeter = 30.0f;
  static constexpr float kFirstBirth = 10.0f;
  static constexpr float kBirthInterval = 30.0f;
  static constexpr int kMedium = 30, kLarge = 60;
  static constexpr int kVirtualMedium = 350, kVirtualLarge = 650;
  static constexpr float kEatRange = 0.5f;
  static constexpr float kBiteRange = 0.25f;

  void OnCreate() override;
  void FixedStep() override;

  void VirtualFishInit();
  void GetClosestFood();
  void SeekingFood();
  void ResetVariable();
  Routine CheckForGrowth(float seconds);
  // The guppy's age cap: 100 growth points a day of age; 100 for a date that does not parse.
  static int CheckBreederMaxGrowth(std::string_view dobString);
  void DropMoney();  // the birth step
  void InitNewGuppyJRFish(int slotToSave);
  void Death();
  void Revive();

  Color UntintedColor() const { return Color::White(); }
  void Starved();

  // Where a tank-born guppy goes once its record is written: the virtual tank puts it in its
  // fish container and list. Until the virtual tank installs one, the guppy just swims free.
  using TankBornHome = std::function<void(SceneObject& guppy, int record)>;
  static TankBornHome SetTankBornHome(TankBornHome home);

 private:
  void GrowTo(int state);
  int AnimState() const;
};

// Animator states of a breeder of size 1..3.
std::string_view BreederSwimState(int state);
std::string_view BreederEatState(int state);
std::string_view BreederDieState(int state);

}  // namespace aq
