#pragma once
// A fish that only swims to and fro across the water for looks, bobbing a little.
#include "platform/behaviour.h"

namespace aq {

class DecorFish final : public Behaviour {
 public:
  float speed = 0.5f;      // units a second
  float halfWidth = 4.6f;  // turns this far from the middle
  float bob = 0.08f;
  float phase = 0.0f;

  void OnCreate() override;
  void Frame() override;

 private:
  float baseY_ = 0.0f;
  float time_ = 0.0f;
};

}  // namespace aq
