#pragma once
// The swim motion every creature shares: hold a wander target near itself, glide toward it at
// the current speed, take a new one on arrival, and turn (a short pending turn, then mirrored)
// when the target lies behind; child animators may follow the turn. The pets' motion is a thin
// layer over it (pets/pet_motion.h). Also the three fish motions built on the glide: the entry
// descent, the sinking corpse and the fade-out. A creature owns one SwimMotion configured by its
// row of the swim table and calls it under the game's operation names (DoSwim, ...).
#include <string>
#include <vector>

#include "fish/swim_table.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace aq {

class Animator;
class SpriteRenderer;

class SwimMotion {
 public:
  // Binds the helper to its creature (whose member it is) and a table row; looks up the
  // animator and renderer on the creature's object. Called from the creation hook.
  void Init(Behaviour& owner, const SwimParams& row);
  const SwimParams& Row() const { return *row_; }

  // Wander state.
  bool isReachTargetSwimTo = true;  // needs a new wander target
  Vec2 MoveTarget;
  float speed = 0.3f;
  bool isFacingRight = false;
  float turnChance = 0.0f;
  Ref<Animator> anim;
  Ref<SpriteRenderer> renderer;
  // Played when a turn starts, for rows that play a turn animation.
  std::string turnAnimation;
  // While set, no turn check runs (a singing Meryl, a feeding Zorf).
  bool turnHeld = false;
  // Child effects whose animators follow "isTurning" (Amp's charge, Angie's halo, Gumbo's light).
  std::vector<Ref<Animator>> turnFollowers;
  // A child that keeps reading the right way round: it copies the creature's turn when a turn ends.
  Ref<SceneObject> turnUpright;

  // One glide: from p toward g at speed s for dt seconds, landing on g when within reach.
  static Vec2 GlideStep(Vec2 p, Vec2 g, float s, float dt);
  // Glides the creature's object toward a goal.
  void Glide(Vec2 goal, float s, float dt);
  Vec2 Position() const;
  float DistanceTo(Vec2 p) const;

  // One wander step: pick a target if needed, glide, check the turn and the arrival.
  void DoSwim(float dt);
  // A fresh wander target by the row's rule (not yet clamped).
  Vec2 PickWanderTarget();
  Vec2 ClampToBox(Vec2 target) const;
  // Starts a turn when the point lies behind the creature.
  void CheckForRotation(Vec2 point);
  // "isMoveLeft" from a point: false when it lies to the right, true to the left, kept when level.
  void FaceByMoveLeft(Vec2 point);
  Routine WaitAndTurnRight(float seconds);
  Routine WaitAndTurnLeft(float seconds);
  // Starts the repeating "ChangeSpeed": at once, then every 5 or 6 seconds (drawn once).
  void BeginChangeSpeed();
  void ChangeSpeed();
  void SetSwimSpeed(float value);  // the "_swimSpeed" animation parameter
  bool IsTurning() const;

  // A fish above the entry line glides down to it. True when it glided and is now on or
  // below the line (some classes turn idle then).
  bool EntryDescent(float dt);
  // Sink, then fade: down at 0.5 units/s to the corpse floor, then fade and go 1 s later.
  void SinkThenFade(float dt);
  // Fade while sinking: fade and removal start on the first dead step while it keeps sinking.
  void FadeWhileSinking(float dt, float drop, float sinkSpeed, double removeAfter);
  // Starts the fade-out once; later requests change nothing until CancelFadeOut.
  void StartFadeOut(float fadeSpeed);
  Routine FadeOutMaterial(float fadeSpeed);
  // For revival: stops the fade and the timed removal, back to full opacity.
  void CancelFadeOut();
  bool FadeStarted() const { return fadeStarted_; }

 private:
  Vec2 ForwardDraw(Vec2 from, bool right, float lo, float hi) const;
  void BeginTurn(bool right);
  void EndTurn(bool turned);
  bool MayTurn() const;
  Behaviour* owner_ = nullptr;  // the creature this helper is a member of
  const SwimParams* row_ = nullptr;
  bool fadeStarted_ = false;
  RoutineId fadeRoutine_;
};

}  // namespace aq
