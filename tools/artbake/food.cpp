// Food pieces: three pellets of rising richness, the star potion and the pet's bun.

#include <cmath>

#include "art.h"
#include "item_parts.h"
#include "paint.h"
#include "rng.h"

namespace aq {

namespace {

void Pellet(cairo_t* cr, double cx, double cy, double r) {
  Color c = Hex(0xa8672f);
  DrawShaded(cr, [&](cairo_t* k) { EllipsePath(k, cx, cy, r * 1.1, r * 0.92); }, c, {.outline = 3, .shadow = 0.16});
  // The generator restarts from the same seed on each call, so the five crumbs keep their places
  // from bake to bake. They sit 0.2 to 0.6 of r from the centre, inside the ellipse's shorter
  // half-axis of 0.92 r.
  Rng rng(11);
  SetColor(cr, WithAlpha(Darker(c, 0.35), 0.8));
  for (int i = 0; i < 5; ++i) {
    double a = rng.Range(0, 2 * kPi), d = rng.Range(0.2, 0.6) * r;
    EllipsePath(cr, cx + d * std::cos(a), cy + d * std::sin(a), 1.4, 1.2);
    cairo_fill(cr);
  }
}

void Flake(cairo_t* cr, double cx, double cy, double r) {
  Color c = Hex(0x5fcf4a);
  PathFn flake = [&](cairo_t* k) {
    // Corner points as fractions of r, with y flattened by a further 0.75: at r = 18 the top right
    // corner lies 13.5 px right and about 11.5 px up. The first cairo_line_to acts as a move
    // because the path starts empty.
    const double pts[][2] = {{-1.0, -0.2}, {-0.55, -0.8}, {0.1, -0.65}, {0.75, -0.85}, {1.05, -0.1},
                             {0.7, 0.55},  {0.05, 0.8},   {-0.5, 0.55}, {-0.95, 0.45}};
    for (const auto& p : pts) cairo_line_to(k, cx + p[0] * r, cy + p[1] * r * 0.75);
    cairo_close_path(k);
  };
  DrawShaded(cr, flake, c, {.outline = 3, .shadow = 0.14, .highlight = 0.6});
  SetColor(cr, WithAlpha(Hex(0xd8ff7a), 0.85));
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - r * 0.5, cy + r * 0.1);
  cairo_line_to(cr, cx + r * 0.45, cy - r * 0.2);
  cairo_stroke(cr);
}

void Premium(cairo_t* cr, double cx, double cy, double r) {
  // Drawn first so the ball covers its middle. At the r of 17 used by AddFood the radius is 25.5
  // px, just inside half of the 52 px frame.
  DrawGlow(cr, cx, cy, r * 1.5, Color{1, 0.6, 0.25, 0.45});
  Color c = Hex(0xff5a2a);
  DrawShaded(cr, [&](cairo_t* k) { EllipsePath(k, cx, cy, r, r); }, c, {.outline = 3, .shadow = 0.14, .highlight = 0.3});
  // A sunny swirl marks the best food at a glance.
  SetColor(cr, Hex(0xffc531));
  cairo_set_line_width(cr, r * 0.28);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, cx, cy, r * 0.5, -kPi * 0.9, kPi * 0.35);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  EllipsePath(cr, cx - r * 0.4, cy - r * 0.45, r * 0.2, r * 0.14);
  cairo_fill(cr);
}

