#include "shell/localized_label.h"

#include <algorithm>

#include "platform/locale.h"
#include "platform/world.h"
#include "shell/strings.h"

namespace aq {

void LocalizedLabel::Frame() {
  if (renderedLocale_ != Locales::Selected() || renderedKey_ != key || renderedLine_ != line) Refresh();
}

void LocalizedLabel::Refresh() {
  renderedLocale_ = Locales::Selected();
  renderedKey_ = key;
  renderedLine_ = line;
  if (key.empty()) return;
  auto* label = GetComponent<Label>();
  if (!label) return;
  label->text = FormatText(Tr(key), args);
  if (line >= 0) label->text = std::string(LineOf(label->text, static_cast<size_t>(line)));
  if (baseFontSize_ <= 0.0f) baseFontSize_ = label->fontSize;
  label->fontSize = baseFontSize_;
  auto* rt = GetComponent<RectTransform>();
  if (!fitWidth || !rt) return;
  label->fontSize = FittedFontSize(label->text, baseFontSize_, rt->CanvasRect().w);
}

float FittedFontSize(std::string_view text, float baseSize, float room) {
  const float need = EstimateTextWidth(text, baseSize);
  if (room <= 0.0f || need <= room) return baseSize;
  return baseSize * std::max(0.5f, room / need);
}

void LocalizedLabel::SetKey(std::string k) {
  key = std::move(k);
  Refresh();
}

LocalizedLabel& FollowLocale(SceneObject& o, std::string_view key) {
  auto* l = o.AddComponent<LocalizedLabel>();
  l->fitWidth = false;
  l->SetKey(std::string(key));
  return *l;
}

void LocalizedLabel::RefreshAll() {
  for (LocalizedLabel* l : FindAll<LocalizedLabel>()) l->Refresh();
}

}  // namespace aq
