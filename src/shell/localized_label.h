#pragma once
// Keeps a label's text in the selected language: it renders its key when created, when shown
// and in the frame the language changes (so every visible label switches at once).
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ui.h"

namespace aq {

class LocalizedLabel final : public Behaviour {
 public:
  // String-table key; empty leaves the label's text to its owner.
  std::string key;
  // Values for "{0}", "{1}"... in the text.
  std::vector<std::string> args;
  // Shrinks the font (down to half) when the text would overflow the label's box.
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

 private:
  std::string renderedLocale_;
  std::string renderedKey_;
  int renderedLine_ = -1;
  float baseFontSize_ = 0.0f;
};

// Shows a key's text on the object's label as it stands (lines broken by hand, no shrinking),
// following language changes.
LocalizedLabel& FollowLocale(SceneObject& o, std::string_view key);

// The font size that keeps a line of text within room: baseSize, or smaller down to half of it.
float FittedFontSize(std::string_view text, float baseSize, float room);

}  // namespace aq
