#pragma once
// The player's shot: a short-lived object the food spawner places at the finger. It does nothing
// by itself; on touching an alien it pushes it a little away from the shot (floor dwellers stay
// put) and sends it fleeing for a second. The damage is the alien's own contact hook.
#include "platform/behaviour.h"

namespace aq {

class Laser_CS final : public Behaviour {
 public:
  static constexpr float kPush = 0.1f;
  // A shot above the alien pushes it down only while the shot is above this line, and a shot
  // below pushes it up only while the shot is below the other, so no push leaves the water.
  static constexpr float kPushDownAbove = -1.53f;
  static constexpr float kPushUpBelow = 0.53f;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace aq
