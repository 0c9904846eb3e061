#include "shell/egg_shards.h"

#include "platform/physics.h"
#include "platform/world.h"

namespace aq {

void EggShards_CS::OnCreate() { rb = GetComponent<Body>(); }

void EggShards_CS::FixedStep() {
  // Steps since the first one: the push begins once 2.9 s have passed since it.
  if (steps_++ < kStepsBeforeBurst) return;
  if (Body* b = rb.Get()) b->AddForce(force);
  if (!pushed_) {
    pushed_ = true;
    Destroy(&Object(), kRemoveAfter);
  }
}

}  // namespace aq
