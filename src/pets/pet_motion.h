#pragma once
// The common motion of the pets: placement at creation, the wander step ("DoRoams"), the turn
// check and turn routines, and the glide used by chases. A pet owns one PetMotion configured by
// its roster row and calls it under the game's operation names. Built on the fish's glide step.
#include <vector>

#include "pets/pet_roster.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace aq {

class Animator;
class SpriteRenderer;

class PetMotion {
 public:
  // Binds the helper to its pet and row, looks up the animator, sets the initial speed and
  // isReachTargetSwimTo, and places the pet by its row. Called from the creation hook.
  void Begin(Behaviour& owner, const PetRow& row);
  const PetRow& Row() const { return *row_; }

  bool isReachTargetSwimTo = true;  // a new wander target is needed
  Vec2 MoveTarget;
  float speed = 0.3f;
  bool isFacingRight = false;  // only read by rows with a facing flag
  float turnChance = 0.0f;     // forward wander only
  Ref<Animator> anim;
  // While set, no turn check runs (a singing Meryl, a feeding Zorf).
  bool turnHeld = false;
  // Child effects whose animators follow "isTurning" (Amp's charge, Angie's halo, Gumbo's light).
  std::vector<Ref<Animator>> turnFollowers;
  // A child that keeps reading the right way round: it copies the pet's turn when a turn ends.
  Ref<SceneObject> turnUpright;

  // Places the pet as its row says (also used again by a class that re-places itself).
  void Place();
  // One wander step of dt seconds.
  void DoRoams(float dt);
  // A fresh wander target by the row's rule, clamped into the row's box.
  Vec2 PickWanderTarget();
  Vec2 ClampToBox(Vec2 target) const;
  // Starts a turn when the point lies behind the pet.
  void CheckForRotation(Vec2 point);
  Routine WaitAndTurnRight(float seconds);
  Routine WaitAndTurnLeft(float seconds);
  // One chase step: glide toward the goal at the chase speed, wandering paused.
  void ChaseStep(Vec2 goal, float chaseSpeed, float dt);
  void Glide(Vec2 goal, float s, float dt);
  // Glides down to the entry line while above it; true on the step it gets there.
  bool EntryDescent(float dt);
  // "isMoveLeft" from a point: false when it lies to the right, true to the left, kept when level.
  void FaceByMoveLeft(Vec2 point);
  void SetSwimSpeed(float value);
  bool IsTurning() const;
  Vec2 Position() const;
  float DistanceTo(Vec2 p) const;

 private:
  Vec2 ForwardDraw(Vec2 from, bool right) const;
  void BeginTurn(bool right);
  void EndTurn(bool turned);
  bool MayTurn() const;
  Behaviour* owner_ = nullptr;
  const PetRow* row_ = nullptr;
};

}  // namespace aq
