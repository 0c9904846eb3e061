#include "shell/loading_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "shell/scene_flow.h"

namespace aq {

void LoadingScreen_CS::OnCreate() {
  target_ = Scenes::LoadingTarget();
  if (target_.empty() || !Scenes::Find(target_) || target_ == Scenes::ActiveName()) {
    if (!target_.empty()) LogWarn("Loading screen: nothing to load as '" + target_ + "'; going to the menu");
    target_ = std::string(scenes::kMainMenu);
  }
}

void LoadingScreen_CS::Frame() {
  // Real time, so a scene left paused cannot hold the loader.
  time_ += Time::UnscaledDelta();
  ++frames_;
  // Eased, so the bar slows towards the end as players expect.
  const float t = std::clamp(time_ / kShowSeconds, 0.0f, 1.0f);
  progress_ = 1.0f - (1.0f - t) * (1.0f - t);
  if (Image* f = progressFill.Get()) f->fillAmount = progress_;
  if (Label* l = percentLabel.Get()) l->text = std::to_string(static_cast<int>(std::lround(progress_ * 100.0f))) + "%";
  // The first frame draws before the load: a request made now is carried out after the render.
  if (!requested_ && t >= 1.0f && frames_ >= 2) {
    requested_ = true;
    Scenes::Load(target_);
  }
}

}  // namespace aq
