#pragma once
// Rhubarb: walks the bottom (created on y -1.75, it rises to -1.62 with its first target) under
// the lowest fish, and tosses any fish that touches it up for a second. The fish carry no
// colliders of their own, so a touch is a fish coming within reach of Rhubarb; the toss lifts it
// at 2 units/s on top of its own swimming (a fish with a body gets that velocity instead). A
// Rhubarb that leaves the tank stops the fish it was tossing.
#include <vector>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class Rhubarb_CS final : public Behaviour {
 public:
  static constexpr float kTouchRange = 0.3f;
  static constexpr float kTossSpeed = 2.0f;
  static constexpr float kTossSeconds = 1.0f;
  static constexpr float kArriveRange = 0.1f;

  int StinkyStatus = 0;  // 0 wandering, 1 following a fish
  PetMotion swim;        // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<SceneObject> seekingCoinObject;
  bool isSeekingCoin = false;
  bool isInBossRoom = false;  // template data

  void OnCreate() override;
  void FixedStep() override;
  void OnDestroy() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  void ResetVariable();
  // A fish touched Rhubarb: up it goes.
  void TossUp(SceneObject& fish);
  void StopTheTossUp(SceneObject& fish);
  bool IsTossing(const SceneObject& fish) const;

 private:
  struct Toss {
    Ref<SceneObject> fish;
    float left = 0.0f;
  };
  void TouchCheck();
  void LiftTossed(float dt);
  std::vector<Toss> tossed_;
  std::vector<Ref<SceneObject>> touching_;
  std::vector<Ref<SceneObject>> touchingNow_;  // scratch of each check, its storage kept
};

}  // namespace aq
