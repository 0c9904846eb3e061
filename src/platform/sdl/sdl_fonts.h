#pragma once
// Font faces by script, opened on demand per pixel size, outline and weight.
#include <cstdint>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace aq {

enum class FontFace : uint8_t {
  Latin,      // DejaVu Sans: Latin, Vietnamese, digits, punctuation
  Thai,       // Noto Sans Thai (Thai letters only)
  Cjk,        // our Noto Sans CJK subset: kana, common kanji and hangul, the string tables
  CjkSystem,  // the system's full CJK collection, for text a player types beyond the subset
  Count,
};

// The face a label starts from, by the code points it holds: any Thai letter picks Thai, any
// kana, kanji or hangul picks CJK, anything else Latin.
FontFace PickFace(std::string_view utf8);
// The four-letter HarfBuzz script of a piece of text ("Thai", "Hira", "Hang", "Hani", "Latn").
const char* ScriptOf(std::string_view utf8);
const char* FaceName(FontFace f);

// Decodes one code point at i (advancing i); malformed bytes read as U+FFFD.
uint32_t NextCodePoint(std::string_view s, size_t& i);
// Marks that belong to the letter before them, whatever font that letter took.
bool IsCombiningMark(uint32_t cp);

class Fonts {
 public:
  // Starts SDL_ttf and finds the font files: fontDir first (default: the build's asset fonts),
  // then the installed packages. Safe to call again; false when not even a Latin face exists.
  static bool Init(const std::string& fontDir = "");
  static void Shutdown();
  static bool Ready();
  // Path of a face's file, empty when it has none on this machine.
  static const std::string& Path(FontFace f);
  // A font at a pixel size; outline > 0 gives the glyph outlines that pixel thickness.
  // Owned by the library (least recently used ones are closed); null when the face is missing.
  static TTF_Font* Get(FontFace f, int pixelSize, int outline, bool bold);
  // The face provides a glyph for cp (probed at a small size).
  static bool Provides(FontFace f, uint32_t cp);
  static size_t OpenCount();
};

}  // namespace aq
