/*
 * Flight helpers that keep no state: the caller passes in the transform, target and speeds on each
 * call.
 */
#include "aliens/homing.h"

#include "platform/object.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/world.h"

namespace aq::homing {

bool Sheltered(const SceneObject& target, const SceneObject* protector, float range) {
  return protector && Vec2::Distance(target.transform.Position().xy(), protector->transform.Position().xy()) < range;
}

float Steer(const Transform& self, Body* body, Vec2 target, float rotateSpeed, float speed) {
  const Vec2 to = target - self.Position().xy();
  const float dist = to.Length();
  // On top of the target the direction stays zero, which avoids dividing by zero and leaves the
  // turn rate at 0.
  const Vec2 d = dist > 0.00001f ? to / dist : Vec2{};
  const Vec2 u = self.Up();
  if (body) {
    // The cross product is the sine of the angle off the nose: nose up with the target due right
    // turns at -rotateSpeed, a target dead ahead at 0.
    body->SetAngularVelocity(-(d.x * u.y - d.y * u.x) * rotateSpeed);
    body->SetVelocity(u * speed);
  }
  return dist;
}

void Sink(Transform& self, float speed) {
  const Vec2 p = self.Position().xy();
  self.SetPosition(Vec3(Vec2::MoveTowards(p, {p.x, p.y - 1.0f}, speed * Time::Delta())));
}

void Smoke(const Template* smoke, Vec2 at, double life) {
  constexpr float kSpread = 0.1f;
  if (!smoke) return;
  const float dx = Random::Range(-kSpread, kSpread), dy = Random::Range(-kSpread, kSpread);
  Destroy(Instantiate(*smoke, Vec3(at.x + dx, at.y + dy, 0.0f)), life);
}

}  // namespace aq::homing
