#pragma once
// Straight-alpha RGBA images, conversion from cairo's premultiplied surfaces, and the PNG encoder.

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace aq {

// 8-bit RGBA, straight alpha, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// 8-bit palette indices with an RGBA palette (straight alpha, up to 256 entries).
struct IndexedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> palette;  // 4 bytes an entry
  std::vector<uint8_t> index;    // one byte a pixel, rows top to bottom
  int Colours() const { return static_cast<int>(palette.size() / 4); }
};

// Copies an ARGB32 surface into dst at (dx, dy), dividing out the premultiplied alpha.
void CopyUnpremultiplied(cairo_surface_t* src, Image& dst, int dx, int dy);

// Gives fully transparent pixels in the rectangle the colour of their visible neighbours, so a
// filtering renderer blends edges toward the sprite's own colour instead of toward black.
// Alpha stays 0, so nothing becomes visible. Each pass grows the coloured band by one pixel.
void BleedEdges(Image& img, int x, int y, int w, int h, int passes);

// Rounds colour channels (not alpha) to multiples of step. Six bits a channel looks the same on
// this cartoon palette and the flatter data deflates about a quarter smaller.
void Posterize(Image& img, int step);

// PNG bytes, 8 bits a channel: RGBA, or RGB when every pixel is opaque. Rows are filtered and
// deflated the ways that PNG allows and the smallest result is kept; deterministic for a level.
std::vector<uint8_t> EncodePng(const Image& img, int zlibLevel);
// An indexed PNG (colour type 3) with the palette's alpha in a tRNS chunk; empty on a bad image.
std::vector<uint8_t> EncodePng(const IndexedImage& img, int zlibLevel);

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool WriteText(const std::string& path, const std::string& text);

}  // namespace aq
