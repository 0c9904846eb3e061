#pragma once
// UI texts by key in the six languages. Lookups use the selected locale and fall back to
// English, then to the key itself, so a missing entry shows up as readable text.
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace aq {

using StringEntry = std::pair<std::string_view, std::string_view>;
using StringTable = std::span<const StringEntry>;

// The table of a locale code ("en", "ja", "ko", "th", "vi", "es"); empty for any other code.
StringTable StringsFor(std::string_view code);
StringTable StringsEn();
StringTable StringsJa();
StringTable StringsKo();
StringTable StringsTh();
StringTable StringsVi();
StringTable StringsEs();

// The text of a key in the selected locale.
std::string Tr(std::string_view key);
// The text of a key in a given locale.
std::string TrIn(std::string_view code, std::string_view key);
// Replaces "{0}", "{1}"... with the arguments.
std::string FormatText(std::string_view pattern, std::span<const std::string> args);
// Line n (from 0) of a text broken with '\n'; empty past its last line.
std::string_view LineOf(std::string_view text, size_t n);
// The most lines a key's text has in any locale, so a box can make room for every language.
size_t MostLines(std::string_view key);

// A UTF-8 text cut to at most maxCodePoints with "…" when longer; malformed bytes become U+FFFD,
// so stored text of any origin can be shown.
std::string ClipText(std::string_view utf8, size_t maxCodePoints);
// The first maxCodePoints code points, cut on a code-point boundary (no ellipsis).
std::string TakeCodePoints(std::string_view utf8, size_t maxCodePoints);

// A rough width of a single line in the menu fonts (bold), in the units of fontSize; used to
// shrink a caption that would overflow its box. Wide scripts count 1 em, Latin about 0.65, Thai 0.62.
float EstimateTextWidth(std::string_view utf8, float fontSize);

}  // namespace aq
