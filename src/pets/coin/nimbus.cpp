#include "pets/coin/nimbus.h"

#include "pets/pet_search.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/money_cs.h"

namespace aq {

void Nimbus_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Nimbus_CS"));
  StinkyStatus = 0;
}

void Nimbus_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  const float y = swim.Position().y;
  // The lowest coin still above it; with none, the last one is followed while it exists.
  if (SceneObject* c = pet_search::LowestWithTag("Money", [y](const SceneObject& o) {
        return o.transform.Position().y > y;
      }))
    seekingCoinObject = c;
  SceneObject* coin = seekingCoinObject.Get();
  if (!coin) {
    StinkyStatus = 0;
    DoRoams();
    return;
  }
  StinkyStatus = 1;
  const auto* money = coin->GetComponent<Money_CS>();
  if (swim.IsTurning() || (money && money->Clicked)) return;
  swim.isReachTargetSwimTo = false;
  isSeekingCoin = true;
  const Vec2 goal{coin->transform.Position().x, y};
  swim.ChaseStep(goal, swim.speed * kFollowFactor, dt);
  swim.CheckForRotation(goal);
  swim.SetSwimSpeed(swim.speed * kFollowAnimFactor);
}

void Nimbus_CS::OnTriggerEnter(Collider& other) {
  SceneObject& o = other.Object();
  if (!o.CompareTag("Money") && !o.CompareTag("Food")) return;
  if (Body* b = o.GetComponent<Body>()) b->AddForce(KnockForce(*b));
  ResetVariable();
}

Vec2 Nimbus_CS::KnockForce(const Body& b) {
  // The knock is the push a body of unit mass gets from it, whatever the piece weighs: our coins
  // and food are light, and the bare force would throw them out of the water, where an unclicked
  // coin is lost.
  return {0.0f, kKnockForce * b.mass};
}

void Nimbus_CS::ResetVariable() {
  seekingCoinObject = nullptr;
  isSeekingCoin = false;
  swim.isReachTargetSwimTo = true;
  StinkyStatus = 0;
}

}  // namespace aq
