#pragma once
// The homing ball Stanley throws, and the decorative ball fish of the virtual tank. It has no
// wander of its own; its steering and hits are added with the fighting pets.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace aq {

class Animator;
class Body;
class SceneManager_Adventure;

class StanleyBalls_CS final : public Behaviour {
 public:
  bool IsVirtualFish = false;  // template data
  int BallFishType = 0;        // template data: a virtual ball fish's look, 1 to 3
  float speed = 3.0f;
  float rotateSpeed = 200.0f;  // template data: steering gain
  int heathPoint = 30;         // template data
  Ref<SceneObject> chasingFish;
  Ref<Animator> anim;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<Body> rb;
  Vec2 MoveTarget;
  bool isFacingRight = false;
  bool isReachTargetSwimTo = true;
  bool isDeath = false;

  void OnCreate() override;
};

}  // namespace aq
