#pragma once
// Rufus: walks the bottom and never rotates: it shows its direction by the animation bool
// "isMoveLeft". Created on y -1.75, it rises to the box's floor -1.62 with its first target.
// Its bites at aliens near the floor are added with the fighting pets.
#include <string>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class Body;
class SceneManager_Adventure;

class Rufus_CS final : public Behaviour {
 public:
  static constexpr float kWanderSpeed = 0.3f;

  int FishStatus = 0;  // 0 wandering, 1 attacking
  int FishPrice = 0;
  PetMotion swim;      // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<Body> rb;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  bool isAttacking = false;
  bool isSeekingFood = false;
  Ref<SceneObject> seekingTargetObject;
  int attackHitPoint = 20;
  Ref<AudioSource> au;
  std::string Fx_Hit;

  void OnCreate() override;
  void FixedStep() override;
  // Every wander step walks at 0.3.
  void DoRoams() {
    swim.speed = kWanderSpeed;
    swim.DoRoams(Time::FixedDelta());
  }
};

}  // namespace aq
