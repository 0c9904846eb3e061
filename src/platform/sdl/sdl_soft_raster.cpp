#include "platform/sdl/sdl_soft_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/assets.h"
#include "platform/log.h"

namespace aq {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

uint32_t Byte(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// x / 255 rounded, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Every channel of a packed pixel times f / 255.
inline uint32_t ScaleAll(uint32_t p, uint32_t f) {
  uint32_t rb = (p & 0x00FF00FFu) * f + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((p >> 8) & 0x00FF00FFu) * f + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// A premultiplied source over the destination.
inline uint32_t Over(uint32_t src, uint32_t dst) {
  const uint32_t a = src >> 24;
  if (a == 255) return src;
  return src + ScaleAll(dst, 255 - a);
}

// The colour an item multiplies its picture by: straight RGBA bytes turned into the factors a
// premultiplied pixel takes (colour channels carry the alpha too).
struct Tint {
  uint32_t r = 255, g = 255, b = 255, a = 255;
  bool plain = true;  // white and opaque: the picture as it is
  explicit Tint(uint32_t rgba) {
    const uint32_t cr = rgba >> 24, cg = (rgba >> 16) & 255, cb = (rgba >> 8) & 255;
    a = rgba & 255;
    r = Div255(cr * a);
    g = Div255(cg * a);
    b = Div255(cb * a);
    plain = rgba == kWhite;
  }
  uint32_t Apply(uint32_t p) const {
    if (plain) return p;
    const uint32_t pa = p >> 24, pr = (p >> 16) & 255, pg = (p >> 8) & 255, pb = p & 255;
    return Div255(pa * a) << 24 | Div255(pr * r) << 16 | Div255(pg * g) << 8 | Div255(pb * b);
  }
};

}  // namespace

SoftRaster::SoftRaster(SDL_Surface* target) : target_(target) {}

SoftRaster::~SoftRaster() = default;

void SoftRaster::DropSheets() {
  sheets_.clear();
  coverage_.clear();
  scaled_.clear();
  scaledBytes_ = 0;
}

size_t SoftRaster::SheetsLoaded() const {
  size_t n = 0;
  for (const Sheet& s : sheets_) n += s.pixels && s.pixels->Bytes() > 0 ? 1 : 0;
  return n;
}

size_t SoftRaster::SheetBytes() const {
  size_t n = 0;
  for (const Sheet& s : sheets_) n += s.pixels ? s.pixels->Bytes() : 0;
  return n;
}

SheetPixels* SoftRaster::SheetOf(int sheet) {
  const auto& all = Assets::Sheets();
  if (sheet < 0 || sheet >= static_cast<int>(all.size())) return nullptr;
  if (sheets_.size() < all.size()) sheets_.resize(all.size());
  Sheet& s = sheets_[static_cast<size_t>(sheet)];
  // Sheets are read on first use, so a frame only pays for what it shows.
  if (!s.pixels && !s.failed && !all[static_cast<size_t>(sheet)].broken) {  // broken: told at load
    auto pixels = all[static_cast<size_t>(sheet)].texture
                      ? std::make_unique<SheetPixels>(all[static_cast<size_t>(sheet)].texture)
                      : std::make_unique<SheetPixels>(all[static_cast<size_t>(sheet)].imagePath);
    std::string error;
    if (pixels->Open(error)) {
      s.pixels = std::move(pixels);
    } else {
      s.failed = true;
      LogError("renderer: " + error);
    }
  }
  return s.pixels.get();
}

void SoftRaster::Clear(const Color& c) {
  Begin();
  const uint32_t p = 0xFF000000u | Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b);
  for (int y = 0; y < target_->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch);
    std::fill(row, row + target_->w, p);
  }
}

bool SoftRaster::Covers(const DrawItem& it) {
  if (it.kind != DrawKind::Quad || it.sheet < 0 || it.rotation != 0.0f || Byte(it.color.a) != 255) return false;
  const float left = it.pos.x - it.pivot.x * it.size.x, top = it.pos.y - (1.0f - it.pivot.y) * it.size.y;
  if (left > 0.0f || top > 0.0f || left + it.size.x < static_cast<float>(target_->w) ||
      top + it.size.y < static_cast<float>(target_->h))
    return false;
  SheetPixels* sheet = SheetOf(it.sheet);
  const SheetView image = sheet ? sheet->View() : SheetView{};
  if (!image.Ok()) return false;
  const int sw = std::max(1, static_cast<int>(std::lround(it.src.w))), sh = std::max(1, static_cast<int>(std::lround(it.src.h)));
  return CoverageOf(it.sheet, image, static_cast<int>(std::lround(it.src.x)), static_cast<int>(std::lround(it.src.y)), sw, sh)
      .opaque;
}

