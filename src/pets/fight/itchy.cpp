#include "pets/fight/itchy.h"

#include "fish/swim_table.h"
#include "pets/fight/fight_moves.h"
#include "pets/pet_tally.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Itchy_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Itchy_CS"));
  FishStatus = 0;
  attackHitPoint = 20;
  rb = GetComponent<Body>();
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

void Itchy_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  // A target removed since the last step ends the chase and the bites before anything else.
  if (!seekingTargetObject && (isSeekingFood || isAttacking)) ResetVariable();
  if (tank && tank->actionMode == "Fighting") {
    SceneObject* found = fight_moves::ClosestEnemy(swim.Position());
    // Bites started on one alien do not carry over to another.
    if (found != seekingTargetObject.Get() && isAttacking) ResetVariable();
    seekingTargetObject = found;
  }
  SceneObject* target = seekingTargetObject.Get();
  FishStatus = target ? 1 : 0;
  if (Animator* a = swim.anim.Get()) a->SetBool("isFighting", target != nullptr);
  if (swim.EntryDescent(dt)) FishStatus = 0;
  if (FishStatus == 0) DoRoams();
  else AttackStep(*target, dt);
}

void Itchy_CS::AttackStep(SceneObject& target, float dt) {
  isSeekingFood = true;
  swim.speed = kAttackSpeed;
  const Vec2 t = target.transform.Position().xy();
  swim.ChaseStep(t, kAttackSpeed, dt);
  swim.CheckForRotation(t);
  if (swim.DistanceTo(t) < kAttackReach && !isAttacking) {
    isAttacking = true;
    InvokeRepeating("Attack", 0.0, kBitePeriod, &Itchy_CS::Attack);
  }
}

void Itchy_CS::Attack() {
  SceneObject* target = seekingTargetObject.Get();
  if (!target) {
    ResetVariable();
    return;
  }
  if (pet_tally::Hurt(*target, attackHitPoint)) fight_moves::BiteMark(*target);
  if (Animator* a = swim.anim.Get()) a->Play("itchy_attack");
  if (AudioSource* s = au.Get()) s->PlayOneShot(fx_bite);
  fight_moves::Lunge(rb.Get(), swim.Position().x, target->transform.Position().x, kLungeSpeed);
}

void Itchy_CS::ResetVariable() {
  fight_moves::StopFight(*this, kWanderSpeed);
}

}  // namespace aq
