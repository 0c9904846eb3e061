#pragma once
// Our own painter for the software target: quads and 9-slice quads of a DrawList written
// straight into a 32-bit ARGB surface. SDL's software renderer makes each scaled, blended copy
// through temporary surfaces, and holds every sheet as 32-bit pixels; this samples the sheet
// (kept small and premultiplied, see SheetPixels) once per pixel, skips clear pixels, copies
// opaque ones and blends the rest. Upright quads take a fast path; turned ones are mapped back to
// the sheet pixel by pixel. Nearest sampling, as the software renderer.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"
#include "platform/sdl/sdl_sheet_pixels.h"

namespace aq {

class SoftRaster {
 public:
  // Paints into target, which must stay alive and be ARGB8888.
  explicit SoftRaster(SDL_Surface* target);
  ~SoftRaster();
  SoftRaster(const SoftRaster&) = delete;
  SoftRaster& operator=(const SoftRaster&) = delete;

  // Fills the whole target with an opaque colour.
  void Clear(const Color& c);
  // Starts a frame without clearing, for one whose first item covers the target (see Covers).
  void Begin() {
    touched_ = 0;
    ++frame_;
  }
  // The item paints every pixel of the target opaque: an upright, untinted quad over all of it
  // whose picture has no see-through pixel.
  bool Covers(const DrawItem& it);
  // Paints one quad or sliced quad (text items are not this painter's).
  void Paint(const DrawItem& it);
  // Forgets the decoded sheets; they load again on next use.
  void DropSheets();
  size_t SheetsLoaded() const;
  // Bytes of sheet pixels held.
  size_t SheetBytes() const;
  // Bytes held by pictures resampled to the sizes they are painted at, and what they may hold
  // before the ones longest off screen are dropped.
  size_t ScaledBytes() const { return scaledBytes_; }
  size_t ScaledBudget() const;
  // Pixels written by Paint since the last Clear, for measuring overdraw.
  uint64_t PixelsTouched() const { return touched_; }

 private:
  struct Sheet {
    std::unique_ptr<SheetPixels> pixels;
    bool failed = false;
  };
  SheetPixels* SheetOf(int sheet);
  void PaintPiece(const DrawItem& it, const SheetView& image, const DrawPiece& p, uint32_t color);
  template <bool Indexed>
  void PaintUpright(const DrawItem& it, const SheetView& image, const DrawPiece& p, uint32_t color, float dx, float dy,
                    float dw, float dh);
  void PaintTurned(const DrawItem& it, const SheetView& image, const DrawPiece& p, uint32_t color, float dx, float dy,
                   float dw, float dh);

  SDL_Surface* target_;
  std::vector<Sheet> sheets_;
  // Where a picture (a sheet rectangle) has pixels that show: per row, the first and one past
  // the last column that is not clear, and whether every pixel is opaque.
  struct Coverage {
    bool opaque = true;
    std::vector<std::pair<uint16_t, uint16_t>> rows;
  };
  struct RectKey {
    int sheet, x, y, w, h;
    bool operator==(const RectKey&) const = default;
  };
  struct RectHash {
    size_t operator()(const RectKey& k) const {
      uint64_t h = static_cast<uint32_t>(k.sheet);
      for (int v : {k.x, k.y, k.w, k.h}) h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(v);
      return static_cast<size_t>(h ^ (h >> 29));
    }
  };
  const Coverage& CoverageOf(int sheet, const SheetView& image, int x, int y, int w, int h);
  // A picture resampled once to the size it is painted at, in runs per row: opaque runs are
  // copied, clear ones skipped, only the edges blended. Creatures drawn at one size every frame
  // then cost little more than a copy.
  struct Run {
    uint32_t at;  // its first pixel in Scaled::pixels
    uint16_t x, n;
    bool opaque;
  };
  struct Scaled {
    int w = 0, h = 0;
    uint64_t lastFrame = 0;
    std::vector<uint32_t> pixels;  // the runs' pixels, one after another
    std::vector<Run> runs;
    std::vector<uint32_t> rowStart;  // h + 1 offsets into runs
  };
  struct ScaledKey {
    int sheet, x, y, w, h, dw, dh, mirror;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledHash {
    size_t operator()(const ScaledKey& k) const {
      uint64_t h = static_cast<uint32_t>(k.sheet);
      for (int v : {k.x, k.y, k.w, k.h, k.dw, k.dh, k.mirror}) h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(v);
      return static_cast<size_t>(h ^ (h >> 29));
    }
  };
  const Scaled& ScaledOf(const ScaledKey& key, const SheetView& image);
  std::unordered_map<ScaledKey, Scaled, ScaledHash> scaled_;
  std::vector<std::unordered_map<ScaledKey, Scaled, ScaledHash>::iterator> stale_;  // eviction's scratch
  size_t scaledBytes_ = 0;
  uint64_t frame_ = 0;
  std::unordered_map<RectKey, Coverage, RectHash> coverage_;
  std::vector<int> columns_;  // source column per destination column of the piece being painted
  uint64_t touched_ = 0;
};

}  // namespace aq
