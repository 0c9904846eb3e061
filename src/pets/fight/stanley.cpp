/*
 * Switches Stanley between wandering and fighting as the tank's mode changes, using FishStatus so
 * that each switch runs once. Entering a fight starts two repeating calls, one throwing balls and
 * one bobbing; feeding cancels both along with any pending descent. In between, the fixed step
 * only turns Stanley toward its alien.
 */
#include "pets/fight/stanley.h"

#include "pets/pet_search.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Stanley_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Stanley_CS"));
  FishStatus = kWandering;
  attackHitPoint = 50;
  rb = GetComponent<Body>();
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  ThrowPoints = GetTransform().Find("ThrowPoints");
}

void Stanley_CS::FixedStep() {
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  // Without a tank the mode is empty and matches neither switch, so Stanley stays in its present
  // status.
  const std::string_view mode = tank ? std::string_view(tank->actionMode) : std::string_view();
  Animator* a = swim.anim.Get();
  if (mode == "Fighting" && FishStatus == kWandering) {
    FishStatus = kFighting;
    // One search per fight: if that alien dies Stanley keeps bobbing without a target.
    seekingTargetObject = pet_search::ClosestWithTag("Enemy", swim.Position());
    if (seekingTargetObject && a) {
      // A "TransformBack" left over from the last fight could otherwise send Stanley back as soon
      // as it reaches its fighting shape.
      a->ResetTrigger("TransformBack");
      a->SetTrigger("Transform");
      a->SetBool("isFighting", true);
    }
    if (seekingTargetObject)
      if (AudioSource* s = au.Get()) s->PlayOneShot(fx_transform);
    if (seekingTargetObject) {
      InvokeRepeating("ThrowBalls", kFirstThrow, kThrowPeriod, &Stanley_CS::ThrowBalls);
      // Bobs start at 0.5 s, 1.5 s and so on; each rises for half a second and sinks for the next
      // half, so the height evens out. Throws fall at 1 s, 3 s, 5 s.
      InvokeRepeating("MoveUpAndDown", kFirstBob, kBobPeriod, &Stanley_CS::MoveUpAndDown);
    }
  }
  if (mode == "Feeding" && FishStatus == kFighting) {
    FishStatus = kWandering;
    CancelInvoke("ThrowBalls");
    CancelInvoke("MoveUpAndDown");
    if (a) {
      a->ResetTrigger("Transform");
      a->SetTrigger("TransformBack");
      a->SetBool("isFighting", false);
    }
    // A descent still waiting would set a downward velocity after the fight, when nothing here
    // would follow it with a rise.
    if (moveDown_) StopRoutine(moveDown_);
    moveDown_ = {};
    if (Body* b = rb.Get()) b->SetVelocity({});
    ResetVariable();
  }
  if (FishStatus == kFighting) {
    // Stands its ground while fighting: it only faces the alien and bobs.
    if (SceneObject* t = seekingTargetObject.Get(); t && !(a && a->GetBool("isAttack")))
      swim.CheckForRotation(t->transform.Position().xy());
  } else {
    DoRoams();
  }
}

void Stanley_CS::ThrowBalls() {
  if (!isStandWhenAttack || swim.IsTurning() || !StanleyBallsPrefab) return;
  _currentSpeed = swim.speed;
  swim.speed = 0.0f;
  if (Animator* a = swim.anim.Get()) a->Play("stanley_attack");
  // Without the child the ball starts at Stanley's own position. The rotation matters as well,
  // since a ball flies along its own up axis.
  const Transform& from = ThrowPoints ? ThrowPoints->transform : GetTransform();
  Instantiate(*StanleyBallsPrefab, from.Position(), from.Rotation());
  if (AudioSource* s = au.Get()) s->PlayOneShot(fx_throw);
}

void Stanley_CS::MoveUpAndDown() {
  if (Body* b = rb.Get()) b->SetVelocity({0.0f, kBobSpeed});
  // The id is kept so that FixedStep can stop the descent when feeding begins.
  moveDown_ = StartRoutine(MoveDown(0.5f));
}

Routine Stanley_CS::MoveDown(float seconds) {
  co_await Wait(seconds);
  if (Body* b = rb.Get()) b->SetVelocity({0.0f, -kBobSpeed});
}

// Unlike the biting pets' StopFight, this neither cancels the repeating calls nor stops the body;
// FixedStep does both before calling it.
void Stanley_CS::ResetVariable() {
  seekingTargetObject = nullptr;
  isSeekingFood = false;
  swim.isReachTargetSwimTo = true;
  isAttacking = false;
  swim.speed = kWanderSpeed;
}

}  // namespace aq
