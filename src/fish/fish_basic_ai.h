#pragma once
// An older, self-contained fish: the guppy's life in simpler form. Its size comes from the
// animation ("State"); it chases the nearest "Food" piece, drops coins from the tank's coin
// registry by kind name, and fades while it sinks when it starves. No revival.
#include <string>

#include "fish/swim_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class GamePrefabsContainer;

class FishBasicAI_CS final : public Behaviour {
 public:
  int FishStatus = 0;
  int FishState = 1;
  int FishPrice = 0;  // template data
  float HungryMeter = 23.0f;
  int GrowthMeter = 0;
  SwimMotion swim;  // isReachTargetSwimTo, MoveTarget, isFacingRight, speed, anim
  bool isSeekingFood = false;
  Ref<SceneObject> seekingFoodObject;
  int HungryPoint = 23;
  float MoneyDropTimer = 10.0f;
  Ref<AudioSource> sound;
  Ref<GamePrefabsContainer> gamePrefabsContainer;
  std::string fx_chomp = "fx_chomp", fx_grow = "fx_grow", fx_die = "fx_die";

  static constexpr float kChaseSpeed = 1.5f;
  static constexpr float kChaseAnimSpeed = 9.0f;
  static constexpr float kFarSide = 0.25f;  // it aims a little past the piece
  static constexpr float kEatRange = 0.2f;

  void OnCreate() override;
  void FixedStep() override;

  void DoSwim() { swim.DoSwim(Time::FixedDelta()); }
  void CheckForRotation(Vec2 MoveVector) { swim.CheckForRotation(MoveVector); }
  void ChangeSpeed() { swim.ChangeSpeed(); }
  void DropMoney(std::string_view moneyType);

 private:
  void Hunger(float dt);
  void Hungry(float dt);
  void Chase(SceneObject& piece, float dt);
  void Play(std::string_view clip);
};

}  // namespace aq
