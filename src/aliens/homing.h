#pragma once
// The flight of a shot that homes in on a fish (the boss's energy balls, the destructor's
// missiles): the pet that shelters a fish close enough makes the shot let it go, and the shot
// turns its nose toward the target and flies nose first; a spent one sinks and smokes.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace aq {

class Body;
class SceneManager_Adventure;
class SceneObject;
class Template;
class Transform;

// The fields both homing shots carry; each adds its own.
class HomingShot : public Behaviour {
 public:
  float speed;
  float rotateSpeed;
  int heathPoint;
  Ref<SceneObject> chasingFish;  // a fish (a missile with none: its aim mark)
  const Template* smokesmall = nullptr;
  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<SceneObject> _wadsworth;
  Ref<Body> rb;
  bool isDeath = false;

  static constexpr float kReach = 0.25f;
  static constexpr float kProtectRange = 0.2f;

 protected:
  HomingShot(float flySpeed, float turnSpeed, int health)
      : speed(flySpeed), rotateSpeed(turnSpeed), heathPoint(health) {}
};

namespace homing {

// The protector (none: nothing shelters) is within range of the target.
bool Sheltered(const SceneObject& target, const SceneObject* protector, float range);
// Turns the body toward the point at rotateSpeed and sets it flying forward at speed; returns the
// distance still to go.
float Steer(const Transform& self, Body* body, Vec2 target, float rotateSpeed, float speed);

// A spent shot sinks at speed units a second, this frame's share of it.
void Sink(Transform& self, float speed);
// A puff of smoke for life seconds, within 0.1 of the point.
void Smoke(const Template* smoke, Vec2 at, double life);

}  // namespace homing
}  // namespace aq
