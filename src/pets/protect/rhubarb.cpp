/*
 * Follows the lowest fish along x and keeps a timed list of the fish it has tossed. A step first
 * lifts the fish already in the air, then looks for new touches, and only then moves Rhubarb. In
 * the boss room it neither picks a target nor tosses.
 */
#include "pets/protect/rhubarb.h"

#include <algorithm>

#include "pets/pet_search.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"

namespace aq {

void Rhubarb_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Rhubarb_CS"));
  StinkyStatus = 0;
}

void Rhubarb_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  LiftTossed(dt);
  if (!isInBossRoom) {
    if (SceneObject* f = pet_search::LowestWithTag("Fish")) seekingCoinObject = f;
    TouchCheck();
  }
  // A toss in TouchCheck has just cleared the target through ResetVariable, so Rhubarb wanders for
  // that step and picks a fish again in the next one.
  SceneObject* target = seekingCoinObject.Get();
  if (!target) {
    StinkyStatus = 0;
    DoRoams();
    return;
  }
  StinkyStatus = 1;
  swim.isReachTargetSwimTo = false;
  isSeekingCoin = true;
  const Vec2 goal{target->transform.Position().x, swim.Position().y};
  swim.Glide(goal, swim.speed * 5.0f, dt);
  if (!swim.IsTurning()) swim.CheckForRotation(goal);
  swim.SetSwimSpeed(swim.speed * 8.0f);
  if (swim.DistanceTo(goal) < kArriveRange) ResetVariable();
}

void Rhubarb_CS::TouchCheck() {
  const Vec2 at = swim.Position();
  std::vector<Ref<SceneObject>>& now = touchingNow_;
  now.clear();
  for (SceneObject* f : FindAllWithTag("Fish")) {
    if ((f->transform.Position().xy() - at).Length() >= kTouchRange) continue;
    now.push_back(f);
    // Only a fish that was out of reach in the previous check counts as a new touch. One that
    // stays within 0.3 is not tossed again until it has left and come back.
    const bool already = std::any_of(touching_.begin(), touching_.end(),
                                     [f](const Ref<SceneObject>& r) { return r.Get() == f; });
    if (!already) TossUp(*f);
  }
  touching_.swap(now);
}

void Rhubarb_CS::TossUp(SceneObject& fish) {
  if (isInBossRoom) return;
  if (Animator* a = swim.anim.Get()) a->Play("rhubarb_snap");
  if (AudioSource* s = GetComponent<AudioSource>()) s->Play();
  if (Body* b = fish.GetComponent<Body>()) b->SetVelocity({0.0f, kTossSpeed});
  // A fish tossed again while in the air gets a fresh second. Two entries for it would lift it at
  // twice the speed.
  std::erase_if(tossed_, [&fish](const Toss& t) { return t.fish.Get() == &fish || !t.fish; });
  tossed_.push_back({&fish, kTossSeconds});
  ResetVariable();
}

void Rhubarb_CS::LiftTossed(float dt) {
  for (Toss& t : tossed_) {
    SceneObject* f = t.fish.Get();
    if (!f) continue;  // gone within the second: not touched again
    if (!f->GetComponent<Body>()) {
      Vec3 p = f->transform.Position();
      // The last step is cut to the time left: with 0.01 s to go and a step of 0.02 s the fish
      // rises 0.02, not 0.04, so a full toss adds 2 units.
      p.y += kTossSpeed * std::min(dt, t.left);
      f->transform.SetPosition(p);
    }
    t.left -= dt;
    if (t.left <= 0.0f) StopTheTossUp(*f);
  }
  std::erase_if(tossed_, [](const Toss& t) { return !t.fish || t.left <= 0.0f; });
}

void Rhubarb_CS::StopTheTossUp(SceneObject& fish) {
  if (Body* b = fish.GetComponent<Body>()) b->SetVelocity({0.0f, 0.0f});
}

bool Rhubarb_CS::IsTossing(const SceneObject& fish) const {
  return std::any_of(tossed_.begin(), tossed_.end(),
                     [&fish](const Toss& t) { return t.fish.Get() == &fish && t.left > 0.0f; });
}

void Rhubarb_CS::OnDestroy() {
  for (Toss& t : tossed_)
    if (SceneObject* f = t.fish.Get()) StopTheTossUp(*f);
  tossed_.clear();
}

void Rhubarb_CS::ResetVariable() {
  seekingCoinObject = nullptr;
  isSeekingCoin = false;
  swim.isReachTargetSwimTo = true;
  StinkyStatus = 0;
}

}  // namespace aq
