#include "platform/sdl/sdl_text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/log.h"
#include "platform/ui.h"

namespace aq {
namespace {

constexpr FontFace kFallbacks[] = {FontFace::Latin, FontFace::Thai, FontFace::Cjk, FontFace::CjkSystem};

FontFace FaceFor(uint32_t cp, FontFace primary) {
  if (Fonts::Provides(primary, cp)) return primary;
  for (FontFace f : kFallbacks)
    if (f != primary && Fonts::Provides(f, cp)) return f;
  return primary;  // nobody has it: let the primary draw its missing-glyph box
}

void PrepareFont(TTF_Font* font, std::string_view text) {
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
  // Shaping needs the script: Thai marks stack and Vietnamese tone marks sit on their vowels.
  TTF_SetFontScriptName(font, ScriptOf(text));
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
#else
  (void)font;
  (void)text;
#endif
}

// Straight-alpha "over" of src onto dst at (x, y); both ARGB8888.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  SDL_Surface* s = src;
  if (src->format->format != SDL_PIXELFORMAT_ARGB8888) s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst->w, x + s->w), y1 = std::min(dst->h, y + s->h);
  for (int py = y0; py < y1; ++py) {
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + py * dst->pitch);
    const auto* p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + (py - y) * s->pitch);
    for (int px = x0; px < x1; ++px) {
      const uint32_t sp = p[px - x];
      const uint32_t sa = sp >> 24;
      if (sa == 0) continue;
      const uint32_t dp = d[px];
      const uint32_t da = dp >> 24;
      if (sa == 255 || da == 0) {
        d[px] = sp;
        continue;
      }
      // out = s + d (1 - sa), colours weighted by their alphas, then un-weighted.
      const uint32_t dw = da * (255 - sa) / 255;
      const uint32_t oa = sa + dw;
      auto ch = [&](int shift) {
        const uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
        return ((sc * sa + dc * dw) / oa) << shift;
      };
      d[px] = (oa << 24) | ch(16) | ch(8) | ch(0);
    }
  }
  if (s != src) SDL_FreeSurface(s);
}

struct RunMetrics {
  TextRun run;
  TTF_Font* fill = nullptr;
  int w = 0;
  int ascent = 0;
};

struct LineMetrics {
  size_t firstRun = 0, runCount = 0;
  size_t begin = 0;  // byte offset of the line in the text
  int w = 0, ascent = 0, descent = 0;
};

}  // namespace

void SplitRuns(std::string_view line, FontFace primary, std::vector<TextRun>& out) {
  out.clear();
  for (size_t i = 0; i < line.size();) {
    const size_t start = i;
    const uint32_t cp = NextCodePoint(line, i);
    const FontFace f = (!out.empty() && IsCombiningMark(cp)) ? out.back().face : FaceFor(cp, primary);
    if (!out.empty() && out.back().face == f && out.back().end == start) {
      out.back().end = i;
    } else {
      out.push_back({f, start, i});
    }
  }
}

namespace {

// Vietnamese letters with a dot below, and the combining dot itself: the marks that hang lowest.
bool HangsBelow(uint32_t cp) {
  if (cp == 0x0323) return true;
  constexpr uint32_t kDotted[] = {0x1EA0, 0x1EAC, 0x1EB6, 0x1EB8, 0x1EC6, 0x1ECA, 0x1ECC,
                                  0x1ED8, 0x1EE2, 0x1EE4, 0x1EF0, 0x1EF4};
  for (uint32_t upper : kDotted)
    if (cp == upper || cp == upper + 1) return true;
  return false;
}

// The rasteriser cuts every glyph at the face's height: is the bottom row of this text inked?
bool CutAtBottom(TTF_Font* font, const std::string& text) {
  if (!font) return false;
  PrepareFont(font, text);
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return false;
  bool cut = false;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888 && s->h > 0) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + (s->h - 1) * s->pitch);
    for (int x = 0; x < s->w && !cut; ++x) cut = (row[x] >> 24) >= 128;
  }
  SDL_FreeSurface(s);
  return cut;
}

// At some sizes a dot below reaches under the face's descent and loses its lower half: such a
// text takes the nearest smaller size (a pixel or two) that keeps the dots whole.
int WholeDotsSize(std::string_view text, const TextStyle& style, FontFace primary) {
  std::string dotted;
  FontFace face = primary;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const uint32_t cp = NextCodePoint(text, i);
    if (!HangsBelow(cp)) continue;
    if (dotted.empty()) face = FaceFor(cp, primary);
    dotted.append(text.substr(start, i - start));
  }
  if (dotted.empty()) return style.pixelSize;
  const int o = std::max(0, style.outline);
  for (int size = style.pixelSize; size > std::max(6, style.pixelSize - 3); --size) {
    if (!CutAtBottom(Fonts::Get(face, size, 0, style.bold), dotted) &&
        (o == 0 || !CutAtBottom(Fonts::Get(face, size, o, style.bold), dotted)))
      return size;
  }
  return style.pixelSize;  // none of them keeps it whole: the size asked for
}

}  // namespace

