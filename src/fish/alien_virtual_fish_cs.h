#pragma once
// The small alien creatures sold as fish: they wander, get hungry, hunt live prey of one fish
// class, grow with age and meals and drop shells. A small sylvester that has grown enough turns
// into its big form and hunts ultravores from then on. Outside the virtual tank it tints itself
// when starving and drops nothing; it never starves to death.
#include <string>
#include <string_view>
#include <vector>

#include "fish/swim_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

// Template names of the alien creatures the store sells.
namespace alien_fish_templates {
inline constexpr std::string_view kSmallSylvester = "vt_smallsylv";
inline constexpr std::string_view kSmallBilaterus = "vt_smallbilaterus";
}  // namespace alien_fish_templates

class Alien_VirtualFish_CS final : public Behaviour {
 public:
  bool IsVirtualFish = false;
  std::string AlienFishName;
  bool HasTurningAnimation = false;
  std::string FoodType = "Guppy";  // "Guppy", "Oscar" or "Ultravore"
  std::vector<const Template*> ShellPrefabs;
  const Template* FishShellPrefab = nullptr;
  int VirtualFishID = 0;
  std::string VirtualFishDOB;
  int FishStatus = 0;  // 0 wandering, 1 hungry; other values stop all motion
  int FishState = 1;   // 1 small, 2 big
  int FishPrice = 0;   // template data
  float HungryMeter = 25.0f;
  int GrowthMeter = 0;
  SwimMotion swim;  // isReachTargetSwimTo, MoveTarget, isFacingRight, speed, turnChance, anim
  bool isSeekingFood = false;
  Ref<SceneObject> seekingFoodObject;
  int FoodObjectFoodPoint = 0;
  Ref<SceneObject> hungrySign;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  int HungryPoint = 23;
  float MoneyDropTimer = 0.0f;
  Ref<AudioSource> au;
  std::string fx_spawn = "fx_alien_spawn", fx_bite = "fx_bite", fx_grow = "fx_grow";

  static constexpr std::string_view kMiniSylvester = "Mini-Sylvester";
  static constexpr int kBigGrowth = 950;
  static constexpr float kFedMeter = 35.0f;
  static constexpr float kEatRange = 0.5f;
  static constexpr float kBiteRange = 0.25f;
  static constexpr int kBigShell = 5;  // the shell entry of the big form

  void OnCreate() override;
  void FixedStep() override;

  void DoSwim() { swim.DoSwim(Time::FixedDelta()); }
  void CheckForRotation(Vec2 MoveVector) { swim.CheckForRotation(MoveVector); }
  void ChangeSpeed() { swim.ChangeSpeed(); }
  void SeekingFood();
  void GetClosestFood();
  SceneObject* GetFoodGuppy() const;
  SceneObject* GetFoodOscar() const;
  SceneObject* GetFoodUltravore() const;
  int CheckObjectFoodPoint() const;
  // 100 growth points a day of age (at least one day); 100 for a date that does not parse.
  static int CheckAlienFishMaxGrowth(std::string_view dobString);
  void ResetVariable();
  Routine CheckForGrowth(float seconds);
  void DropMoney();

 private:
  void Hunger(float dt);
  void Play(std::string_view clip);
};

}  // namespace aq
