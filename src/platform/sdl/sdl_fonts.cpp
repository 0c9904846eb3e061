/*
 * Chooses a font face for a piece of UTF-8 text and keeps a small cache of open SDL_ttf fonts.
 * Init must succeed first: it records a file path per face in one shared Library, and Get then
 * opens fonts from those paths as they are asked for. PickFace and ScriptOf need no library; they
 * decode the text with NextCodePoint and test each code point against the script ranges below.
 * Fonts stay owned by the cache, so a pointer from Get can be closed by a later Get, Provides or
 * Shutdown.
 */
#include "platform/sdl/sdl_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/assets.h"
#include "platform/log.h"

namespace aq {
namespace {

bool IsThai(uint32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
bool IsKana(uint32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}
bool IsHangul(uint32_t c) {
  return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
bool IsHan(uint32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}
// Ends at FF65 because FF66 starts the half-width kana that IsKana claims.
bool IsCjkPunct(uint32_t c) { return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF65); }

struct Face {
  std::string path;
  std::string boldPath;  // a real bold file; otherwise bold is synthesised
  long index = 0;        // face inside a collection
};

// The first four fields are the cache key; used is the Library clock at the last Get, for
// eviction.
struct OpenFont {
  FontFace face;
  int size;
  int outline;
  bool bold;
  TTF_Font* font;
  uint64_t used;
};

constexpr size_t kMaxOpen = 24;

// ttfStarted and ready are separate because Init can start SDL_ttf and then fail for want of a
// Latin font; a later Init searches again without a second TTF_Init.
struct Library {
  bool ready = false;
  bool ttfStarted = false;
  Face faces[static_cast<int>(FontFace::Count)];
  std::vector<OpenFont> open;
  uint64_t clock = 0;
};
Library& L() {
  // Never destroyed: the fonts stay open for the whole run, and a library torn down at exit would
  // lose them (the leak checker then reports every open font).
  static Library& l = *new Library;
  return l;
}

// The error_code overload does not throw, so a path that cannot be examined is passed over like a
// missing one.
std::string FirstExisting(std::initializer_list<std::string> paths) {
  std::error_code ec;
  for (const auto& p : paths)
    if (!p.empty() && std::filesystem::is_regular_file(p, ec)) return p;
  return {};
}

}  // namespace

// Needs i < s.size(). The lead byte gives the length and top bits, and each following byte adds
// six: E0 B8 81 has length 3 and becomes 0, 0x38, then 0x0E01. A bad or cut-off sequence advances
// i by one byte only, so callers' loops still progress and decoding can resume at the next valid
// lead byte.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto c0 = static_cast<unsigned char>(s[i]);
  int len = c0 < 0x80 ? 1 : (c0 >> 5) == 0x6 ? 2 : (c0 >> 4) == 0xE ? 3 : (c0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = len == 1 ? c0 : len == 2 ? (c0 & 0x1F) : len == 3 ? (c0 & 0x0F) : (c0 & 0x07);
  for (int k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += len;
  return cp;
}

// Beyond accents and Thai vowel and tone marks, this takes in zero-width joiners and variation
// selectors, which also must stay with the preceding letter.
bool IsCombiningMark(uint32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
         (c >= 0x3099 && c <= 0x309A) || (c >= 0x200B && c <= 0x200D) || (c >= 0xFE00 && c <= 0xFE0F);
}

FontFace PickFace(std::string_view s) {
  bool cjk = false;
  for (size_t i = 0; i < s.size();) {
    const uint32_t c = NextCodePoint(s, i);
    // Thai wins at once, while CJK is only noted, since a Thai letter may still follow.
    if (IsThai(c)) return FontFace::Thai;
    cjk = cjk || IsKana(c) || IsHangul(c) || IsHan(c) || IsCjkPunct(c);
  }
  return cjk ? FontFace::Cjk : FontFace::Latin;
}

// Reads the whole text, then ranks the scripts: kana comes before Han, so Japanese mixing both is
// "Hira" and "Hani" means Han without kana or hangul. CJK punctuation alone gives "Latn" here,
// though PickFace picks Cjk for it.
const char* ScriptOf(std::string_view s) {
  bool kana = false, hangul = false, han = false, thai = false;
  for (size_t i = 0; i < s.size();) {
    const uint32_t c = NextCodePoint(s, i);
    thai = thai || IsThai(c);
    kana = kana || IsKana(c);
    hangul = hangul || IsHangul(c);
    han = han || IsHan(c);
  }
  if (thai) return "Thai";
  if (kana) return "Hira";
  if (hangul) return "Hang";
  if (han) return "Hani";
  return "Latn";
}

const char* FaceName(FontFace f) {
  switch (f) {
    case FontFace::Latin:
      return "Latin";
    case FontFace::Thai:
      return "Thai";
    case FontFace::Cjk:
      return "CJK";
    case FontFace::CjkSystem:
      return "CJK (system)";
    default:
      return "?";
  }
}

bool Fonts::Init(const std::string& fontDirArg) {
  Library& l = L();
  if (!l.ttfStarted) {
    if (TTF_Init() != 0) {
      LogError(std::string("fonts: TTF_Init failed: ") + TTF_GetError());
      return false;
    }
    l.ttfStarted = true;
  }
  // Once ready, a different fontDirArg has no effect until Shutdown clears the paths.
  if (l.ready) return true;
  std::string dir = fontDirArg;
  if (dir.empty()) dir = Assets::Dir().empty() ? std::string(AQ_ASSET_DIR) + "/fonts" : Assets::Dir() + "/fonts";
  const std::string build = std::string(AQ_ASSET_DIR) + "/fonts";
  auto in = [](const std::string& d, const char* f) { return d + "/" + f; };
  Face& latin = l.faces[static_cast<int>(FontFace::Latin)];
  latin.path = FirstExisting({in(dir, "DejaVuSans.ttf"), in(build, "DejaVuSans.ttf"),
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/system/fonts/Roboto-Regular.ttf"});
  latin.boldPath =
      FirstExisting({in(dir, "DejaVuSans-Bold.ttf"), in(build, "DejaVuSans-Bold.ttf"),
                     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/system/fonts/Roboto-Bold.ttf"});
  l.faces[static_cast<int>(FontFace::Thai)].path = FirstExisting(
      {in(dir, "NotoSansThai-Regular.ttf"), in(build, "NotoSansThai-Regular.ttf"),
       "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", "/system/fonts/NotoSansThai-Regular.ttf"});
  const std::string system = FirstExisting(
      {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/system/fonts/NotoSansCJK-Regular.ttc"});
  l.faces[static_cast<int>(FontFace::CjkSystem)].path = system;
  Face& cjk = l.faces[static_cast<int>(FontFace::Cjk)];
  cjk.path = FirstExisting({in(dir, "NotoSansCJK-Subset.otf"), in(build, "NotoSansCJK-Subset.otf")});
  if (cjk.path.empty()) {
    cjk.path = system;  // no subset in this build: the full collection does the job, just slower to open
    if (!system.empty()) LogWarn("fonts: no CJK subset in " + dir + ", using " + system);
  }
  // Only Latin is required; any other face may stay without a path, and Get returns null for it.
  if (latin.path.empty()) {
    LogError("fonts: no Latin font found (looked in " + dir + " and the system fonts)");
    return false;
  }
  l.ready = true;
  return true;
}

// Fonts must be closed before TTF_Quit, and every pointer handed out by Get is invalid afterwards.
void Fonts::Shutdown() {
  Library& l = L();
  for (auto& f : l.open) TTF_CloseFont(f.font);
  l.open.clear();
  for (auto& f : l.faces) f = Face{};
  l.ready = false;
  if (l.ttfStarted) TTF_Quit();
  l.ttfStarted = false;
}

bool Fonts::Ready() { return L().ready; }
const std::string& Fonts::Path(FontFace f) { return L().faces[static_cast<int>(f)].path; }
size_t Fonts::OpenCount() { return L().open.size(); }

TTF_Font* Fonts::Get(FontFace face, int size, int outline, bool bold) {
  Library& l = L();
  if (!l.ready || face >= FontFace::Count) return nullptr;
  size = std::max(size, 1);
  ++l.clock;
  for (auto& f : l.open)
    if (f.face == face && f.size == size && f.outline == outline && f.bold == bold) {
      f.used = l.clock;
      return f.font;
    }
  const Face& src = l.faces[static_cast<int>(face)];
  if (src.path.empty()) return nullptr;
  // Faces without a bold file, such as Thai and CJK, open the regular file and get SDL_ttf's bold
  // style instead.
  const bool realBold = bold && !src.boldPath.empty();
  const std::string& path = realBold ? src.boldPath : src.path;
  TTF_Font* font = TTF_OpenFontIndex(path.c_str(), size, src.index);
  if (!font) {
    LogError("fonts: cannot open " + path + ": " + TTF_GetError());
    return nullptr;
  }
  if (bold && !realBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // Evicting only after the new font has opened means a failed open costs no cached font. With 24
  // open, the one with the lowest clock stamp goes, and the count returns to 24.
  if (l.open.size() >= kMaxOpen) {
    auto oldest = std::min_element(l.open.begin(), l.open.end(),
                                   [](const OpenFont& a, const OpenFont& b) { return a.used < b.used; });
    TTF_CloseFont(oldest->font);
    l.open.erase(oldest);
  }
  l.open.push_back({face, size, outline, bold, font, l.clock});
  return font;
}

// The probe font is an ordinary cache entry, so this call can take a slot and close another font.
bool Fonts::Provides(FontFace f, uint32_t cp) {
  TTF_Font* font = Get(f, 16, 0, false);
  return font && TTF_GlyphIsProvided32(font, cp);
}

}  // namespace aq
