#pragma once
// The language buttons: store the chosen code and make it the selected locale.
#include <array>
#include <span>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace aq {

struct LanguageEntry {
  std::string_view code;      // stored under "selected-locale"
  int localePosition;         // position in the locale list
  std::string_view ownName;   // the language's name in itself, shown on its button
};

// en 0, ja 1, ko 2, th 3, vi 4, es 5.
std::span<const LanguageEntry> LanguageTable();
// Null when the code is not in the table.
const LanguageEntry* FindLanguage(std::string_view code);
// Start-up: selects the stored code, or English when the stored code is unknown. A missing key
// leaves the current selection as it is.
void ApplyStoredLocale();

class LanguageSelector_CS final : public Behaviour {
 public:
  // Button backgrounds in table order, so the chosen language can be marked.
  std::array<Ref<Image>, 6> buttonImages;
  std::array<Ref<SceneObject>, 6> checkMarks;

  void OnCreate() override { MarkSelected(); }
  void Frame() override;
  // A language button: a code of the table is stored and selected; any other does nothing.
  void LanguageSelector(std::string_view LanguageCode);
  void MarkSelected();

 private:
  std::string_view marked_;
};

}  // namespace aq
