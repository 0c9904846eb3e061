#pragma once
// Presto: wanders; its name label keeps reading the right way round when it turns. Its menu and
// transformation into other pets are added with the special pets; the menu starts hidden.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class Presto_CS final : public Behaviour {
 public:
  Ref<SceneObject> currentPet;
  Ref<SceneObject> CanvasPresto;      // the pet menu
  Ref<SceneObject> CanvasPrestoName;  // the name label, a child
  Vec3 _currentPetPos;
  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim

  void OnCreate() override;
  void FixedStep() override { DoRoams(); }
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
};

}  // namespace aq
