#include "aliens/homing.h"

#include "platform/object.h"
#include "platform/physics.h"

namespace aq::homing {

bool Sheltered(const SceneObject& target, const SceneObject* protector, float range) {
  return protector && Vec2::Distance(target.transform.Position().xy(), protector->transform.Position().xy()) < range;
}

float Steer(const Transform& self, Body* body, Vec2 target, float rotateSpeed, float speed) {
  const Vec2 to = target - self.Position().xy();
  const float dist = to.Length();
  const Vec2 d = dist > 0.00001f ? to / dist : Vec2{};
  const Vec2 u = self.Up();
  if (body) {
    body->SetAngularVelocity(-(d.x * u.y - d.y * u.x) * rotateSpeed);
    body->SetVelocity(u * speed);
  }
  return dist;
}

}  // namespace aq::homing
