/*
 * Maps language codes to positions in the locale list through one fixed table, whose order the
 * button arrays share. Start-up applies the stored code; a button press stores a code, selects its
 * locale, re-renders the labels and moves the mark. Frame compares marked_ with the selected
 * locale, so a change made elsewhere also moves the mark.
 */
#include "shell/language_selector.h"

#include "platform/locale.h"
#include "platform/prefs.h"
#include "shell/localized_label.h"
#include "shell/pref_keys.h"

namespace aq {
namespace {

constexpr std::array<LanguageEntry, 6> kLanguages = {{
    {"en", 0, "English"},
    {"ja", 1, "日本語"},
    {"ko", 2, "한국어"},
    {"th", 3, "ไทย"},
    {"vi", 4, "Tiếng Việt"},
    {"es", 5, "Español"},
}};

}  // namespace

std::span<const LanguageEntry> LanguageTable() { return kLanguages; }

const LanguageEntry* FindLanguage(std::string_view code) {
  for (const LanguageEntry& l : kLanguages)
    if (l.code == code) return &l;
  return nullptr;
}

void ApplyStoredLocale() {
  if (Locales::Pinned() || !Prefs::HasKey(keys::kSelectedLocale)) return;
  const LanguageEntry* l = FindLanguage(Prefs::GetString(keys::kSelectedLocale));
  const auto& available = Locales::Available();
  // An unknown code falls back to position 0, which is English.
  const int pos = l ? l->localePosition : 0;
  if (pos >= 0 && pos < static_cast<int>(available.size())) Locales::Select(available[pos]);
}

void LanguageSelector_CS::LanguageSelector(std::string_view code) {
  const LanguageEntry* l = FindLanguage(code);
  if (!l) return;
  // Checked before anything is written: a position past the end of the list leaves both the stored
  // code and the selection untouched.
  const auto& available = Locales::Available();
  if (l->localePosition >= static_cast<int>(available.size())) return;
  Prefs::SetString(keys::kSelectedLocale, l->code);
  Locales::Select(available[l->localePosition]);
  LocalizedLabel::RefreshAll();
  MarkSelected();
}

void LanguageSelector_CS::Frame() {
  if (marked_ != Locales::Selected()) MarkSelected();
}

void LanguageSelector_CS::MarkSelected() {
  const std::string& selected = Locales::Selected();
  marked_ = {};
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const bool on = kLanguages[i].code == selected;
    // Points into the static table, so the view stays valid when the selected locale's string
    // changes.
    if (on) marked_ = kLanguages[i].code;
    if (Image* img = buttonImages[i].Get()) img->SetSprite(on ? "ui_button_pressed" : "ui_button");
    if (SceneObject* c = checkMarks[i].Get()) c->SetActive(on);
  }
}

}  // namespace aq
