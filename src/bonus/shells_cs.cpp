/*
 * Moves one falling shell through its states, each passed once. A tap sets Clicked, after which
 * Frame moves the shell a step per call until it is near the label and Count reports its value. A
 * floor hit before the tap starts a fade and a timed destroy instead, and a later tap has to call
 * both off before the flight begins.
 */
#include "bonus/shells_cs.h"

#include "bonus/scene_manager_bonus_round.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/fade_out.h"

namespace aq {

void Shells_CS::OnCreate() {
  sceneManager_BonusRound = FindObject<SceneManager_BonusRound>();
  if (SceneManager_BonusRound* c = sceneManager_BonusRound.Get()) Ground_gameObject = c->groundObject;
  Clicked = false;
  Collected = false;
}

void Shells_CS::Tap() {
  const SceneManager_BonusRound* c = sceneManager_BonusRound.Get();
  if (Clicked || !c || !c->AcceptsTaps()) return;
  Clicked = true;
  if (grounded_) {
    // Caught on the floor: it is the player's now, so it neither vanishes nor goes mid-flight.
    StopRoutine(fade_);
    CancelDestroy(&Object());
    // The fade may already have lowered the alpha, and stopping it does not bring that back.
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->materialColor.a = 1.0f;
  }
}

void Shells_CS::Frame() {
  if (Clicked && !Collected) Fly();
}

void Shells_CS::Fly() {
  if (!flying_) {
    flying_ = true;
    // With the body still simulated, the fall would work against the positions set below.
    if (auto* body = GetComponent<Body>()) body->SetSimulated(false);
    if (auto* a = GetComponent<AudioSource>(); a && a->clip) a->Play();
  }
  SceneManager_BonusRound* c = sceneManager_BonusRound.Get();
  Vec2 target;
  if (!c || !c->ShellTextWorldPoint(target)) return;
  const Vec2 p = Object().transform.Position().xy();
  // From 1.0 away the gap shrinks to 0.82, then 0.67, and falls under 0.05 on the 16th frame.
  const Vec2 q = p + (target - p) * kFlightFraction;
  Object().transform.SetPosition({q.x, q.y, 0.0f});
  if (Vec2::Distance(q, target) < kArriveDistance) Count();
}

void Shells_CS::Count() {
  // Both Fly and an outside caller may get here, so the flag keeps the value from being added
  // twice.
  if (Collected) return;
  Collected = true;
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
  if (SceneManager_BonusRound* c = sceneManager_BonusRound.Get()) c->UpdateShell(ShellValue);
  Destroy(&Object(), kCountedLife);
}

void Shells_CS::OnCollisionEnter(Collision& collision) {
  if (grounded_ || Clicked || !collision.other || collision.other->name != "Ground") return;
  grounded_ = true;
  fade_ = StartRoutine(FadeOutMaterial(GetComponent<SpriteRenderer>(), kFloorFade));
  Destroy(&Object(), kFloorLife);
}

}  // namespace aq
