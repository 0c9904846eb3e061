#pragma once
// Keeps a label's text in the selected language: it renders its key when created, when shown
// and in the frame the language changes (so every visible label switches at once).
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace aq {

class LocalizedLabel final : public Behaviour {
 public:
  // String-table key; empty leaves the label's text to its owner.
  std::string key;
  // Values for "{0}", "{1}"... in the text.
  std::vector<std::string> args;
  // Fits the text to the label's box (see FitText) when it would overflow it.
  bool fitWidth = true;
  // Shows only this line (from 0) of a text broken with '\n'; -1 shows it whole. Lines of one
  // text are separate labels so each one centres on its own.
  int line = -1;

  void OnCreate() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  void Frame() override;
  // Re-renders now.
  void Refresh();
  // Changes the key and re-renders.
  void SetKey(std::string k);
  // Re-renders every live localized label (after a language change).
  static void RefreshAll();
  // The size the label was made with, before any fitting.
  float BaseFontSize() const { return baseFontSize_; }

 private:
  std::string renderedLocale_;
  std::string renderedKey_;
  int renderedLine_ = -1;
  float baseFontSize_ = 0.0f;
};

// Shows a key's text on the object's label, fitted to its box (see FitText), following language
// changes.
LocalizedLabel& FollowLocale(SceneObject& o, std::string_view key);

// The font size that keeps every line of text within room: baseSize, or smaller down to half of it.
float FittedFontSize(std::string_view text, float baseSize, float room);

// A text shrinks no further than this share of its size while breaking it in two would serve.
inline constexpr float kFitFloor = 0.8f;
// The height of a line of text in units of its font size.
inline constexpr float kLineHeight = kTextLinePitch;

struct FittedText {
  std::string text;
  float fontSize = 0.0f;
};
// Fits text to a box of w x h: at baseSize when it fits; else smaller down to kFitFloor of it;
// else, where the box is tall enough for two lines, broken in two at the space (or, in scripts
// written without spaces, the character) that balances the lines best; else smaller down to half.
FittedText FitText(std::string_view text, float baseSize, Vec2 box);

}  // namespace aq
