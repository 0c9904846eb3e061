#pragma once
// The fields every biting pet (Itchy, Rufus, Gash) shares, read by the fight steps of
// fight_moves.h: its motion and status, the target it chases, whether bites are running, how
// hard they hurt and the bite's sound. Each pet adds its own constants, steps and extras.
#include <string>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class AudioSource;
class Body;
class SceneManager_Adventure;

class BitingPet : public Behaviour {
 public:
  int FishStatus = 0;  // 0 wandering, 1 attacking (Gash: 2 hunting a guppy)
  int FishPrice = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<Body> rb;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  bool isAttacking = false;
  bool isSeekingFood = false;
  Ref<SceneObject> seekingTargetObject;
  int attackHitPoint;
  Ref<AudioSource> au;
  std::string fx_bite;  // template data: the sound of a bite

 protected:
  explicit BitingPet(int hitPoint) : attackHitPoint(hitPoint) {}
};

}  // namespace aq
