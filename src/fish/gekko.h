#pragma once
// The gekko: built like the carnivore, but it feeds on beetles. When hungry it swims to the
// nearest beetle nobody has collected yet, eats it and drops a pearl worth 500 in its place. No
// sizes and no coin timer of its own. In the virtual tank it eats the beetle food and drops its
// shell instead.
#include <string>

#include "fish/swim_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Gekko_CS final : public Behaviour {
 public:
  bool IsVirtualFish = false;
  int FishStatus = 0;
  int FishPrice = 0;  // template data
  float HungryMeter = 25.0f;
  int GrowthMeter = 0;
  SwimMotion swim;  // isReachTargetSwimTo, MoveTarget, isFacingRight, speed, turnChance, anim
  bool isSeekingFood = false;
  Ref<SceneObject> seekingFoodObject;  // the beetle being chased
  Ref<SceneObject> hungrySign;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  int HungryPoint = 23;
  float MoneyDropTimer = 10.0f;  // counts down; nothing reads it
  Ref<AudioSource> au;
  const Template* PearlPrefab = nullptr;
  const Template* ShellPrefab = nullptr;
  std::string fx_splash = "fx_splash", fx_chomp = "fx_chomp", fx_grow = "fx_grow", fx_die = "fx_die";

  static constexpr float kFedMeter = 35.0f;
  static constexpr float kRevivedMeter = 30.0f;
  static constexpr float kBiteRange = 0.25f;
  static constexpr int kPearlValue = 500;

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

  Color UntintedColor() const { return Color::White(); }
  void Starved();
  // A beetle no one has taken yet: a coin not clicked, or a food piece still falling.
  static bool IsFree(const SceneObject& beetle);

};

}  // namespace aq
