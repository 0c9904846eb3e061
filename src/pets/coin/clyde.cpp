#include "pets/coin/clyde.h"

#include "fish/star_catcher.h"
#include "pets/pet_search.h"
#include "pets/pet_tally.h"
#include "platform/physics.h"
#include "platform/world.h"
#include "tank/money_cs.h"

namespace aq {
namespace {

// Stars belong to the star catcher while one lives in the tank.
bool StarCatcherInTank() { return FindObject<StarCatcher_CS>() != nullptr; }

}  // namespace

void Clyde_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Clyde_CS"));
  StinkyStatus = 0;
  rb = GetComponent<Body>();
}

void Clyde_CS::FixedStep() {
  if (!started_) {
    // Once, at the first step: up for half a second, down for one and a half, every 2 s.
    started_ = true;
    InvokeRepeating("ClydeForceMove", 0.0, kBobPeriod, &Clyde_CS::ClydeForceMove);
    InvokeRepeating("ClydeForceMove2", kSinkAfter, kBobPeriod, &Clyde_CS::ClydeForceMove2);
  }
  const bool leaveStars = StarCatcherInTank();
  SceneObject* coin = pet_search::ClosestWithTag("Money", swim.Position(), [leaveStars](const SceneObject& o) {
    const auto* m = o.GetComponent<Money_CS>();
    return m && !m->Clicked && !(leaveStars && o.name == "money_star(Clone)");
  });
  if (!coin) {
    // The coin it chased was taken or went: back to wandering in this same step.
    if (isSeekingObject) ResetVariable();
    StinkyStatus = 0;
    DoRoams();
    return;
  }
  StinkyStatus = 1;
  seekingObject = coin;
  swim.isReachTargetSwimTo = false;
  isSeekingObject = true;
  swim.speed = kCollectSpeed;
  const Vec2 c = coin->transform.Position().xy();
  swim.ChaseStep(c, kCollectSpeed, Time::FixedDelta());
  auto* money = coin->GetComponent<Money_CS>();
  if (swim.DistanceTo(c) < kReach) pet_tally::Collect(*money);
  if (money->Clicked) {
    ResetVariable();
    DoRoams();
  }
}

void Clyde_CS::OnTriggerEnter(Collider& other) {
  if (!other.Object().CompareTag("Money")) return;
  pet_tally::Collect(other.Object());
  ResetVariable();
}

void Clyde_CS::ClydeForceMove() {
  if (Body* b = rb.Get()) b->SetVelocity({0.0f, kBobSpeed});
}

void Clyde_CS::ClydeForceMove2() {
  if (Body* b = rb.Get()) b->SetVelocity({0.0f, -kBobSpeed});
}

void Clyde_CS::ResetVariable() {
  swim.speed = swim.Row().initialSpeed;
  seekingObject = nullptr;
  isSeekingObject = false;
  swim.isReachTargetSwimTo = true;
}

}  // namespace aq
