#pragma once
// Brinkley: a bonus pet that swims forward like a guppy, reversing by a growing turn chance,
// with its facing committed when a turn starts. Always hungry, it chases the lowest food piece
// and after every third meal tosses a coin up from its child "TossPoint", rarer and richer coins
// as its meal count climbs to 108, where the count starts again.
#include <array>
#include <string>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Brinkley_CS final : public Behaviour {
 public:
  bool IsInVirtualTank = false;
  int FishStatus = 0;  // 0 full, 1 hungry
  int FishState = 0;
  float HungryMeter = 24.0f;
  int HungryPoint = 24;
  int FeedTime = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, isFacingRight, turnChance, speed, anim
  Ref<SceneObject> seekingObject;
  bool isSeekingObject = false;
  std::array<const Template*, 8> MoneyPrefab{};  // template data: tanks 0-3, virtual tank 4-7
  Ref<AudioSource> au;
  std::string fx_chomp, fx_toss;  // template data
  Ref<SceneManager_Adventure> sceneManager_Adventure;

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  static constexpr float kMealRange = 0.25f;
  static constexpr float kTossForce = 100.0f;
  // The coin entry (0 to 3) a meal count tosses, or -1 when that meal tosses none.
  static int CoinEntryFor(int feedTime);
  void TossMoney(const Template* money);
  void GetClosestObject();
  void SeekingObject();
  void ChangeSpeed();
  void ResetVariable();
};

}  // namespace aq
