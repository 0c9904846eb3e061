#pragma once
// The star catcher: lives on the tank floor and feeds on the tank's falling stars. When hungry it
// slides along the floor under the lowest star, catches it and tosses a diamond up into the tank.
// No sizes, no coin timer, no hunger bubble, and it never turns. In the virtual tank it catches
// the star food and tosses its shell.
#include <string>
#include <string_view>

#include "fish/swim_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class StarCatcher_CS final : public Behaviour {
 public:
  bool IsVirtualFish = false;
  int FishStatus = 0;
  float HungryMeter = 23.0f;
  int HungryPoint = 23;
  SwimMotion swim;  // isReachTargetSwimTo, speed, MoveTarget, anim
  Ref<SceneObject> seekingObject;
  bool isSeekingObject = false;
  const Template* DiamondPrefab = nullptr;
  const Template* ShellPrefab = nullptr;
  Ref<AudioSource> au;
  std::string fx_splash = "fx_splash", fx_toss = "fx_toss", fx_die = "fx_die";
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<SceneObject> hungrySign;  // never set: its hunger shows only as the tint

  static constexpr float kFloorY = -1.65f;
  static constexpr float kSettleSpeed = 10.0f;
  static constexpr float kEatRange = 0.5f;
  static constexpr float kCatchRange = 0.25f;
  static constexpr float kRevivedMeter = 30.0f;
  static constexpr float kTossForce = 150.0f;

  void OnCreate() override;
  void FixedStep() override;
  void OnTriggerEnter(Collider& other) override;

  void DoSwim() { swim.DoSwim(Time::FixedDelta()); }
  void GetClosestObject();
  void SeekingObject();
  void ResetVariable();
  void Death();
  Routine FadeOutMaterial(float fadeSpeed) { return swim.FadeOutMaterial(fadeSpeed); }
  void Revive();

  Color UntintedColor() const { return Color::White(); }
  void Starved();

 private:
  void Catch(SceneObject& star, const Template* toss);
};

}  // namespace aq
