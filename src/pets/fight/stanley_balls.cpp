/*
 * Flies a thrown ball toward one randomly chosen alien and hurts those it touches on the way.
 * OnCreate picks the alien, Frame steers and checks health and bounds, and trigger contacts deal
 * the damage and wear the ball down. Virtual ball fish only get their look here.
 */
#include "pets/fight/stanley_balls.h"

#include <string>

#include "pets/pet_tally.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void StanleyBalls_CS::OnCreate() {
  speed = 3.0f;
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  anim = GetComponent<Animator>();
  rb = GetComponent<Body>();
  // Any alien, not the nearest: the balls spread over the raid.
  const ObjectRange enemies = FindAllWithTag("Enemy");
  if (const size_t n = enemies.Count(); n > 0) {
    // Counts down to the chosen alien: with three aliens and a pick of 1, the first lowers it to 0
    // and the second is taken.
    size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(n)));
    for (SceneObject* e : enemies)
      if (pick-- == 0) {
        chasingFish = e;
        break;
      }
  }
  Animator* a = anim.Get();
  if (!a) return;
  if (IsVirtualFish) a->SetInteger("State", BallFishType);
  else a->Play("balls_" + std::to_string(Random::Range(0, 3)));
}

void StanleyBalls_CS::Frame() {
  if (IsVirtualFish) return;
  if (heathPoint <= 0) {
    Die();
  } else {
    Steer();
    if (heathPoint <= 0) Die();
  }
  // Steer may have just destroyed the ball on arrival, so the bounds check must not follow.
  if (IsDestroyed()) return;
  const Vec2 p = GetTransform().Position().xy();
  if (p.x < -kBound || p.x > kBound || p.y < -kBound || p.y > kBound) Die();
}

void StanleyBalls_CS::Steer() {
  SceneObject* target = chasingFish.Get();
  Body* b = rb.Get();
  // Without a target the ball keeps its last velocity until it leaves the tank.
  if (!target || !b) return;
  const Vec2 p = GetTransform().Position().xy();
  Vec2 d = target->transform.Position().xy() - p;
  const float len = d.Length();
  d = len > 0.00001f ? d * (1.0f / len) : Vec2{};
  const Vec2 u = GetTransform().Up();
  // The bracket gives the sine of the angle between up and target direction. With up (0, 1) and
  // the alien at (1, 0), the result is -1 times 200, a turn to the right.
  b->SetAngularVelocity(-(d.x * u.y - d.y * u.x) * rotateSpeed);
  b->SetVelocity(u * speed);
  // Arrival only removes the ball; damage comes from OnTriggerEnter.
  if (Vec2::Distance(p, target->transform.Position().xy()) < kHitReach) Destroy(&Object());
}

void StanleyBalls_CS::OnTriggerEnter(Collider& other) {
  if (IsVirtualFish || !other.Object().CompareTag("Enemy")) return;
  pet_tally::Hurt(other.Object(), kHitDamage);
  if (SceneManager_Adventure* tank = sceneManager_Adventure.Get()) heathPoint -= tank->weaponHitPoint;
}

void StanleyBalls_CS::Die() {
  // Frame asks again on every frame while health is gone, so only the first call schedules the
  // removal.
  if (isDeath) return;
  isDeath = true;
  Destroy(&Object(), kDeathDelay);
}

}  // namespace aq
