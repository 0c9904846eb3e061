#pragma once
// Decoration of the menu backdrop: a picture that drifts across the canvas with a gentle bob
// and comes back in from the other side. Fish play their swim frames; bubbles rise.
// Nothing else depends on it, and it needs none of the tank's swim motion.
#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/math.h"

namespace aq {

class MenuSwimmer_CS final : public Behaviour {
 public:
  Vec2 velocity{-60.0f, 0.0f};  // canvas units a second
  float bobAmplitude = 10.0f;   // canvas units, across the drift
  float bobPeriod = 3.0f;       // seconds
  float phase = 0.0f;           // seconds into the bob at the start
  const AnimationClip* clip = nullptr;

  void OnCreate() override;
  void Frame() override;

 private:
  Vec2 base_;
  float time_ = 0.0f;
};

}  // namespace aq
