#pragma once
// A dialogue popup of a tank: the first time it is shown the whole tank pauses (time scale 0,
// the schedule clock included); closing it resumes and hides it.
#include "platform/behaviour.h"

namespace aq {

class Canvas_Dialogue_CS final : public Behaviour {
 public:
  void OnCreate() override;
  // Bound to the popup's close button.
  void CloseDialogue();
};

}  // namespace aq
