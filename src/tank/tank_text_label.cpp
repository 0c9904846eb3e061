/*
 * Compares the selected locale with the remembered one each frame and rewrites the label only when
 * they differ.
 */
#include "tank/tank_text_label.h"

#include "platform/locale.h"
#include "platform/ui.h"

namespace aq {

void TankTextLabel::Frame() {
  if (Locales::Selected() != locale_) Refresh();
}

void TankTextLabel::Refresh() {
  // Remembered even when there is no Label, so a missing one does not cause a refresh every frame.
  locale_ = Locales::Selected();
  if (auto* label = GetComponent<Label>()) label->SetText(TankText(text));
}

}  // namespace aq
