#pragma once
// Itchy: a free swimmer that turns toward its target on every step (right on x >=). Above the
// entry line it is pulled down first. Its bites in fights are added with the fighting pets.
#include <string>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class Body;
class SceneManager_Adventure;

class Itchy_CS final : public Behaviour {
 public:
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
  std::string Fx_Hit;  // template data, not played

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
