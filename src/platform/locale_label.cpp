/*
 * Polls the selected locale every frame instead of being notified, so an unchanged locale costs
 * one string comparison.
 */
#include "platform/locale_label.h"

#include "platform/locale.h"
#include "platform/ui.h"

namespace aq {

void LocaleLabel::Frame() {
  if (Locales::Selected() != locale_) Refresh();
}

void LocaleLabel::Refresh() {
  locale_ = Locales::Selected();
  if (auto* label = GetComponent<Label>(); label && text) label->SetText(text());
}

}  // namespace aq
