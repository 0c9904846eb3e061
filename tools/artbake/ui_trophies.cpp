// The menu's trophies for a finished adventure: a silver cup and a gold one with a star.

#include <cmath>

#include "art.h"
#include "paint.h"
#include "ui_kit.h"

namespace aq {

namespace {

struct Metal {
  Color base, light, ink;
};

// The cup's bowl, from rim to stem, as one closed path.
void BowlPath(cairo_t* c) {
  cairo_move_to(c, 20, 14);
  cairo_line_to(c, 76, 14);
  cairo_curve_to(c, 76, 44, 68, 62, 52, 68);
  cairo_line_to(c, 44, 68);
  cairo_curve_to(c, 28, 62, 20, 44, 20, 14);
  cairo_close_path(c);
}

void Trophy(cairo_t* cr, const Metal& m, bool star) {
  const Shade metal{.outline = 3.5, .shadow = 0.16, .shadowTone = 0.3, .highlight = 0.7, .gloss = 0.25, .ink = m.ink};
  // A shade smaller than the frame, so the handles' outlines stay inside it.
  cairo_translate(cr, 48, 55);
  cairo_scale(cr, 0.88, 0.88);
  cairo_translate(cr, -48, -55);
  // Handles first, so the bowl covers their roots.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    const double x = 48 + side * 27;
    cairo_move_to(cr, x, 20);
    cairo_curve_to(cr, x + side * 22, 18, x + side * 20, 46, x - side * 6, 52);
    StrokeOutlined(cr, 6, m.base, m.ink, 3);
  }
  // Plinth, stem and foot.
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 22, 92, 52, 15, 4); }, Hex(0x8a5a3a),
             {.outline = 3, .shadow = 0.2, .highlight = 0.3, .ink = Hex(0x3a2010)});
  DrawFlat(cr, [](cairo_t* c) { RoundedRectPath(c, 36, 96, 24, 7, 2); }, Lighter(m.base, 0.2), m.ink, 1.5);
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, 30, 92);
    cairo_curve_to(c, 32, 84, 40, 82, 44, 78);
    cairo_line_to(c, 44, 68);
    cairo_line_to(c, 52, 68);
    cairo_line_to(c, 52, 78);
    cairo_curve_to(c, 56, 82, 64, 84, 66, 92);
    cairo_close_path(c);
  }, m.base, metal);
  DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 48, 74, 8, 3.5); }, m.light, {.outline = 2.5, .shadow = 0, .highlight = 0, .ink = m.ink});
  DrawShaded(cr, BowlPath, m.base, metal);
  // The rim is an opening seen from a little above.
  DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 48, 14, 28, 5.5); }, Darker(m.base, 0.25),
             {.outline = 3, .shadow = 0, .highlight = 0, .ink = m.ink});
  // A long vertical gleam down the left of the bowl sells the metal.
  cairo_save(cr);
  BowlPath(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 24);
  cairo_curve_to(cr, 30, 40, 34, 52, 40, 60);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (star) {
    DrawShaded(cr, [](cairo_t* c) { StarPath(c, 50, 40, 14, 6.5, 5, 0); }, Hex(0xfff1a8),
               {.outline = 2.5, .shadow = 0.12, .highlight = 0.5, .ink = Hex(0x8a5200)});
  } else {
    DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 50, 40, 10, 10); }, Hex(0xf4f7ff),
               {.outline = 2.5, .shadow = 0.15, .highlight = 0.5, .ink = m.ink});
  }
  DrawTwinkle(cr, 70, 26, 9, 0.95);
  if (star) DrawTwinkle(cr, 24, 60, 6, 0.85);
}

}  // namespace

void AddUiTrophies(Sheet& s) {
  const Metal silver{Hex(0xc9d3e6), Hex(0xeef3ff), Hex(0x3a4560)};
  const Metal gold{Hex(0xffc531), Hex(0xffe98a), Hex(0x6b3d00)};
  s.Add({"ui_trophy_silver", 96, 110, 0.5, 0.5, kUiPpu, [=](cairo_t* cr) { Trophy(cr, silver, false); }});
  s.Add({"ui_trophy_gold", 96, 110, 0.5, 0.5, kUiPpu, [=](cairo_t* cr) { Trophy(cr, gold, true); }});
}

}  // namespace aq
