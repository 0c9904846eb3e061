#pragma once
// Gumbo: wanders while the tank feeds; in a fight it swims to the side away from the aliens and
// the bought guppies and breeders follow it there. Its light turns along with it.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class SceneManager_Adventure;

class Gumbo_CS final : public Behaviour {
 public:
  static constexpr Vec2 kRightRefuge{2.9f, 1.15f}, kLeftRefuge{-2.9f, 1.15f};
  static constexpr float kLeadSpeed = 2.0f;

  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  float SingTimer = 0.0f;
  Ref<AudioSource> au;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<SceneObject> gumboLight;  // child effect

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  void Protect();
};

}  // namespace aq
