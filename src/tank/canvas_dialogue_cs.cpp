#include "tank/canvas_dialogue_cs.h"

#include "platform/time.h"

namespace aq {

// The creation hook runs when the popup first becomes active, before the next physics step.
void Canvas_Dialogue_CS::OnCreate() { Time::SetScale(0.0f); }

void Canvas_Dialogue_CS::CloseDialogue() {
  Time::SetScale(1.0f);
  Object().SetActive(false);
}

}  // namespace aq
