#pragma once
// What the biting pets share: the enemy search, the lunge that carries a bite, and the marks a
// hit leaves (the bite at the alien, Amp's discharge).
#include <string_view>

#include "platform/math.h"
#include "platform/object.h"

namespace aq {

class Body;

namespace fight_moves {

// The closest active object tagged "Enemy"; null when there is none.
SceneObject* ClosestEnemy(Vec2 from);
// Sets the pet's velocity toward the target's side: +speed when the pet is at or left of it.
void Lunge(Body* body, float petX, float targetX, float speed);
// A short effect of one clip played once at a point, drawn over the creatures.
void PlayMark(std::string_view clip, Vec2 at, double seconds);
// The bite mark on what was bitten.
void BiteMark(const SceneObject& target);

// A biting pet back to wandering: no target, no bite pending, standing still.
template <class Pet>
void StopFight(Pet& pet, float wanderSpeed) {
  pet.seekingTargetObject = nullptr;
  pet.isSeekingFood = false;
  pet.swim.isReachTargetSwimTo = true;
  pet.isAttacking = false;
  pet.swim.speed = wanderSpeed;
  pet.CancelInvoke("Attack");
  if (auto* b = pet.rb.Get()) b->SetVelocity({});
}

}  // namespace fight_moves
}  // namespace aq
