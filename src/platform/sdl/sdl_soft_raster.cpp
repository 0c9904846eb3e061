#include "platform/sdl/sdl_soft_raster.h"

#include <algorithm>
#include <cmath>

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

void SoftRaster::DropSheets() { sheets_.clear(); }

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
  if (!s.pixels && !s.failed) {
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
  touched_ = 0;
  const uint32_t p = 0xFF000000u | Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b);
  for (int y = 0; y < target_->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch);
    std::fill(row, row + target_->w, p);
  }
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

template <bool Indexed>
void SoftRaster::PaintUpright(const DrawItem& it, const SheetView& image, const DrawPiece& p, uint32_t color, float dx,
                              float dy, float dw, float dh) {
  // Upright pieces snap to whole pixels, so the nine parts of a sliced image meet without seams.
  const int X0 = static_cast<int>(std::lround(dx)), Y0 = static_cast<int>(std::lround(dy));
  const int X1 = static_cast<int>(std::lround(dx + dw)), Y1 = static_cast<int>(std::lround(dy + dh));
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
  columns_.resize(static_cast<size_t>(n));
  for (int x = cx0; x < cx1; ++x) {
    int c = std::min(static_cast<int>((static_cast<float>(x - X0) + 0.5f) * kx), sw - 1);
    if (it.mirrorX) c = sw - 1 - c;
    columns_[static_cast<size_t>(x - cx0)] = std::clamp(sx + c, 0, image.w - 1);
  }
  const int* cols = columns_.data();
  for (int y = cy0; y < cy1; ++y) {
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch) + cx0;
    int rr = std::min(static_cast<int>((static_cast<float>(y - Y0) + 0.5f) * ky), sh - 1);
    if (it.mirrorY) rr = sh - 1 - rr;
    const size_t row =
        static_cast<size_t>(std::clamp(sy + rr, 0, image.h - 1)) * static_cast<size_t>(image.w);
    const uint8_t* irow = Indexed ? image.index + row : nullptr;
    const uint32_t* arow = Indexed ? nullptr : image.argb + row;
    const uint32_t* pal = image.palette;
    if (tint.plain) {
      for (int i = 0; i < n; ++i) {
        const uint32_t s = Indexed ? pal[irow[cols[i]]] : arow[cols[i]];
        const uint32_t a = s >> 24;
        if (a == 255) d[i] = s;
        else if (a != 0) d[i] = s + ScaleAll(d[i], 255 - a);
      }
    } else {
      for (int i = 0; i < n; ++i) {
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
