#pragma once
// The grub grubber: crawls on the tank floor and drops a beetle from its mouth every 10 s while
// fed. When hungry it crawls under the lowest small guppy, leaps at it every 4 s and eats it when
// it gets hold of it; one meal keeps it fed for 30 s. No sizes. In the virtual tank it drops its
// shell beetle and hunts only the small guppies that are not the tank's own.
#include <string>
#include <string_view>

#include "fish/swim_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class Body;
class SceneManager_Adventure;

class GrubGrubber_CS final : public Behaviour {
 public:
  bool IsVirtualFish = false;
  int FishStatus = 0;
  float HungryMeter = 35.0f;
  int HungryPoint = 30;
  SwimMotion swim;  // isReachTargetSwimTo, speed, MoveTarget, anim
  Ref<SceneObject> seekingObject;  // the guppy being hunted
  Ref<SceneObject> hungrySign;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  bool isSeekingObject = false;
  float MoneyDropTimer = 20.0f;
  const Template* BeetlePrefab = nullptr;
  const Template* ShellBeetlePrefab = nullptr;
  bool isCrunch = false;  // the leap repeats
  Ref<AudioSource> au;
  std::string fx_splash = "fx_splash", fx_chomp = "fx_chomp", fx_toss = "fx_toss", fx_die = "fx_die";
  Ref<Body> rb;

  static constexpr float kFloorY = -1.75f;
  static constexpr float kSettleSpeed = 1.0f;
  static constexpr float kFedMeter = 60.0f;
  static constexpr float kRevivedMeter = 30.0f;
  static constexpr float kFirstBeetle = 20.0f;
  static constexpr float kBeetleInterval = 10.0f;
  static constexpr float kLeapReach = 0.3f;  // horizontal
  static constexpr float kBiteRange = 0.25f;
  static constexpr float kLeapSpeed = 3.0f;
  static constexpr double kLeapInterval = 4.0;

  void OnCreate() override;
  void FixedStep() override;

  void DoSwim() { swim.DoSwim(Time::FixedDelta()); }
  void CheckForRotation(Vec2 MoveVector) { swim.CheckForRotation(MoveVector); }
  Routine WaitAndTurnRight(float seconds) { return swim.WaitAndTurnRight(seconds); }
  Routine WaitAndTurnLeft(float seconds) { return swim.WaitAndTurnLeft(seconds); }
  void GetClosestObject();
  void SeekingObject();
  void Crunch();
  void ResetVariable();
  void DropMoney();
  void Death();
  Routine FadeOutMaterial(float fadeSpeed) { return swim.FadeOutMaterial(fadeSpeed); }
  void Revive();

  Color UntintedColor() const { return Color::White(); }
  void Starved();
};

}  // namespace aq
