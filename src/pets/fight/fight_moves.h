#pragma once
// What the biting pets share: the enemy search, the lunge that carries a bite, and the marks a
// hit leaves (the bite at the alien, Amp's discharge).
#include <string_view>

#include "pets/pet_roster.h"
#include "pets/pet_tally.h"
#include "platform/audio.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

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

// A biting pet's start: its wander row, no fight, its bite's strength and the parts it uses.
template <class Pet>
void BeginFighter(Pet& pet, std::string_view row, int hitPoint) {
  pet.swim.Begin(pet, PetRowOf(row));
  pet.FishStatus = 0;
  pet.attackHitPoint = hitPoint;
  pet.rb = pet.template GetComponent<Body>();
  pet.au = pet.template GetComponent<AudioSource>();
  pet.sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

// While the tank fights, the closest alien is the target; bites begun on another one stop first.
// Returns the target, if any.
template <class Pet>
SceneObject* TrackEnemy(Pet& pet, bool fighting) {
  if (fighting) {
    SceneObject* found = ClosestEnemy(pet.swim.Position());
    if (found != pet.seekingTargetObject.Get() && pet.isAttacking) pet.ResetVariable();
    pet.seekingTargetObject = found;
  }
  return pet.seekingTargetObject.Get();
}

// Within reach of the target, the pet starts biting: "Attack" every period until the fight stops.
template <class Pet>
void StartBites(Pet& pet, Vec2 target, float reach, double period) {
  if (pet.swim.DistanceTo(target) >= reach || pet.isAttacking) return;
  pet.isAttacking = true;
  pet.InvokeRepeating("Attack", 0.0, period, &Pet::Attack);
}

// The chase of a pet that bites where it catches up: straight at the target, turning to face it.
template <class Pet>
void ChaseToBite(Pet& pet, Vec2 target, float speed, float reach, double period, float dt) {
  pet.isSeekingFood = true;
  pet.swim.speed = speed;
  pet.swim.ChaseStep(target, speed, dt);
  pet.swim.CheckForRotation(target);
  StartBites(pet, target, reach, period);
}

// One step of a pet that only wanders and fights: a target removed since the last step ends the
// chase first; then it follows the closest alien while the tank fights, and wanders otherwise.
template <class Pet, class AttackStep>
void FighterStep(Pet& pet, float dt, AttackStep&& attackStep) {
  const SceneManager_Adventure* tank = pet.sceneManager_Adventure.Get();
  if (!pet.seekingTargetObject && (pet.isSeekingFood || pet.isAttacking)) pet.ResetVariable();
  SceneObject* target = TrackEnemy(pet, tank && tank->actionMode == "Fighting");
  pet.FishStatus = target ? 1 : 0;
  if (Animator* a = pet.swim.anim.Get()) a->SetBool("isFighting", target != nullptr);
  if (pet.swim.EntryDescent(dt)) pet.FishStatus = 0;
  if (pet.FishStatus == 0) pet.DoRoams();
  else attackStep(*target, dt);
}

// One bite of the cycle: damage (none when it does not reach) with its mark, the attack clip,
// the bite sound and the lunge that carries it. A target gone since ends the fight instead.
template <class Pet, class DamageOf>
void Bite(Pet& pet, std::string_view clip, float lungeSpeed, DamageOf&& damageOf) {
  SceneObject* target = pet.seekingTargetObject.Get();
  if (!target) {
    pet.ResetVariable();
    return;
  }
  if (const int damage = damageOf(*target); damage > 0 && pet_tally::Hurt(*target, damage)) BiteMark(*target);
  if (Animator* a = pet.swim.anim.Get()) a->Play(clip);
  if (AudioSource* s = pet.au.Get()) s->PlayOneShot(pet.fx_bite);
  Lunge(pet.rb.Get(), pet.swim.Position().x, target->transform.Position().x, lungeSpeed);
}

}  // namespace fight_moves
}  // namespace aq
