/*
 * Tests its conditions each frame and sets shown_ before activating the popup, so a cue fires once
 * and closing the popup does not bring it back.
 */
#include "tank/dialogue_cue.h"

#include "platform/time.h"
#include "platform/world.h"

namespace aq {

void DialogueCue::Frame() {
  if (shown_ || !popup) return;
  if (Time::SinceLevelLoad() < afterSeconds) return;
  if (!whenTagExists.empty() && !FindWithTag(whenTagExists)) return;
  if (SceneObject* other = notWhileOpen.Get(); other && other->ActiveInHierarchy()) return;
  shown_ = true;
  popup->SetActive(true);
}

}  // namespace aq
