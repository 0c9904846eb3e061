#pragma once
// Text on SDL_ttf: lines split into runs by the face that has each glyph, shaped per script,
// outlined for readability, and kept as textures in a bounded least-recently-used cache.
#include <SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_fonts.h"

namespace aq {

struct TextStyle {
  int pixelSize = 28;
  uint32_t rgb = 0xFFFFFF;  // fill colour; alpha is applied when drawing, so fades need no new texture
  int outline = 0;          // pixels of dark outline behind the fill, 0 for none
  bool bold = false;
};

// A stretch of one line drawn with one face: bytes [begin, end) of the line.
struct TextRun {
  FontFace face = FontFace::Latin;
  size_t begin = 0;
  size_t end = 0;
};

// Splits a line into runs: each code point goes to the primary face when it has the glyph,
// else to the first face that does; combining marks stay with the letter before them.
void SplitRuns(std::string_view line, FontFace primary, std::vector<TextRun>& out);

// Rasterises text (lines split at '\n') into a new ARGB8888 surface; null for empty text or no fonts.
SDL_Surface* RasterText(std::string_view text, const TextStyle& style);

class TextCache {
 public:
  struct Entry {
    std::string text;
    TextStyle style;
    FontFace face = FontFace::Latin;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };

  explicit TextCache(SDL_Renderer* renderer, size_t maxEntries = 256, size_t maxBytes = 32u << 20);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The texture of a text in a style, rasterised only when it is not cached; null for empty text.
  const Entry* Get(std::string_view text, const TextStyle& style);
  // Drops every texture (the renderer lost them, or fonts changed).
  void Clear();

  uint64_t Renders() const { return renders_; }
  uint64_t Hits() const { return hits_; }
  size_t Size() const { return entries_.size(); }
  size_t Bytes() const { return bytes_; }

 private:
  struct KeyView {
    std::string_view text;
    int pixelSize;
    uint32_t rgb;
    int outline;
    bool bold;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(const KeyView& k) const;
  };
  struct Eq {
    using is_transparent = void;
    bool operator()(const KeyView& a, const KeyView& b) const {
      return a.text == b.text && a.pixelSize == b.pixelSize && a.rgb == b.rgb && a.outline == b.outline &&
             a.bold == b.bold;
    }
  };
  using List = std::list<Entry>;
  static KeyView ViewOf(const Entry& e) {
    return {e.text, e.style.pixelSize, e.style.rgb, e.style.outline, e.style.bold};
  }
  void EvictTo(size_t entries, size_t bytes);

  SDL_Renderer* renderer_;
  size_t maxEntries_, maxBytes_;
  List entries_;  // most recently used first
  std::unordered_map<KeyView, List::iterator, Hash, Eq> index_;
  size_t bytes_ = 0;
  uint64_t renders_ = 0, hits_ = 0;
};

}  // namespace aq
