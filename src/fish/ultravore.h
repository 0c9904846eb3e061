#pragma once
// The ultravore, top of the food chain: when hungry it hunts the nearest carnivore of any kind
// and swallows it. It never grows and drops a treasure chest every 10 s while the tank is
// feeding. Its corpse keeps the tag "Fish", so the reviver learns of it only through the
// starving notice. In the virtual tank it never starves and drops a bag of shells.
#include <string>

#include "fish/swim_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Ultravore_CS final : public Behaviour {
 public:
  bool IsVirtualFish = false;
  int FishStatus = 0;
  int FishState = 1;  // read back from the animation's "State", held at 1
  int FishPrice = 0;  // template data
  float HungryMeter = 25.0f;
  int GrowthMeter = 0;
  SwimMotion swim;  // isReachTargetSwimTo, MoveTarget, isFacingRight, speed, turnChance, anim
  bool isSeekingFood = false;
  Ref<SceneObject> seekingFoodObject;  // the carnivore being chased
  Ref<SceneObject> hungrySign;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  int HungryPoint = 23;
  float MoneyDropTimer = 10.0f;
  Ref<AudioSource> au;
  const Template* TreasureChestPrefab = nullptr;
  const Template* BagOfShellPrefab = nullptr;
  std::string fx_splash = "fx_splash", fx_chomp = "fx_chomp", fx_grow = "fx_grow", fx_die = "fx_die";

  static constexpr float kFedMeter = 35.0f;
  static constexpr float kRevivedMeter = 30.0f;
  static constexpr float kChestInterval = 10.0f;
  static constexpr float kSwallowRange = 0.5f;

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

};

}  // namespace aq
