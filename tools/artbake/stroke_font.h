#pragma once
// A tiny single-stroke capital font for title art. Drawing letters from our own strokes keeps the
// bake independent of whatever fonts a machine has installed, so the bytes never change.

#include <cairo.h>

#include <string>

#include "color.h"

namespace aq {

// Adds the path of one capital letter with its top-left at (x, y), cap height size; returns the
// advance. Unknown characters add nothing and advance like a space.
double GlyphPath(cairo_t* cr, char c, double x, double y, double size);

double TextAdvance(const std::string& text, double size);

struct BubbleTextStyle {
  double size = 100;     // cap height
  double weight = 0.22;  // stroke width as a fraction of size
  double outline = 6;
  Color top = Hex(0xfff27a), bottom = Hex(0xff9d1f), ink = Hex(0x3a1d52);
  double bounce = 0;     // alternate letters bob by this fraction of size and tilt a little
};

// Fat rounded letters: ink outline, gradient fill, and a glossy streak, centred on cx.
void DrawBubbleText(cairo_t* cr, const std::string& text, double cx, double topY, const BubbleTextStyle& st);

}  // namespace aq
