#pragma once
// The carnivore: when hungry it hunts the nearest small guppy and swallows it whole. It never
// grows and drops its own coin every 10 s in any tank mode. It starves on a longer meter than
// the guppy. In the virtual tank it never starves and drops shells; "Johnny V" eats pizza
// instead of guppies. Reads the tank controller's shared fields; removes the guppies it eats.
#include <string>

#include "fish/swim_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Oscar_CS final : public Behaviour {
 public:
  bool IsVirtualFish = false;
  int FishStatus = 0;
  int FishState = 1;  // read back from the animation's "State", held at 1
  int FishPrice = 0;  // template data
  float HungryMeter = 25.0f;
  int GrowthMeter = 0;
  SwimMotion swim;  // isReachTargetSwimTo, MoveTarget, isFacingRight, speed, turnChance, anim
  bool isSeekingFood = false;
  Ref<SceneObject> seekingFoodObject;  // the prey being chased
  Ref<SceneObject> hungrySign;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  int HungryPoint = 23;
  float MoneyDropTimer = 10.0f;
  Ref<AudioSource> au;
  const Template* OscarMoneyPrefab = nullptr;
  const Template* OscarShellPrefab = nullptr;
  std::string fx_splash = "fx_splash", fx_chomp = "fx_chomp", fx_grow = "fx_grow", fx_die = "fx_die";

  static constexpr float kFedMeter = 35.0f;
  static constexpr float kRevivedMeter = 30.0f;
  static constexpr float kCoinInterval = 10.0f;
  static constexpr float kEatRange = 0.8f;
  static constexpr float kSwallowRange = 0.25f;

  void OnCreate() override;
  void FixedStep() override;

  void DoSwim() { swim.DoSwim(Time::FixedDelta()); }
  void CheckForRotation(Vec2 MoveVector) { swim.CheckForRotation(MoveVector); }
  void ChangeSpeed() { swim.ChangeSpeed(); }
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
