/*
 * Renders a string-table key onto the object's Label and shrinks or wraps it to the object's box.
 * Refresh does the whole job: translate, fill in args, pick a line, then fit. Frame calls it when
 * the locale, key or line differs from what was last rendered; RefreshAll does so at once for the
 * live labels. The fitting functions below work on estimated widths, measured at font size 1 and
 * scaled up.
 */
#include "shell/localized_label.h"

#include <algorithm>

#include "platform/locale.h"
#include "platform/world.h"
#include "shell/strings.h"

namespace aq {

void LocalizedLabel::Frame() {
  // A change to args alone is not noticed here; the owner must call Refresh after it.
  if (renderedLocale_ != Locales::Selected() || renderedKey_ != key || renderedLine_ != line) Refresh();
}

void LocalizedLabel::Refresh() {
  // Recorded before the early returns, so an empty key or an absent Label does not cause a new
  // attempt on every frame.
  renderedLocale_ = Locales::Selected();
  renderedKey_ = key;
  renderedLine_ = line;
  if (key.empty()) return;
  auto* label = GetComponent<Label>();
  if (!label) return;
  label->text = FormatText(Tr(key), args);
  if (line >= 0) label->text = std::string(LineOf(label->text, static_cast<size_t>(line)));
  // Taken once, because the fitted size is written back to the label below; reading it again would
  // shrink the text a little more at each refresh.
  if (baseFontSize_ <= 0.0f) baseFontSize_ = label->fontSize;
  label->fontSize = baseFontSize_;
  auto* rt = GetComponent<RectTransform>();
  if (!fitWidth || !rt) return;
  const auto box = rt->CanvasRect();
  FittedText fit = FitText(label->text, baseFontSize_, {box.w, box.h});
  label->text = std::move(fit.text);
  label->fontSize = fit.fontSize;
}

namespace {

// The width of the widest line, in units of the font size.
float WidestLine(std::string_view text) {
  float widest = 0.0f;
  const auto lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  for (size_t n = 0; n < lines; ++n) widest = std::max(widest, EstimateTextWidth(LineOf(text, n), 1.0f));
  return widest;
}

// Scripts written without spaces between words may break between any two characters.
bool BreaksAnywhere(std::string_view text) {
  // As UTF-8 lead bytes these cover U+3000 to U+9FFF, which includes kana and CJK ideographs.
  // Hangul syllables begin at byte EA, so Korean breaks at spaces only.
  for (unsigned char c : text)
    if (c == 0xE3 || c == 0xE4 || c == 0xE5 || c == 0xE6 || c == 0xE7 || c == 0xE8 || c == 0xE9) return true;
  return false;
}

}  // namespace

float FittedFontSize(std::string_view text, float baseSize, float room) {
  const float need = WidestLine(text) * baseSize;
  if (room <= 0.0f || need <= room) return baseSize;
  // With base 40 and room 300, a need of 400 gives 30; a need of 1000 stops at the floor, 20.
  return baseSize * std::max(0.5f, room / need);
}

FittedText FitText(std::string_view text, float baseSize, Vec2 box) {
  const float size = FittedFontSize(text, baseSize, box.x);
  if (size >= kFitFloor * baseSize || text.find('\n') != std::string_view::npos ||
      box.y < 2.0f * kLineHeight * kFitFloor * baseSize)
    return {std::string(text), size};
  // The break that makes the wider of the two lines narrowest.
  const bool anywhere = BreaksAnywhere(text);
  size_t best = std::string_view::npos;
  float bestWidth = 0.0f;
  for (size_t i = 1; i < text.size(); ++i) {
    const bool space = text[i] == ' ';
    // False on UTF-8 continuation bytes, so a break never splits a character.
    const bool boundary = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (!space && !(anywhere && boundary)) continue;
    const float w = std::max(EstimateTextWidth(text.substr(0, i), 1.0f),
                             EstimateTextWidth(text.substr(space ? i + 1 : i), 1.0f));
    // Strictly less, so of equally good breaks the earliest stays.
    if (best == std::string_view::npos || w < bestWidth) {
      best = i;
      bestWidth = w;
    }
  }
  if (best == std::string_view::npos) return {std::string(text), size};
  const bool space = text[best] == ' ';
  std::string wrapped = std::string(text.substr(0, best)) + "\n" + std::string(text.substr(space ? best + 1 : best));
  const float wrappedSize =
      std::min({baseSize, box.x / bestWidth, box.y / (2.0f * kLineHeight)});
  // Two lines must earn a larger font than one; a low box can cancel the gain.
  if (wrappedSize <= size) return {std::string(text), size};
  return {std::move(wrapped), wrappedSize};
}

void LocalizedLabel::SetKey(std::string k) {
  key = std::move(k);
  Refresh();
}

LocalizedLabel& FollowLocale(SceneObject& o, std::string_view key) {
  auto* l = o.AddComponent<LocalizedLabel>();
  l->SetKey(std::string(key));
  return *l;
}

void LocalizedLabel::RefreshAll() {
  for (LocalizedLabel* l : FindAll<LocalizedLabel>()) l->Refresh();
}

}  // namespace aq
