#pragma once
// The pets' motion: the fish's swim motion (wander, turns, followers, the glide used by chases)
// driven by a pet's roster row, plus its placement at creation. A pet owns one PetMotion and
// calls it under the game's operation names ("DoRoams", ...).
#include "fish/swim_motion.h"
#include "pets/pet_roster.h"

namespace aq {

class PetMotion : public SwimMotion {
 public:
  PetMotion() = default;
  // The swim motion keeps a pointer to params_.
  PetMotion(const PetMotion&) = delete;
  PetMotion& operator=(const PetMotion&) = delete;

  // Binds the helper to its pet and row, sets the initial speed and isReachTargetSwimTo, and
  // places the pet by its row. Called from the creation hook.
  void Begin(Behaviour& owner, const PetRow& row);
  const PetRow& Row() const { return *row_; }

  // Places the pet as its row says (also used again by a class that re-places itself).
  void Place();
  // One wander step of dt seconds.
  void DoRoams(float dt) { DoSwim(dt); }
  // A fresh wander target by the row's rule, clamped into the row's box.
  Vec2 PickWanderTarget() { return ClampToBox(SwimMotion::PickWanderTarget()); }
  // One chase step: glide toward the goal at the chase speed, wandering paused.
  void ChaseStep(Vec2 goal, float chaseSpeed, float dt);

 private:
  Behaviour* owner_ = nullptr;
  const PetRow* row_ = nullptr;
  SwimParams params_;
};

// The swim parameters of a pet's row.
SwimParams SwimParamsOf(const PetRow& row);

}  // namespace aq
