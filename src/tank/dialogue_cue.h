#pragma once
// Shows a lesson popup when its moment comes: after some seconds in the tank, once an object of
// a tag exists (the first coin), and never over another open popup. Popups the alien schedule
// shows do not need one.
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class DialogueCue final : public Behaviour {
 public:
  Ref<SceneObject> popup;
  double afterSeconds = 0;   // scaled seconds since the scene was loaded
  std::string whenTagExists; // empty: no tag to wait for
  Ref<SceneObject> notWhileOpen;

  void Frame() override;
  bool Shown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace aq
