#pragma once
// A small banner at the top of every screen, shown once each time saving stops working (a full
// disk, a save that could only be read): the game plays on from memory and retries later.
#include "platform/behaviour.h"

namespace aq {

class SaveNotice final : public Behaviour {
 public:
  static constexpr float kShowSeconds = 5.0f;  // real seconds: the notice also shows while paused

  // Makes the one notice of the process (it survives scene loads); later calls do nothing.
  static void Ensure();
  bool Showing() const { return left_ > 0.0f; }

  void Frame() override;

 private:
  int seen_ = 0;  // failures already told
  float left_ = 0.0f;
};

}  // namespace aq
