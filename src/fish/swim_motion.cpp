/*
 * Moves a creature in short glides toward a stored point, with its tuning read from a table row.
 * Init must run first, since the owner and row pointers are null until then. DoSwim is the path
 * for each step: it picks and clamps a target when one is needed, glides, checks the turn, then
 * tests arrival so the next step can pick again. Turns and fades run as routines on the owner,
 * with the animator's "isTurning" and fadeStarted_ holding their state between steps.
 */
#include "fish/swim_motion.h"

#include <algorithm>
#include <cmath>

#include "platform/fade_out.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/world.h"

namespace aq {

// The row is held by pointer and must outlive the helper; rows from SwimRow last for the whole
// program. Its initialSpeed is not copied here, so speed keeps its own value until something sets
// it.
void SwimMotion::Init(Behaviour& owner, const SwimParams& row) {
  owner_ = &owner;
  row_ = &row;
  anim = owner.GetComponent<Animator>();
  renderer = owner.GetComponent<SpriteRenderer>();
}

// From (0, 0) toward (3, 4) at speed 1 for 0.5 s, the distance is 5 and the reach 0.5, so the
// result is (0.3, 0.4). The early return prevents overshoot and a division by zero.
Vec2 SwimMotion::GlideStep(Vec2 p, Vec2 g, float s, float dt) {
  const Vec2 d = g - p;
  const float dist = d.Length();
  const float m = s * dt;
  if (dist == 0.0f || (m >= 0.0f && dist <= m)) return g;
  return p + d * (m / dist);
}

Vec2 SwimMotion::Position() const { return owner_->GetTransform().Position().xy(); }

float SwimMotion::DistanceTo(Vec2 p) const { return Vec2::Distance(Position(), p); }

void SwimMotion::Glide(Vec2 goal, float s, float dt) {
  owner_->GetTransform().SetPosition(Vec3(GlideStep(Position(), goal, s, dt)));
}

bool SwimMotion::MayTurn() const { return !turnHeld && !(row_->turnOnlyWhenIdle && IsTurning()); }

void SwimMotion::DoSwim(float dt) {
  const SwimParams& r = *row_;
  const bool animates = r.animFactor > 0.0f;
  // Grows by 2 a second: after 10 s from zero it is 20, so rolls 0 to 19 reverse, one pick in
  // five.
  if (r.reversal == Reversal::TurnChance) turnChance += 2.0f * dt;
  if (isReachTargetSwimTo) {
    MoveTarget = ClampToBox(PickWanderTarget());
    if (r.turnCheck == TurnCheck::AtPick && MayTurn()) CheckForRotation(MoveTarget);
    isReachTargetSwimTo = false;
  }
  if (r.turnCheck == TurnCheck::MoveLeft) FaceByMoveLeft(MoveTarget);
  if (animates && r.swimAnimBeforeGlide) SetSwimSpeed(speed * r.animFactor);
  Glide(MoveTarget, speed, dt);
  if (r.turnCheck == TurnCheck::EveryStep && MayTurn()) CheckForRotation(MoveTarget);
  if (animates && !r.swimAnimBeforeGlide) SetSwimSpeed(speed * r.animFactor);
  // GlideStep lands exactly on a goal within reach, so even an arrival distance of 0.001 is met.
  if (DistanceTo(MoveTarget) < r.arrival) isReachTargetSwimTo = true;
}

Vec2 SwimMotion::ForwardDraw(Vec2 from, bool right, float lo, float hi) const {
  const float dx = right ? Random::Range(lo, hi) : Random::Range(-hi, -lo);
  const float dy = Random::Range(-0.5f, 0.5f);
  return {from.x + dx, from.y + dy};
}

Vec2 SwimMotion::PickWanderTarget() {
  const SwimParams& r = *row_;
  const Vec2 p = Position();
  switch (r.rule) {
    case WanderRule::Free: {
      const float dx = Random::Range(-r.freeX, r.freeX);
      const float dy = Random::Range(-r.freeY, r.freeY);
      return {p.x + dx, p.y + dy};
    }
    case WanderRule::Floor:
      return {p.x + Random::Range(-3.0f, 3.0f), p.y};
    case WanderRule::Forward:
      break;
  }
  Vec2 t = ForwardDraw(p, isFacingRight, r.forwardMin, r.forwardMax);
  if (r.reversal == Reversal::None) return t;
  const int roll = Random::Range(0, 100);
  // With a reversalPercent of 20, rolls 0 to 19 out of 0 to 99 reverse.
  const bool reverse =
      r.reversal == Reversal::Percent ? roll < r.reversalPercent : turnChance > static_cast<float>(roll);
  // A pending turn already changes direction; reversing on top of it would undo it.
  if (reverse && !IsTurning()) t = ForwardDraw(p, !isFacingRight, r.reverseMin, r.reverseMax);
  return t;
}

Vec2 SwimMotion::ClampToBox(Vec2 t) const {
  const SwimParams& r = *row_;
  if (t.x < -r.boxTestX) t.x = -r.boxSetX;
  if (t.x > r.boxTestX) t.x = r.boxSetX;
  if (r.clampY) t.y = std::clamp(t.y, r.boxMinY, r.boxMaxY);
  return t;
}

// EndTurn mirrors the creature only after the delay, so Turned() still shows the old side while a
// turn is pending. Guarded rows flip isFacingRight at once, which keeps a check on every step from
// starting a second routine. For those rows the flag must match Turned() whenever no turn is
// pending; if they disagree, neither branch can start a turn.
void SwimMotion::CheckForRotation(Vec2 point) {
  const SwimParams& r = *row_;
  const float x = Position().x;
  const bool guarded = r.facing == FacingFlag::AtTurnStart;
  const bool behindRight = r.rightTurnInclusive ? point.x >= x : point.x > x;
  if (behindRight && !owner_->GetTransform().Turned() && !(guarded && isFacingRight)) {
    if (guarded) isFacingRight = true;
    BeginTurn(true);
  }
  if (point.x < x && owner_->GetTransform().Turned() && !(guarded && !isFacingRight)) {
    if (guarded) isFacingRight = false;
    BeginTurn(false);
  }
}

// Without an animator "isTurning" is never stored, so IsTurning stays false even while the routine
// waits.
void SwimMotion::BeginTurn(bool right) {
  if (Animator* a = anim.Get()) {
    if (row_->playsTurnAnimation && !turnAnimation.empty()) a->Play(turnAnimation);
    a->SetBool("isTurning", true);
  }
  for (auto& f : turnFollowers)
    if (Animator* a = f.Get()) a->SetBool("isTurning", true);
  owner_->StartRoutine(right ? WaitAndTurnRight(row_->turnDelay) : WaitAndTurnLeft(row_->turnDelay));
}

void SwimMotion::EndTurn(bool turned) {
  owner_->GetTransform().SetTurned(turned);
  if (Animator* a = anim.Get()) a->SetBool("isTurning", false);
  for (auto& f : turnFollowers)
    if (Animator* a = f.Get()) a->SetBool("isTurning", false);
  // Copied after SetTurned, so the child gets the new side and not the old one.
  if (SceneObject* u = turnUpright.Get()) u->transform.localTurned = owner_->GetTransform().localTurned;
  if (row_->facing == FacingFlag::AtTurnEnd) isFacingRight = turned;
}

// The side is fixed when the wait begins; a target that crosses over meanwhile does not cancel the
// turn.
Routine SwimMotion::WaitAndTurnRight(float seconds) {
  co_await Wait(seconds);
  EndTurn(true);
}

Routine SwimMotion::WaitAndTurnLeft(float seconds) {
  co_await Wait(seconds);
  EndTurn(false);
}

void SwimMotion::FaceByMoveLeft(Vec2 point) {
  Animator* a = anim.Get();
  if (!a) return;
  const float x = Position().x;
  if (point.x > x) a->SetBool("isMoveLeft", false);
  else if (point.x < x) a->SetBool("isMoveLeft", true);
}

bool SwimMotion::IsTurning() const {
  const Animator* a = anim.Get();
  return a && a->GetBool("isTurning");
}

void SwimMotion::BeginChangeSpeed() {
  if (!row_->changesSpeed) return;
  const int period = Random::Range(5, 7);
  // The callback captures this, so the helper must stay at the same address while the repeat runs.
  owner_->InvokeRepeating("ChangeSpeed", 0.0, period, [this] { ChangeSpeed(); });
}

void SwimMotion::ChangeSpeed() { speed = Random::Range(row_->speedMin, row_->speedMax); }

void SwimMotion::SetSwimSpeed(float value) {
  if (Animator* a = anim.Get()) a->SetFloat("_swimSpeed", value);
}

// False means either that the fish needed no descent or that it is still above the line after this
// step.
bool SwimMotion::EntryDescent(float dt) {
  const Vec2 p = Position();
  if (p.y <= tank_lines::kEntryLine) return false;
  Glide({p.x, tank_lines::kEntryLine}, tank_lines::kEntrySpeed, dt);
  return Position().y <= tank_lines::kEntryLine;
}

void SwimMotion::SinkThenFade(float dt) {
  const Vec2 p = Position();
  if (p.y > tank_lines::kCorpseFloor) {
    Glide({p.x, p.y - 1.0f}, 0.5f, dt);
    return;
  }
  // Without this return, removal would be requested again on each step at the floor.
  if (fadeStarted_) return;
  StartFadeOut(2.0f);
  Destroy(&owner_->Object(), 1.0);
}

// There is no floor test here. The drop also caps a single step: when sinkSpeed * dt is larger,
// the body moves down by drop alone.
void SwimMotion::FadeWhileSinking(float dt, float drop, float sinkSpeed, double removeAfter) {
  if (!fadeStarted_) {
    StartFadeOut(2.0f);
    Destroy(&owner_->Object(), removeAfter);
  }
  const Vec2 p = Position();
  Glide({p.x, p.y - drop}, sinkSpeed, dt);
}

void SwimMotion::StartFadeOut(float fadeSpeed) {
  if (fadeStarted_) return;
  fadeStarted_ = true;
  fadeRoutine_ = owner_->StartRoutine(FadeOutMaterial(fadeSpeed));
}

// The same material fade as food and coins: alpha falls by 1/fadeSpeed a second.
Routine SwimMotion::FadeOutMaterial(float fadeSpeed) { return aq::FadeOutMaterial(renderer, fadeSpeed); }

// The routine is stopped before alpha is restored, or it could go on lowering it. Clearing the
// flag lets a later death fade again.
void SwimMotion::CancelFadeOut() {
  if (fadeRoutine_) owner_->StopRoutine(fadeRoutine_);
  fadeRoutine_ = {};
  fadeStarted_ = false;
  CancelDestroy(&owner_->Object());
  if (SpriteRenderer* r = renderer.Get()) r->materialColor.a = 1.0f;
}

}  // namespace aq
