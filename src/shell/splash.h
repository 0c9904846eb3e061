#pragma once
// The studio splash over the menu on launch: fades in, holds, fades out, then removes itself.
// A tap skips to the fade. It plays once per launch (the game manager remembers).
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace aq {

class Splash_CS final : public Behaviour {
 public:
  static constexpr float kFadeIn = 0.25f;
  static constexpr float kHold = 0.9f;
  static constexpr float kFadeOut = 0.35f;
  Ref<Panel> group;  // fades everything under it out at the end
  Ref<Image> logo;   // fades in over the opaque backdrop, so the menu never flashes through

  void OnCreate() override;
  void Frame() override;

 private:
  float time_ = 0.0f;
};

}  // namespace aq