SDL_Surface* RasterText(std::string_view text, const TextStyle& asked) {
  if (text.empty() || !Fonts::Ready()) return nullptr;
  TextStyle style = asked;
  style.pixelSize = WholeDotsSize(text, asked, PickFace(text));
  const FontFace primary = PickFace(text);
  const int o = std::max(0, style.outline);
  std::vector<RunMetrics> runs;
  std::vector<LineMetrics> lines;
  std::vector<TextRun> split;
  std::string piece;
  for (size_t start = 0; start <= text.size();) {
    size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    const std::string_view line = text.substr(start, nl - start);
    LineMetrics lm;
    lm.begin = start;
    lm.firstRun = runs.size();
    SplitRuns(line, primary, split);
    for (const TextRun& r : split) {
      RunMetrics m;
      m.run = r;
      m.fill = Fonts::Get(r.face, style.pixelSize, 0, style.bold);
      if (!m.fill) continue;
      piece.assign(line.substr(r.begin, r.end - r.begin));
      PrepareFont(m.fill, piece);
      int h = 0;
      TTF_SizeUTF8(m.fill, piece.c_str(), &m.w, &h);
      m.ascent = TTF_FontAscent(m.fill);
      lm.w += m.w;
      lm.ascent = std::max(lm.ascent, m.ascent);
      // The rasteriser's own height, which can be a row more than ascent and descent.
      lm.descent = std::max({lm.descent, -TTF_FontDescent(m.fill), TTF_FontHeight(m.fill) - m.ascent});
      runs.push_back(m);
    }
    lm.runCount = runs.size() - lm.firstRun;
    if (lm.runCount == 0) {
      // An empty line still takes the primary face's height.
      if (TTF_Font* f = Fonts::Get(primary, style.pixelSize, 0, style.bold)) {
        lm.ascent = TTF_FontAscent(f);
        lm.descent = -TTF_FontDescent(f);
      }
    }
    lines.push_back(lm);
    start = nl + 1;
  }
  // Lines stand one pitch apart, as the layout reckons them, however tall a face's own metrics
  // (the CJK and Thai faces' would push a second line out of its box).
  const int pitch = static_cast<int>(std::lround(kTextLinePitch * asked.pixelSize));
  auto advance = [pitch](const LineMetrics& l) { return std::min(l.ascent + l.descent, pitch); };
  int w = 0, h = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    w = std::max(w, lines[i].w);
    h += i + 1 < lines.size() ? advance(lines[i]) : lines[i].ascent + lines[i].descent;
  }
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w + 2 * o, h + 2 * o, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  const SDL_Color fill{static_cast<Uint8>(style.rgb >> 16), static_cast<Uint8>(style.rgb >> 8),
                       static_cast<Uint8>(style.rgb), 255};
  const SDL_Color dark{12, 18, 30, 255};
  // Outlines of every run first, then the fills, so a run's outline never covers its neighbour.
  for (int pass = o > 0 ? 0 : 1; pass < 2; ++pass) {
    int top = 0;
    for (const auto& l : lines) {
      int pen = 0;
      const std::string_view line = text.substr(l.begin);
      for (size_t k = l.firstRun; k < l.firstRun + l.runCount; ++k) {
        const RunMetrics& m = runs[k];
        piece.assign(line.substr(m.run.begin, m.run.end - m.run.begin));
        TTF_Font* font = pass == 0 ? Fonts::Get(m.run.face, style.pixelSize, o, style.bold) : m.fill;
        if (font) {
          PrepareFont(font, piece);
          if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, piece.c_str(), pass == 0 ? dark : fill)) {
            const int y = top + l.ascent - m.ascent;
            BlendOver(out, s, pass == 0 ? pen : pen + o, pass == 0 ? y : y + o);
            SDL_FreeSurface(s);
          }
        }
        pen += m.w;
      }
      top += advance(l);
    }
  }
  return out;
}

size_t TextCache::Hash::operator()(const KeyView& k) const {
  size_t h = std::hash<std::string_view>{}(k.text);
  const uint64_t style = (static_cast<uint64_t>(k.pixelSize) << 40) ^ (static_cast<uint64_t>(k.rgb) << 8) ^
                         (static_cast<uint64_t>(k.outline) << 1) ^ (k.bold ? 1u : 0u);
  return h ^ (std::hash<uint64_t>{}(style) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

TextCache::TextCache(SDL_Renderer* r, size_t maxEntries, size_t maxBytes)
    : renderer_(r), maxEntries_(std::max<size_t>(maxEntries, 1)), maxBytes_(maxBytes) {}

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
  index_.clear();
  for (auto& e : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  bytes_ = 0;
}

void TextCache::EvictTo(size_t entries, size_t bytes) {
  while (!entries_.empty() && (entries_.size() > entries || bytes_ > bytes)) {
    Entry& e = entries_.back();
    index_.erase(ViewOf(e));
    bytes_ -= static_cast<size_t>(e.w) * e.h * 4;
    if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.pop_back();
  }
}

const TextCache::Entry* TextCache::Get(std::string_view text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  const KeyView key{text, style.pixelSize, style.rgb, style.outline, style.bold};
  if (auto it = index_.find(key); it != index_.end()) {
    ++hits_;
    entries_.splice(entries_.begin(), entries_, it->second);
    return &*it->second;
  }
  ++renders_;
  Entry e;
  e.text = std::string(text);
  e.style = style;
  e.face = PickFace(text);
  if (SDL_Surface* s = RasterText(text, style)) {
    e.w = s->w;
    e.h = s->h;
    e.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  }
  // Failures are cached too (with no texture), so a bad string is not retried every frame.
  const size_t cost = static_cast<size_t>(e.w) * e.h * 4;
  EvictTo(maxEntries_ - 1, maxBytes_ > cost ? maxBytes_ - cost : 0);
  entries_.push_front(std::move(e));
  bytes_ += cost;
  index_.emplace(ViewOf(entries_.front()), entries_.begin());
  return &entries_.front();
}

}  // namespace aq
