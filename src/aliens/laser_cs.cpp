/*
 * Pushes a touched alien, then turns it to flee; objects without Alien_CS or the Enemy tag are
 * ignored.
 */
#include "aliens/laser_cs.h"

#include "aliens/alien_cs.h"
#include "platform/physics.h"

namespace aq {

void Laser_CS::OnTriggerEnter(Collider& other) {
  SceneObject& o = other.Object();
  auto* alien = o.GetComponent<Alien_CS>();
  if (!alien || !o.CompareTag("Enemy")) return;
  if (!alien->isBottomEnemy) {
    const float shotY = GetTransform().Position().y;
    Vec3 p = o.transform.Position();
    // A shot at 0.2 over an alien at 0 moves it to -0.1; at equal heights neither branch applies.
    if (shotY > p.y && shotY > kPushDownAbove) p.y -= kPush;
    else if (shotY < p.y && shotY < kPushUpBelow) p.y += kPush;
    o.transform.SetPosition({p.x, p.y, 0.0f});
  }
  if (alien->isTurnWhenGetHit) return;
  alien->isTurnWhenGetHit = true;
  alien->ChaseBack();
}

}  // namespace aq
