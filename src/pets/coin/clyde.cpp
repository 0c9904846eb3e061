#include "pets/coin/clyde.h"

#include "platform/physics.h"

namespace aq {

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
  StinkyStatus = 0;
  DoRoams();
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
