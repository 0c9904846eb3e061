#include "pets/fight/rufus.h"

#include "pets/fight/fight_moves.h"
#include "pets/pet_tally.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Rufus_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Rufus_CS"));
  FishStatus = 0;
  attackHitPoint = 20;
  rb = GetComponent<Body>();
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

void Rufus_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!seekingTargetObject && (isSeekingFood || isAttacking)) ResetVariable();
  if (tank && tank->actionMode == "Fighting") {
    SceneObject* found = fight_moves::ClosestEnemy(swim.Position());
    if (found != seekingTargetObject.Get() && isAttacking) ResetVariable();
    seekingTargetObject = found;
  }
  SceneObject* target = seekingTargetObject.Get();
  FishStatus = target ? 1 : 0;
  if (Animator* a = swim.anim.Get()) a->SetBool("isFighting", target != nullptr);
  if (swim.EntryDescent(dt)) FishStatus = 0;
  if (FishStatus == 0) DoRoams();
  else AttackStep(*target, dt);
  // The art faces left; "isMoveLeft" picks the mirror instead of a turn.
  if (auto* r = GetComponent<SpriteRenderer>(); r && swim.anim) r->flipX = !swim.anim->GetBool("isMoveLeft");
}

void Rufus_CS::AttackStep(SceneObject& target, float dt) {
  isSeekingFood = true;
  swim.speed = kAttackSpeed;
  const Vec2 t = target.transform.Position().xy();
  // Along the bottom only: it waits for aliens that come down.
  const Vec2 goal{t.x, swim.Position().y};
  swim.FaceByMoveLeft(goal);
  swim.ChaseStep(goal, kAttackSpeed, dt);
  if (swim.DistanceTo(t) < kAttackReach && !isAttacking) {
    isAttacking = true;
    InvokeRepeating("Attack", 0.0, kBitePeriod, &Rufus_CS::Attack);
  }
}

void Rufus_CS::Attack() {
  SceneObject* target = seekingTargetObject.Get();
  if (!target) {
    ResetVariable();
    return;
  }
  // The claws reach only what is near the floor.
  if (target->transform.Position().y <= kReachTop && pet_tally::Hurt(*target, attackHitPoint * kDamageFactor))
    fight_moves::BiteMark(*target);
  if (Animator* a = swim.anim.Get()) a->Play("rufus_attack");
  if (AudioSource* s = au.Get()) s->PlayOneShot(fx_bite);
  fight_moves::Lunge(rb.Get(), swim.Position().x, target->transform.Position().x, kLungeSpeed);
}

void Rufus_CS::ResetVariable() {
  fight_moves::StopFight(*this, kWanderSpeed);
}

}  // namespace aq
