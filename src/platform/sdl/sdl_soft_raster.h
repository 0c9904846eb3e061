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
  void Begin() { touched_ = 0; }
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
  struct Opacity {
    int sheet;
    Rect src;
    bool opaque;
  };
  std::vector<Opacity> opacity_;  // pictures looked at by Covers
  std::vector<int> columns_;  // source column per destination column of the piece being painted
  uint64_t touched_ = 0;
};

}  // namespace aq
