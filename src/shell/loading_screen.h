#pragma once
// The loading screen's controller: shows a progress bar for a moment (at least one frame is
// drawn), then loads the scene the loader was asked for. Without a target it goes to the menu.
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace aq {

class LoadingScreen_CS final : public Behaviour {
 public:
  static constexpr float kShowSeconds = 0.45f;
  Ref<Image> progressFill;
  Ref<Label> percentLabel;

  void OnCreate() override;
  void Frame() override;
  float Progress() const { return progress_; }

 private:
  std::string target_;
  float time_ = 0.0f;
  float progress_ = 0.0f;
  int frames_ = 0;
  bool requested_ = false;
};

}  // namespace aq