const SoftRaster::Coverage& SoftRaster::CoverageOf(int sheet, const SheetView& image, int x, int y, int w, int h) {
  const RectKey key{sheet, x, y, w, h};
  auto it = coverage_.find(key);
  if (it != coverage_.end()) return it->second;
  Coverage c;
  c.rows.resize(static_cast<size_t>(h));
  for (int r = 0; r < h; ++r) {
    int first = w, last = 0;
    for (int col = 0; col < w; ++col) {
      const uint32_t a = image.At(x + col, y + r) >> 24;
      if (a != 255) c.opaque = false;
      if (a == 0) continue;
      first = std::min(first, col);
      last = col + 1;
    }
    c.rows[static_cast<size_t>(r)] = {static_cast<uint16_t>(std::min(first, 65535)), static_cast<uint16_t>(std::min(last, 65535))};
  }
  return coverage_.emplace(key, std::move(c)).first->second;
}

void SoftRaster::Paint(const DrawItem& it) {
  if (it.size.x <= 0.0f || it.size.y <= 0.0f || it.kind == DrawKind::Text) return;
  SheetView image;
  if (it.sheet >= 0) {
    SheetPixels* sheet = SheetOf(it.sheet);
    if (sheet) image = sheet->View();
    if (!image.Ok()) return;  // a sheet that failed to load draws nothing, not a white box
  }
  const uint32_t color = Byte(it.color.r) << 24 | Byte(it.color.g) << 16 | Byte(it.color.b) << 8 | Byte(it.color.a);
  if ((color & 255) == 0) return;
  if (it.kind != DrawKind::Sliced) {
    PaintPiece(it, image, {it.src.x, it.src.y, it.src.w, it.src.h, 0, it.size.x, 0, it.size.y}, color);
    return;
  }
  DrawPiece pieces[9];
  SlicePieces(it, it.src, pieces);
  for (const DrawPiece& p : pieces) PaintPiece(it, image, p, color);
}

// A piece (x0..x1, y0..y1 pixels from the item's bottom-left) is mirrored about the item's pivot
// first, then turned about it, as the other painters do.
void SoftRaster::PaintPiece(const DrawItem& it, const SheetView& image, const DrawPiece& p, uint32_t color) {
  const bool solid = !image.Ok();
  if (p.x1 <= p.x0 || p.y1 <= p.y0 || (!solid && (p.sw <= 0 || p.sh <= 0))) return;
  const float px = it.pivot.x * it.size.x, py = it.pivot.y * it.size.y;
  const float l = it.mirrorX ? px - p.x1 : p.x0 - px, r = it.mirrorX ? px - p.x0 : p.x1 - px;
  const float b = it.mirrorY ? py - p.y1 : p.y0 - py, t = it.mirrorY ? py - p.y0 : p.y1 - py;
  const float dx = it.pos.x + l, dy = it.pos.y - t, dw = r - l, dh = t - b;
  if (it.rotation != 0.0f) return PaintTurned(it, image, p, color, dx, dy, dw, dh);
  if (image.index) return PaintUpright<true>(it, image, p, color, dx, dy, dw, dh);
  PaintUpright<false>(it, image, p, color, dx, dy, dw, dh);
}

namespace {
// Source column (or row) of destination pixel i of n across a source span of sw pixels.
inline int SourceIndex(int i, int n, int sw, bool mirror) {
  const float k = static_cast<float>(sw) / static_cast<float>(n);
  const int c = std::min(static_cast<int>((static_cast<float>(i) + 0.5f) * k), sw - 1);
  return mirror ? sw - 1 - c : c;
}
constexpr int kScaledMaxSide = 640;
constexpr size_t kScaledMaxBytes = size_t{12} << 20;  // about what a busy tank shows at once at 1280 x 720
// Pictures grow with the screen: a bigger target holds as many of them, or every frame would
// resample what the last one dropped.
}  // namespace

