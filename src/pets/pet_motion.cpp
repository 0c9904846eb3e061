/*
 * Turns a pet's roster row into the parameters the swim motion runs on, and puts the pet at its
 * starting point. Begin has to come first: it stores the owner and row that Place reads, and fills
 * the member that the swim motion keeps pointing at. Wandering and chasing then share the same
 * glide.
 */
#include "pets/pet_motion.h"

#include "platform/random.h"
#include "platform/world.h"

namespace aq {

SwimParams SwimParamsOf(const PetRow& r) {
  SwimParams p;
  p.className = r.className;
  p.rule = r.rule;
  // A forward wander turns back on the growing turn chance; the others never reverse.
  p.reversal = r.rule == WanderRule::Forward ? Reversal::TurnChance : Reversal::None;
  p.freeX = r.freeX;
  p.freeY = r.freeY;
  // Every pet's box is even about the middle.
  p.boxTestX = p.boxSetX = r.boxXMax;
  p.clampY = r.clampY;
  p.boxMinY = r.boxYMin;
  p.boxMaxY = r.boxYMax;
  p.arrival = r.arrival;
  p.initialSpeed = r.initialSpeed;
  p.changesSpeed = false;
  p.animFactor = r.swimSpeedFactor;
  p.turnCheck = r.turnCheck;
  p.facing = r.facingFlag ? FacingFlag::AtTurnStart : FacingFlag::None;
  p.turnDelay = r.turnDelay;
  // An empty animation name in the row switches the turn animation off, so rows without one need
  // no extra flag.
  p.playsTurnAnimation = !r.turnAnimation.empty();
  p.rightTurnInclusive = r.rightTurnInclusive;
  p.turnOnlyWhenIdle = r.turnOnlyWhenIdle;
  return p;
}

void PetMotion::Begin(Behaviour& owner, const PetRow& row) {
  owner_ = &owner;
  row_ = &row;
  params_ = SwimParamsOf(row);
  Init(owner, params_);
  turnAnimation = std::string(row.turnAnimation);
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
      // Only x is drawn here. Stinky, for example, lands anywhere from -3 to 3 on the line y =
      // -1.7.
      owner_->GetTransform().SetPosition({Random::Range(r.xMin, r.xMax), r.yMin, 0.0f});
      break;
    // Both leave the transform untouched, so Nostradamus stays at the point where he was created.
    case PetPlacement::Own:
    case PetPlacement::None:
      break;
  }
}

void PetMotion::ChaseStep(Vec2 goal, float chaseSpeed, float dt) {
  isReachTargetSwimTo = false;
  Glide(goal, chaseSpeed, dt);
}

}  // namespace aq
