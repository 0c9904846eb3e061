/*
 * Finds UI texts by key and measures, splits and cuts UTF-8 text for display. Tr passes the
 * selected locale to TrIn, which searches that locale's table, then the English one. The cutting
 * and measuring functions all step through text with SequenceLength, so they agree on where a
 * character starts and count a malformed byte as one character.
 */
#include "shell/strings.h"

#include <algorithm>

#include "platform/locale.h"

namespace aq {
namespace {

// Linear scan where the first match wins. A missing key and an empty text both come back empty, so
// TrIn falls back for either.
std::string_view Lookup(StringTable t, std::string_view key) {
  for (const StringEntry& e : t)
    if (e.first == key) return e.second;
  return {};
}

// Length of the valid UTF-8 sequence at s[i], or 0 when it is malformed.
size_t SequenceLength(std::string_view s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  size_t len = 0;
  uint32_t cp = 0;
  if (c < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms.
  if (c >= 0xC2 && c <= 0xDF) len = 2, cp = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF) len = 3, cp = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4) len = 4, cp = c & 0x07;
  else return 0;
  // A sequence cut off by the end of the text counts as malformed, which also keeps the loop below
  // inside the view.
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not text.
  if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return len;
}

}  // namespace

StringTable StringsFor(std::string_view code) {
  if (code == "en") return StringsEn();
  if (code == "ja") return StringsJa();
  if (code == "ko") return StringsKo();
  if (code == "th") return StringsTh();
  if (code == "vi") return StringsVi();
  if (code == "es") return StringsEs();
  return {};
}

std::string TrIn(std::string_view code, std::string_view key) {
  std::string_view v = Lookup(StringsFor(code), key);
  if (v.empty()) v = Lookup(StringsEn(), key);
  if (v.empty()) v = key;
  return std::string(v);
}

std::string Tr(std::string_view key) { return TrIn(Locales::Selected(), key); }

std::string FormatText(std::string_view pattern, std::span<const std::string> args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
        pattern[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(pattern[i + 1] - '0');
      // An index without an argument stays in the output as written: "{0}/{1}" with only "3" gives
      // "3/{1}". Inserted arguments are not scanned again, so braces inside them are harmless.
      if (n < args.size()) {
        out += args[n];
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

std::string_view LineOf(std::string_view text, size_t n) {
  size_t from = 0;
  for (; n > 0; --n) {
    const size_t nl = text.find('\n', from);
    if (nl == std::string_view::npos) return {};
    from = nl + 1;
  }
  // On the last line find returns npos, and substr clamps the huge count to the end of the text.
  return text.substr(from, text.find('\n', from) - from);
}

size_t MostLines(std::string_view key) {
  size_t most = 1;
  for (const std::string& code : Locales::Available()) {
    // Goes through TrIn so that a locale lacking the key is measured by its fallback text.
    const std::string t = TrIn(code, key);
    most = std::max<size_t>(most, 1 + static_cast<size_t>(std::count(t.begin(), t.end(), '\n')));
  }
  return most;
}

std::string TakeCodePoints(std::string_view s, size_t max) {
  std::string out;
  size_t n = 0;
  for (size_t i = 0; i < s.size() && n < max; ++n) {
    const size_t len = SequenceLength(s, i);
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(s, i, len);
      i += len;
    }
  }
  return out;
}

float EstimateTextWidth(std::string_view s, float fontSize) {
  float em = 0.0f;
  for (size_t i = 0; i < s.size();) {
    const size_t len = std::max<size_t>(1, SequenceLength(s, i));
    uint32_t cp = static_cast<unsigned char>(s[i]);
    if (len > 1) {
      // Strips the length bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three
      // and 0x07 for four.
      cp &= 0xFF >> (len + 1);
      for (size_t k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    i += len;
    const bool combining = (cp >= 0x300 && cp <= 0x36F) || cp == 0xE31 || (cp >= 0xE34 && cp <= 0xE3A) ||
                           (cp >= 0xE47 && cp <= 0xE4E);
    // Combining marks sit on the letter before them and add no width.
    if (combining) continue;
    if (cp == ' ') em += 0.35f;
    else if (cp == 'W' || cp == 'M') em += 1.05f;  // the widest letters, a whole em and more in bold
    else if (cp == 'w' || cp == 'm') em += 0.95f;
    else if (cp < 0x80) em += (cp >= 'a' && cp <= 'z') ? 0.68f : 0.78f;
    else if (cp >= 0xE00 && cp <= 0xE7F) em += 0.62f;  // Thai: near 0.55 em in its face, counted a little wide
    else if (cp >= 0x1100 && !(cp >= 0x1E00 && cp <= 0x1EFF) && !(cp >= 0x2000 && cp <= 0x206F)) em += 1.0f;
    else em += 0.72f;
  }
  return em * fontSize;
}

std::string ClipText(std::string_view s, size_t max) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++n) i += std::max<size_t>(1, SequenceLength(s, i));
  // Even a text that fits is copied through TakeCodePoints, which replaces its malformed bytes.
  if (n <= max) return TakeCodePoints(s, max);
  // The ellipsis takes one of the places: "abcdef" with max 4 becomes "abc…".
  return TakeCodePoints(s, max > 0 ? max - 1 : 0) + "\xE2\x80\xA6";
}

}  // namespace aq