size_t SoftRaster::ScaledBudget() const {
  const double area = target_ ? static_cast<double>(target_->w) * static_cast<double>(target_->h) : 0.0;
  return static_cast<size_t>(static_cast<double>(kScaledMaxBytes) * std::max(1.0, area / (1280.0 * 720.0)));
}

const SoftRaster::Scaled& SoftRaster::ScaledOf(const ScaledKey& k, const SheetView& image) {
  auto found = scaled_.find(k);
  if (found != scaled_.end()) {
    found->second.lastFrame = frame_;
    return found->second;
  }
  Scaled sc;
  sc.w = k.dw;
  sc.h = k.dh;
  sc.lastFrame = frame_;
  sc.rowStart.reserve(static_cast<size_t>(k.dh) + 1);
  std::vector<int> cols(static_cast<size_t>(k.dw));
  std::vector<uint32_t> line(static_cast<size_t>(k.dw));
  for (int i = 0; i < k.dw; ++i) cols[static_cast<size_t>(i)] = k.x + SourceIndex(i, k.dw, k.w, k.mirror & 1);
  for (int r = 0; r < k.dh; ++r) {
    sc.rowStart.push_back(static_cast<uint32_t>(sc.runs.size()));
    const int sr = k.y + SourceIndex(r, k.dh, k.h, (k.mirror & 2) != 0);
    for (int i = 0; i < k.dw; ++i) line[static_cast<size_t>(i)] = image.At(cols[static_cast<size_t>(i)], sr);
    for (int i = 0; i < k.dw;) {
      const uint32_t a = line[static_cast<size_t>(i)] >> 24;
      int j = i + 1;
      if (a == 0) {
        while (j < k.dw && (line[static_cast<size_t>(j)] >> 24) == 0) ++j;
      } else {
        const bool opaque = a == 255;
        while (j < k.dw && (line[static_cast<size_t>(j)] >> 24) != 0 && ((line[static_cast<size_t>(j)] >> 24) == 255) == opaque)
          ++j;
        sc.runs.push_back({static_cast<uint32_t>(sc.pixels.size()), static_cast<uint16_t>(i), static_cast<uint16_t>(j - i), opaque});
        sc.pixels.insert(sc.pixels.end(), line.begin() + i, line.begin() + j);
      }
      i = j;
    }
  }
  sc.rowStart.push_back(static_cast<uint32_t>(sc.runs.size()));
  sc.pixels.shrink_to_fit();
  sc.runs.shrink_to_fit();
  scaledBytes_ += sc.pixels.size() * sizeof(uint32_t) + sc.runs.size() * sizeof(Run);
  const Scaled& made = scaled_.emplace(k, std::move(sc)).first->second;
  if (const size_t budget = ScaledBudget(); scaledBytes_ > budget) {
    // The pictures longest off screen make room, down to three quarters of the budget; what this
    // frame and the last one show stays. Dropping every picture not shown last frame would throw
    // away the rest of each creature's animation and resample it all again at once.
    stale_.clear();
    for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
      if (it->second.lastFrame + 1 < frame_) stale_.push_back(it);
    std::sort(stale_.begin(), stale_.end(), [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
    for (auto it : stale_) {
      if (scaledBytes_ <= budget / 4 * 3) break;
      scaledBytes_ -= it->second.pixels.size() * sizeof(uint32_t) + it->second.runs.size() * sizeof(Run);
      scaled_.erase(it);
    }
  }
  return made;
}

template <bool Indexed>
void SoftRaster::PaintUpright(const DrawItem& it, const SheetView& image, const DrawPiece& p, uint32_t color, float dx,
                              float dy, float dw, float dh) {
  // Upright pieces snap to whole pixels, so the nine parts of a sliced image meet without seams.
  // A whole quad keeps its rounded size wherever it stands, so a creature gliding across the
  // screen is one resampled picture, not two that differ by a pixel.
  const int X0 = static_cast<int>(std::lround(dx)), Y0 = static_cast<int>(std::lround(dy));
  const bool whole = it.kind != DrawKind::Sliced;
  const int X1 = whole ? X0 + static_cast<int>(std::lround(dw)) : static_cast<int>(std::lround(dx + dw));
  const int Y1 = whole ? Y0 + static_cast<int>(std::lround(dh)) : static_cast<int>(std::lround(dy + dh));
  if (X1 <= X0 || Y1 <= Y0) return;
  const int cx0 = std::max(X0, 0), cx1 = std::min(X1, target_->w);
  const int cy0 = std::max(Y0, 0), cy1 = std::min(Y1, target_->h);
  if (cx1 <= cx0 || cy1 <= cy0) return;
  const Tint tint(color);
  const int n = cx1 - cx0;
  touched_ += static_cast<uint64_t>(n) * static_cast<uint64_t>(cy1 - cy0);
  if (!image.Ok()) {
    const uint32_t s = tint.Apply(kWhite);
    for (int y = cy0; y < cy1; ++y) {
      auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch) + cx0;
      for (int i = 0; i < n; ++i) d[i] = Over(s, d[i]);
    }
    return;
  }
  // The whole source pixels of the piece, sampled at each destination pixel's centre, as offsets
  // into the picture held.
  const int sx = static_cast<int>(std::lround(p.sx)), sy = static_cast<int>(std::lround(p.sy));
  const int sw = std::max(1, static_cast<int>(std::lround(p.sw))),
            sh = std::max(1, static_cast<int>(std::lround(p.sh)));
  const float kx = static_cast<float>(sw) / static_cast<float>(X1 - X0);
  const float ky = static_cast<float>(sh) / static_cast<float>(Y1 - Y0);
  if (tint.plain && sx >= 0 && sy >= 0 && sx + sw <= image.w && sy + sh <= image.h && X1 - X0 <= kScaledMaxSide &&
      Y1 - Y0 <= kScaledMaxSide) {
    const ScaledKey key{it.sheet, sx, sy, sw, sh, X1 - X0, Y1 - Y0, (it.mirrorX ? 1 : 0) | (it.mirrorY ? 2 : 0)};
    const Scaled& sc = ScaledOf(key, image);
    const int lo = cx0 - X0, hi = cx1 - X0;
    for (int y = cy0; y < cy1; ++y) {
      auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch) + X0;
      const int r = y - Y0;
      for (uint32_t k = sc.rowStart[static_cast<size_t>(r)]; k < sc.rowStart[static_cast<size_t>(r) + 1]; ++k) {
        const Run& run = sc.runs[k];
        const int a = std::max<int>(run.x, lo), b = std::min<int>(run.x + run.n, hi);
        if (a >= b) continue;
        const uint32_t* src = sc.pixels.data() + run.at + (a - run.x);
        if (run.opaque) {
          std::memcpy(d + a, src, static_cast<size_t>(b - a) * sizeof(uint32_t));
        } else {
          for (int i = 0; i < b - a; ++i) d[a + i] = src[i] + ScaleAll(d[a + i], 255 - (src[i] >> 24));
        }
      }
    }
    return;
  }
  columns_.resize(static_cast<size_t>(n));
  for (int x = cx0; x < cx1; ++x) {
    int c = std::min(static_cast<int>((static_cast<float>(x - X0) + 0.5f) * kx), sw - 1);
    if (it.mirrorX) c = sw - 1 - c;
    columns_[static_cast<size_t>(x - cx0)] = std::clamp(sx + c, 0, image.w - 1);
  }
  const int* cols = columns_.data();
  // Only the columns between a row's first and last visible pixel are looked at; an opaque
  // picture is copied, and a row that samples the same source row as the one above is that row.
  const Coverage& cover = CoverageOf(it.sheet, image, sx, sy, sw, sh);
  const bool inside = sx >= 0 && sy >= 0 && sx + sw <= image.w && sy + sh <= image.h;
  const bool copy = cover.opaque && tint.plain && inside;
  int lastRow = -1;
  const uint32_t* lastLine = nullptr;
  for (int y = cy0; y < cy1; ++y) {
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch) + cx0;
    int rr = std::min(static_cast<int>((static_cast<float>(y - Y0) + 0.5f) * ky), sh - 1);
    if (it.mirrorY) rr = sh - 1 - rr;
    const size_t row =
        static_cast<size_t>(std::clamp(sy + rr, 0, image.h - 1)) * static_cast<size_t>(image.w);
    const uint8_t* irow = Indexed ? image.index + row : nullptr;
    const uint32_t* arow = Indexed ? nullptr : image.argb + row;
    const uint32_t* pal = image.palette;
    if (copy) {
      if (rr == lastRow) {
        std::memcpy(d, lastLine, static_cast<size_t>(n) * sizeof(uint32_t));
      } else {
        for (int i = 0; i < n; ++i) d[i] = Indexed ? pal[irow[cols[i]]] : arow[cols[i]];
      }
      lastRow = rr;
      lastLine = d;
      continue;
    }
    int i0 = 0, i1 = n;
    if (inside) {
      const auto [c0, c1] = cover.rows[static_cast<size_t>(rr)];
      if (c0 >= c1) continue;  // a clear row
      const int lo = sx + c0, hi = sx + c1;
      if (it.mirrorX) {
        i0 = static_cast<int>(std::partition_point(cols, cols + n, [hi](int v) { return v >= hi; }) - cols);
        i1 = static_cast<int>(std::partition_point(cols, cols + n, [lo](int v) { return v >= lo; }) - cols);
      } else {
        i0 = static_cast<int>(std::partition_point(cols, cols + n, [lo](int v) { return v < lo; }) - cols);
        i1 = static_cast<int>(std::partition_point(cols, cols + n, [hi](int v) { return v < hi; }) - cols);
      }
    }
    if (tint.plain) {
      for (int i = i0; i < i1; ++i) {
        const uint32_t s = Indexed ? pal[irow[cols[i]]] : arow[cols[i]];
        const uint32_t a = s >> 24;
        if (a == 255) d[i] = s;
        else if (a != 0) d[i] = s + ScaleAll(d[i], 255 - a);
      }
    } else {
      for (int i = i0; i < i1; ++i) {
        const uint32_t s = Indexed ? pal[irow[cols[i]]] : arow[cols[i]];
        if ((s >> 24) != 0) d[i] = Over(tint.Apply(s), d[i]);
      }
    }
  }
}

