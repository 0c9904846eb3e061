#include "pets/pet_motion.h"

#include <algorithm>

#include "fish/swim_motion.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/render.h"

namespace aq {

void PetMotion::Begin(Behaviour& owner, const PetRow& row) {
  owner_ = &owner;
  row_ = &row;
  anim = owner.GetComponent<Animator>();
  speed = row.initialSpeed;
  isReachTargetSwimTo = true;
  Place();
}

void PetMotion::Place() {
  const PetRow& r = *row_;
  switch (r.placement) {
    case PetPlacement::Box: {
      const float x = Random::Range(r.xMin, r.xMax);
      const float y = Random::Range(r.yMin, r.yMax);
      owner_->GetTransform().SetPosition({x, y, 0.0f});
      break;
    }
    case PetPlacement::Bottom:
      owner_->GetTransform().SetPosition({Random::Range(r.xMin, r.xMax), r.yMin, 0.0f});
      break;
    case PetPlacement::Own:
    case PetPlacement::None:
      break;
  }
}

Vec2 PetMotion::Position() const { return owner_->GetTransform().Position().xy(); }
float PetMotion::DistanceTo(Vec2 p) const { return Vec2::Distance(Position(), p); }

bool PetMotion::EntryDescent(float dt) {
  const Vec2 p = Position();
  if (p.y <= tank_lines::kEntryLine) return false;
  Glide({p.x, tank_lines::kEntryLine}, tank_lines::kEntrySpeed, dt);
  return Position().y <= tank_lines::kEntryLine;
}

void PetMotion::Glide(Vec2 goal, float s, float dt) {
  owner_->GetTransform().SetPosition(Vec3(SwimMotion::GlideStep(Position(), goal, s, dt)));
}

bool PetMotion::MayTurn() const { return !turnHeld && !(row_->turnOnlyWhenIdle && IsTurning()); }

void PetMotion::DoRoams(float dt) {
  const PetRow& r = *row_;
  if (r.rule == WanderRule::Forward) turnChance += 2.0f * dt;
  if (isReachTargetSwimTo) {
    MoveTarget = PickWanderTarget();
    if (r.turnCheck == PetTurnCheck::AtPick && MayTurn()) CheckForRotation(MoveTarget);
    isReachTargetSwimTo = false;
  }
  if (r.turnCheck == PetTurnCheck::MoveLeft) FaceByMoveLeft(MoveTarget);
  Glide(MoveTarget, speed, dt);
  if (r.turnCheck == PetTurnCheck::EveryStep && MayTurn()) CheckForRotation(MoveTarget);
  if (r.swimSpeedFactor > 0.0f) SetSwimSpeed(speed * r.swimSpeedFactor);
  if (DistanceTo(MoveTarget) < r.arrival) isReachTargetSwimTo = true;
}

Vec2 PetMotion::ForwardDraw(Vec2 from, bool right) const {
  constexpr float kLo = 0.5f, kHi = 3.0f;
  const float dx = right ? Random::Range(kLo, kHi) : Random::Range(-kHi, -kLo);
  const float dy = Random::Range(-0.5f, 0.5f);
  return {from.x + dx, from.y + dy};
}

Vec2 PetMotion::PickWanderTarget() {
  const PetRow& r = *row_;
  const Vec2 p = Position();
  Vec2 t;
  switch (r.rule) {
    case WanderRule::Free: {
      const float dx = Random::Range(-r.freeX, r.freeX);
      const float dy = Random::Range(-r.freeY, r.freeY);
      t = {p.x + dx, p.y + dy};
      break;
    }
    case WanderRule::Floor:
      t = {p.x + Random::Range(-3.0f, 3.0f), p.y};
      break;
    case WanderRule::Forward: {
      t = ForwardDraw(p, isFacingRight);
      const int roll = Random::Range(0, 100);
      if (turnChance > static_cast<float>(roll) && !IsTurning()) t = ForwardDraw(p, !isFacingRight);
      break;
    }
  }
  return ClampToBox(t);
}

Vec2 PetMotion::ClampToBox(Vec2 t) const {
  const PetRow& r = *row_;
  t.x = std::clamp(t.x, r.boxXMin, r.boxXMax);
  if (r.clampY) t.y = std::clamp(t.y, r.boxYMin, r.boxYMax);
  return t;
}

void PetMotion::CheckForRotation(Vec2 point) {
  const PetRow& r = *row_;
  const float x = Position().x;
  const bool behindRight = r.rightTurnInclusive ? point.x >= x : point.x > x;
  const Transform& tr = owner_->GetTransform();
  if (behindRight && !tr.Turned() && !(r.facingFlag && isFacingRight)) {
    if (r.facingFlag) isFacingRight = true;
    BeginTurn(true);
  }
  if (point.x < x && tr.Turned() && !(r.facingFlag && !isFacingRight)) {
    if (r.facingFlag) isFacingRight = false;
    BeginTurn(false);
  }
}

void PetMotion::BeginTurn(bool right) {
  if (Animator* a = anim.Get()) {
    if (!row_->turnAnimation.empty()) a->Play(row_->turnAnimation);
    a->SetBool("isTurning", true);
  }
  for (auto& f : turnFollowers)
    if (Animator* a = f.Get()) a->SetBool("isTurning", true);
  owner_->StartRoutine(right ? WaitAndTurnRight(row_->turnDelay) : WaitAndTurnLeft(row_->turnDelay));
}

void PetMotion::EndTurn(bool turned) {
  owner_->GetTransform().SetTurned(turned);
  if (Animator* a = anim.Get()) a->SetBool("isTurning", false);
  for (auto& f : turnFollowers)
    if (Animator* a = f.Get()) a->SetBool("isTurning", false);
  if (SceneObject* u = turnUpright.Get()) u->transform.localTurned = owner_->GetTransform().localTurned;
}

Routine PetMotion::WaitAndTurnRight(float seconds) {
  co_await Wait(seconds);
  EndTurn(true);
}

Routine PetMotion::WaitAndTurnLeft(float seconds) {
  co_await Wait(seconds);
  EndTurn(false);
}

void PetMotion::ChaseStep(Vec2 goal, float chaseSpeed, float dt) {
  isReachTargetSwimTo = false;
  Glide(goal, chaseSpeed, dt);
}

void PetMotion::FaceByMoveLeft(Vec2 point) {
  Animator* a = anim.Get();
  if (!a) return;
  const float x = Position().x;
  if (point.x > x) a->SetBool("isMoveLeft", false);
  else if (point.x < x) a->SetBool("isMoveLeft", true);
}

void PetMotion::SetSwimSpeed(float value) {
  if (Animator* a = anim.Get()) a->SetFloat("_swimSpeed", value);
}

bool PetMotion::IsTurning() const {
  const Animator* a = anim.Get();
  return a && a->GetBool("isTurning");
}

}  // namespace aq
