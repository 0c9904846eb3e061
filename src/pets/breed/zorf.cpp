/*
 * Drops food on a timer in two stages: the step that starts the animation also starts a routine,
 * which releases the piece half a second later. The isFed flag spans the two and keeps the pet
 * from turning in between.
 */
#include "pets/breed/zorf.h"

#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"

namespace aq {

void Zorf_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Zorf_CS"));
  FishStatus = 0;
  FoodDropTimer = kDropInterval;
  FedPoint = GetTransform().Find("FedPoint");
}

void Zorf_CS::FixedStep() {
  FoodDropTimer -= Time::FixedDelta();
  FedFood();
  const Animator* a = swim.anim.Get();
  swim.turnHeld = a && a->GetBool("isFed");
  DoRoams();
}

void Zorf_CS::FedFood() {
  Animator* a = swim.anim.Get();
  // A pending turn holds the drop back; the clock waits with it.
  if (FoodDropTimer > 0.0f || swim.IsTurning()) return;
  if (a) {
    a->Play("zorf_fed");
    a->SetBool("isFed", true);
  }
  StartRoutine(FoodOut(kDropDelay));
  // Restarted now, not after the drop, so the 0.5 s delay does not stretch the 3 s cycle.
  FoodDropTimer = kDropInterval;
}

Routine Zorf_CS::FoodOut(float seconds) {
  co_await Wait(seconds);
  if (FoodIIPrefab) {
    const SceneObject* point = FedPoint.Get();
    const Vec3 at = point ? point->transform.Position() : GetTransform().Position();
    SceneObject* food = Instantiate(*FoodIIPrefab, at);
    food->SetTag(kFoodTag);
    // Out the way Zorf faces: left unturned, right once turned.
    if (Body* b = food->GetComponent<Body>()) b->AddForce({GetTransform().Turned() ? kPush : -kPush, 0.0f});
  }
  // Outside the prefab test, so turning is freed even when nothing was dropped.
  if (Animator* a = swim.anim.Get()) a->SetBool("isFed", false);
}

}  // namespace aq