void SoftRaster::PaintTurned(const DrawItem& it, const SheetView& image, const DrawPiece& p, uint32_t color, float dx,
                             float dy, float dw, float dh) {
  if (dw <= 0.0f || dh <= 0.0f) return;
  // Our angles run counter-clockwise on screen; screen y runs down.
  const float rad = it.rotation * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
  const Vec2 c = it.pos;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (float x : {dx, dx + dw})
    for (float y : {dy, dy + dh}) {
      const float ex = x - c.x, ey = y - c.y;
      const float rx = c.x + ex * cs + ey * sn, ry = c.y - ex * sn + ey * cs;
      minX = std::min(minX, rx);
      maxX = std::max(maxX, rx);
      minY = std::min(minY, ry);
      maxY = std::max(maxY, ry);
    }
  const int cx0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int cx1 = std::min(target_->w, static_cast<int>(std::ceil(maxX)));
  const int cy0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int cy1 = std::min(target_->h, static_cast<int>(std::ceil(maxY)));
  if (cx1 <= cx0 || cy1 <= cy0) return;
  const int sx = static_cast<int>(std::lround(p.sx)), sy = static_cast<int>(std::lround(p.sy));
  const int sw = std::max(1, static_cast<int>(std::lround(p.sw))),
            sh = std::max(1, static_cast<int>(std::lround(p.sh)));
  const Tint tint(color);
  for (int y = cy0; y < cy1; ++y) {
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch);
    const float ey = static_cast<float>(y) + 0.5f - c.y;
    for (int x = cx0; x < cx1; ++x) {
      const float ex = static_cast<float>(x) + 0.5f - c.x;
      // Back to the upright piece, then to its fraction across.
      const float u = (c.x + ex * cs - ey * sn - dx) / dw, v = (c.y + ex * sn + ey * cs - dy) / dh;
      if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) continue;
      ++touched_;
      uint32_t s = kWhite;
      if (image.Ok()) {
        int col = std::min(static_cast<int>(u * static_cast<float>(sw)), sw - 1);
        int row = std::min(static_cast<int>(v * static_cast<float>(sh)), sh - 1);
        if (it.mirrorX) col = sw - 1 - col;
        if (it.mirrorY) row = sh - 1 - row;
        s = image.At(sx + col, sy + row);
        if ((s >> 24) == 0) continue;
      }
      d[x] = Over(tint.Apply(s), d[x]);
    }
  }
}

}  // namespace aq
