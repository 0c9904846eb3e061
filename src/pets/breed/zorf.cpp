#include "pets/breed/zorf.h"

#include "platform/render.h"

namespace aq {

void Zorf_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Zorf_CS"));
  FishStatus = 0;
  FoodDropTimer = kDropInterval;
  FedPoint = GetTransform().Find("FedPoint");
}

void Zorf_CS::FixedStep() {
  const Animator* a = swim.anim.Get();
  swim.turnHeld = a && a->GetBool("isFed");
  DoRoams();
}

}  // namespace aq
