#include "shell/localized_label.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/locale.h"
#include "shell/strings.h"

namespace aq {

void LocalizedLabel::Frame() {
  if (renderedLocale_ != Locales::Selected() || renderedKey_ != key) Refresh();
}

void LocalizedLabel::Refresh() {
  renderedLocale_ = Locales::Selected();
  renderedKey_ = key;
  if (key.empty()) return;
  auto* label = GetComponent<Label>();
  if (!label) return;
  label->text = FormatText(Tr(key), args);
  if (baseFontSize_ <= 0.0f) baseFontSize_ = label->fontSize;
  label->fontSize = baseFontSize_;
  auto* rt = GetComponent<RectTransform>();
  if (!fitWidth || !rt) return;
  const float room = rt->CanvasRect().w;
  const float need = EstimateTextWidth(label->text, baseFontSize_);
  if (room > 0.0f && need > room) label->fontSize = baseFontSize_ * std::max(0.5f, room / need);
}

void LocalizedLabel::SetKey(std::string k) {
  key = std::move(k);
  Refresh();
}

void LocalizedLabel::RefreshAll() {
  for (LocalizedLabel* l : FindAll<LocalizedLabel>()) l->Refresh();
}

}  // namespace aq
