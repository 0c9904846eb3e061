#pragma once
// The fields and helpers of every fish that eats, grows hungry and starves (guppy, breeder,
// carnivore, ultravore, gekko): one block, so the kinds cannot drift apart. Each kind adds its own
// fields and steps; other subsystems read and write these by name.
#include <string>

#include "fish/swim_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class EatingFish : public Behaviour {
 public:
  bool IsVirtualFish = false;
  int FishStatus = 0;
  int FishPrice = 0;  // template data
  float HungryMeter;
  int GrowthMeter = 0;
  SwimMotion swim;  // isReachTargetSwimTo, MoveTarget, isFacingRight, speed, turnChance, anim
  bool isSeekingFood = false;
  Ref<SceneObject> seekingFoodObject;  // the food, prey or beetle being chased
  Ref<SceneObject> hungrySign;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  int HungryPoint;
  float MoneyDropTimer;
  Ref<AudioSource> au;
  std::string fx_splash = "fx_splash", fx_chomp = "fx_chomp", fx_grow = "fx_grow", fx_die = "fx_die";

  void DoSwim() { swim.DoSwim(Time::FixedDelta()); }
  void CheckForRotation(Vec2 MoveVector) { swim.CheckForRotation(MoveVector); }
  void ChangeSpeed() { swim.ChangeSpeed(); }

 protected:
  // A kind's full meter, the meter at which it turns hungry, and its first coin or birth timer.
  EatingFish(float hungryMeter, int hungryPoint, float moneyDropTimer)
      : HungryMeter(hungryMeter), HungryPoint(hungryPoint), MoneyDropTimer(moneyDropTimer) {}
};

}  // namespace aq