void Potion(cairo_t* cr, double cx, double cy, double r) {
  DrawGlow(cr, cx, cy + r * 0.2, r * 1.3, Color{1, 0.9, 0.5, 0.4});
  // Cork, neck, round belly; the star floats in the liquid.
  DrawShaded(cr, [&](cairo_t* k) { RoundedRectPath(k, cx - r * 0.22, cy - r * 1.0, r * 0.44, r * 0.32, 3); },
             Hex(0xc9894d), {.outline = 2.5, .shadow = 0.1, .highlight = 0});
  // Kept as a function because the outline is needed twice: as the clip for the contents and, once
  // cairo_clip has consumed that path, again for the ink stroke. The curves only approach their
  // control points, so the belly is about 0.75 r wide on each side, not 0.95 r.
  PathFn bottle = [&](cairo_t* k) {
    cairo_move_to(k, cx - r * 0.26, cy - r * 0.72);
    cairo_line_to(k, cx - r * 0.26, cy - r * 0.35);
    cairo_curve_to(k, cx - r * 0.95, cy - r * 0.2, cx - r * 0.95, cy + r * 0.95, cx, cy + r * 0.95);
    cairo_curve_to(k, cx + r * 0.95, cy + r * 0.95, cx + r * 0.95, cy - r * 0.2, cx + r * 0.26, cy - r * 0.35);
    cairo_line_to(k, cx + r * 0.26, cy - r * 0.72);
    cairo_close_path(k);
  };
  // The clip must end before the outline is drawn, otherwise the outer half of the 3 px ink line
  // would be cut away.
  cairo_save(cr);
  bottle(cr);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.55);
  cairo_paint(cr);
  cairo_rectangle(cr, cx - r, cy - r * 0.05, r * 2, r * 1.2);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r * 0.05, 0, cy + r);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 0.45, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.2, 0.85);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  DrawShaded(cr, [&](cairo_t* k) { StarPath(k, cx, cy + r * 0.42, r * 0.42, r * 0.2, 5, 0); }, Hex(0xffd93b),
             {.outline = 2, .shadow = 0.1, .highlight = 0.5});
  bottle(cr);
  SetColor(cr, Hex(0x2d3a6b));
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, cx, cy + r * 0.4, r * 0.62, kPi * 1.05, kPi * 1.35);
  cairo_stroke(cr);
}

void Bun(cairo_t* cr, double cx, double cy, double r) {
  Color crust = Hex(0xe59a3f);
  DrawShaded(cr, [&](cairo_t* k) {
    cairo_move_to(k, cx - r, cy + r * 0.45);
    // The dome's midpoint is 0.525 r above the centre: three quarters of 0.85 less a quarter of
    // 0.45.
    cairo_curve_to(k, cx - r * 1.05, cy - r * 0.85, cx + r * 1.05, cy - r * 0.85, cx + r, cy + r * 0.45);
    cairo_curve_to(k, cx + r * 0.6, cy + r * 0.7, cx - r * 0.6, cy + r * 0.7, cx - r, cy + r * 0.45);
    cairo_close_path(k);
  }, crust, {.outline = 3, .shadow = 0.12, .highlight = 0.55});
  SetColor(cr, Hex(0xfff3d1));
  const double seeds[][2] = {{-0.4, -0.15}, {0.05, -0.35}, {0.45, -0.1}, {-0.1, 0.05}, {0.3, 0.2}};
  for (const auto& s : seeds) {
    cairo_save(cr);
    cairo_translate(cr, cx + s[0] * r, cy + s[1] * r);
    // The tilt follows the sideways offset, so seeds lean with the slope of the dome: -0.4 gives
    // -0.6 radians and 0.45 gives 0.675.
    cairo_rotate(cr, s[0] * 1.5);
    EllipsePath(cr, 0, 0, r * 0.11, r * 0.06);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

}  // namespace

// The table keeps the order of AddFood, so kind n gives the picture named food_n. A kind outside 0
// to 4 draws nothing.
void DrawFood(cairo_t* cr, int kind, double cx, double cy, double r) {
  void (*const draw[])(cairo_t*, double, double, double) = {Pellet, Flake, Premium, Potion, Bun};
  if (kind >= 0 && kind < 5) draw[kind](cr, cx, cy, r);
}

void AddFood(Sheet& s) {
  struct Piece {
    const char* name;
    int size;
    double r;
    void (*draw)(cairo_t*, double, double, double);
  };
  // About 0.15 to 0.25 units across at 200 px a unit.
  const Piece pieces[] = {
      {"food_0", 40, 15, Pellet}, {"food_1", 44, 18, Flake}, {"food_2", 52, 17, Premium},
      {"food_3", 60, 24, Potion}, {"food_4", 50, 20, Bun},
  };
  // The closure runs later, after pieces has gone out of scope, so it copies the Piece rather than
  // refer to it; the name inside points at a string literal, which lives on.
  for (const auto& p : pieces)
    s.Add({p.name, p.size, p.size, 0.5, 0.5, 200, [p](cairo_t* cr) { p.draw(cr, p.size / 2.0, p.size / 2.0, p.r); }});
}

}  // namespace aq
