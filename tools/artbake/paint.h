#pragma once
// Drawing helpers shared by every sheet: shapes, the shaded-and-outlined cartoon fill, eyes, glints.

#include <cairo.h>

#include <functional>

#include "color.h"

namespace aq {

using PathFn = std::function<void(cairo_t*)>;

void SetColor(cairo_t* cr, Color c);

// Paths (they only build the path; the caller fills or strokes).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rot);

struct Shade {
  double outline = 3.0;     // px of dark edge
  double shadow = 0.14;     // crescent shift, as a fraction of the shape's size
  double shadowTone = 0.28; // how much darker the crescent is
  double highlight = 0.55;  // alpha of the soft highlight, 0 for none
  double gloss = 0.0;       // alpha of a crisp glossy band across the top half, 0 for none
  bool outlineOn = true;
  Color ink{-1, 0, 0, 0};   // outline colour; negative red means a darker version of the fill
};

// Fills a path in the house style: vertical light-to-base gradient, a two-tone shadow crescent at
// the lower right, a highlight at the upper left and a dark outline of the same hue.
void DrawShaded(cairo_t* cr, const PathFn& path, Color base, const Shade& s = {});

// Flat fill with outline, for small parts where shading would be noise.
void DrawFlat(cairo_t* cr, const PathFn& path, Color fill, double outline = 3.0);
void DrawFlat(cairo_t* cr, const PathFn& path, Color fill, Color ink, double outline);

// A cartoon eye; look is the pupil's offset in -1..1, lid 0 open .. 1 closed.
void DrawEye(cairo_t* cr, double cx, double cy, double r, double lookX, double lookY, double lid = 0,
             Color iris = Hex(0x1c2340));
// An "x" eye for dead creatures.
void DrawDeadEye(cairo_t* cr, double cx, double cy, double r);

// A four-pointed twinkle, the shine that passes over coins.
void DrawTwinkle(cairo_t* cr, double cx, double cy, double size, double alpha);

// A soft round glow.
void DrawGlow(cairo_t* cr, double cx, double cy, double radius, Color c);

// A see-through bubble with rim and glint.
void DrawBubble(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0);

// Strokes the current path twice: wide dark outline, then narrower fill, leaving the path cleared.
void StrokeOutlined(cairo_t* cr, double width, Color fill, Color ink, double outline = 3.0);

constexpr double kPi = 3.14159265358979323846;

}  // namespace aq
