#pragma once
// Shows an animation on a UI image. Animators draw on a sprite renderer; on a UI object that
// renderer is kept disabled and this copies its current frame to the object's Image after the
// animation step. A frame without a sprite hides the image (blinking flashes).
#include "platform/behaviour.h"

namespace aq {

class UiSpriteFollower final : public Behaviour {
 public:
  void LateFrame() override;
  // Copies the current frame now (after a Play outside the frame loop).
  void Sync();
};

}  // namespace aq
