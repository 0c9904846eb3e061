/*
 * Moves Gash between wandering, chasing an alien and hunting a small guppy, with one choice made
 * on each fixed step. A repeating call picks the guppy and another delivers the bites, while the
 * step itself does the moving. Both share the target references, which ResetVariable clears to end
 * whatever is going on.
 */
#include "pets/fight/gash.h"

#include "fish/guppy.h"
#include "fish/swim_table.h"
#include "pets/fight/fight_moves.h"
#include "pets/pet_search.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Gash_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Gash_CS"));
  FishStatus = 0;
  attackHitPoint = 50;
  rb = GetComponent<Body>();
  // Gash plays its chomp, so it looks its sound source up.
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  InvokeRepeating("GetClosestGuppy", 0.0, kGuppyPeriod, &Gash_CS::GetClosestGuppy);
}

void Gash_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  const bool fighting = tank && tank->actionMode == "Fighting";
  if (!seekingTargetObject && isAttacking) ResetVariable();
  // Outside a fight TrackEnemy does not search but returns the alien already held, so a chase goes
  // on after the mode changes until that alien is gone.
  SceneObject* target = fight_moves::TrackEnemy(*this, fighting);
  if (target) {
    FishStatus = 1;
    if (Animator* a = swim.anim.Get()) a->SetBool("isFighting", true);
  } else {
    // A chase whose alien or guppy went ends here, in the same step.
    if (isSeekingFood && (FishStatus == 1 || !seekingGuppyObject)) ResetVariable();
    FishStatus = 0;
    if (Animator* a = swim.anim.Get()) a->SetBool("isFighting", false);
    // Aliens come first; a guppy chosen before a fight is hunted after it.
    if (seekingGuppyObject && tank && tank->actionMode == "Feeding" && !HuntStep(dt)) return;
  }
  if (swim.EntryDescent(dt)) FishStatus = 0;
  // Status 2 matches neither branch because HuntStep has already moved the pet. Status 1 is set
  // only with a target, so the dereference below holds.
  if (FishStatus == 0) DoRoams();
  else if (FishStatus == 1) AttackStep(*target, dt);
}

bool Gash_CS::HuntStep(float dt) {
  FishStatus = 2;
  SceneObject* prey = seekingGuppyObject.Get();
  auto* guppy = prey->GetComponent<Guppy_CS>();
  if (!guppy || guppy->FishState > guppy_state::kSmall) {
    // It grew since it was chosen: the hunt is off until the next choice.
    ResetVariable();
    return false;
  }
  isSeekingFood = true;
  // Drawn anew on every step, so the pace flickers between 0.8 and 1.2 and the value passed to
  // SetSwimSpeed between 2.4 and 3.6.
  swim.speed = Random::Range(kHuntSpeedMin, kHuntSpeedMax);
  swim.SetSwimSpeed(swim.speed * kHuntAnimFactor);
  const Vec2 p = prey->transform.Position().xy();
  swim.ChaseStep(p, swim.speed, dt);
  swim.CheckForRotation(p);
  // In reach but still turning, Gash keeps chasing and eats on a later step.
  if (swim.DistanceTo(p) < kEatReach && !swim.IsTurning()) {
    if (Animator* a = swim.anim.Get()) a->Play("gash_attack");
    if (AudioSource* s = au.Get()) s->PlayOneShot(fx_chomp);
    Destroy(prey);
    ResetVariable();
  }
  return true;
}

void Gash_CS::AttackStep(SceneObject& target, float dt) {
  fight_moves::ChaseToBite(*this, target.transform.Position().xy(), kAttackSpeed, kAttackReach, kBitePeriod, dt);
}

void Gash_CS::Attack() {
  fight_moves::Bite(*this, "gash_attack", kLungeSpeed, [this](const SceneObject&) { return attackHitPoint; });
}

// Replaces the earlier choice even in mid-hunt, and clears it when no small guppy is left.
void Gash_CS::GetClosestGuppy() {
  Guppy_CS* g = pet_search::ClosestOfClass<Guppy_CS>(swim.Position(), [](const Guppy_CS& c) {
    return !c.IsVirtualFish && c.FishState == guppy_state::kSmall;
  });
  seekingGuppyObject = g ? &g->Object() : nullptr;
}

// TrackEnemy also comes here when the nearest alien changes during bites, so the chosen guppy is
// forgotten too and a hunt waits for the next GetClosestGuppy.
void Gash_CS::ResetVariable() {
  seekingGuppyObject = nullptr;
  fight_moves::StopFight(*this, kWanderSpeed);
}

}  // namespace aq
