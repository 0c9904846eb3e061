/*
 * Plays a timed logo intro driven by one running clock, from which both alphas are computed afresh
 * each frame.
 */
#include "shell/splash.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/time.h"
#include "platform/world.h"
#include "shell/game_manager.h"

namespace aq {

void Splash_CS::OnCreate() {
  GameManager* gm = GameManager::Find();
  // Without a game manager nothing is remembered, so the splash plays.
  if (gm && gm->splashPlayed) {
    Destroy(&Object());
    return;
  }
  if (gm) gm->splashPlayed = true;
}

void Splash_CS::Frame() {
  // Real time: the splash does not care about a paused game.
  time_ += Time::UnscaledDelta();
  if (Input().PressedThisFrame() && time_ < kFadeIn + kHold) time_ = kFadeIn + kHold;
  if (Image* l = logo.Get()) l->color.a = std::clamp(time_ / kFadeIn, 0.0f, 1.0f);
  // Zero until 1.15 s, then 1 at 1.5 s; at 1.325 s the group is half faded.
  const float out = (time_ - kFadeIn - kHold) / kFadeOut;
  if (Panel* p = group.Get()) p->alpha = std::clamp(1.0f - out, 0.0f, 1.0f);
  if (time_ >= kFadeIn + kHold + kFadeOut) Destroy(&Object());
}

}  // namespace aq
