#pragma once
// Gash: a free swimmer that turns on every step (right on x >=). Its bites in fights and its
// guppy meals in feeding are added with the fighting pets.
#include <string>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class Body;
class SceneManager_Adventure;

class Gash_CS final : public Behaviour {
 public:
  int FishStatus = 0;  // 0 wandering, 1 attacking, 2 hunting a guppy
  int FishPrice = 0;
  PetMotion swim;      // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<Body> rb;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  bool isAttacking = false;
  bool isSeekingFood = false;
  Ref<SceneObject> seekingTargetObject;
  Ref<SceneObject> seekingGuppyObject;
  int attackHitPoint = 50;
  std::string fx_chomp;  // template data

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
