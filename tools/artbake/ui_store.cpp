// The fish store's pictures: the awning over its title, the bar button's shop front, the SOLD
// stamp and the bubbulator (a bubbling pump that makes room for more fish).

#include <cmath>

#include "art.h"
#include "paint.h"
#include "ui_kit.h"

namespace aq {

namespace {

const Color kInkBlue = Hex(0x173a63);
const Color kRed = Hex(0xe8474f), kCreamy = Hex(0xfff4dc), kTeal = Hex(0x27b5c9);

// Scalloped stripes, red and cream, hanging from a rail.
void Awning(cairo_t* cr, double x, double y, double w, double h, int stripes) {
  const double sw = w / stripes;
  for (int i = 0; i < stripes; ++i) {
    const double sx = x + i * sw;
    DrawShaded(cr, [&](cairo_t* c) {
      cairo_move_to(c, sx, y);
      cairo_line_to(c, sx + sw, y);
      cairo_line_to(c, sx + sw, y + h - sw * 0.5);
      cairo_arc(c, sx + sw * 0.5, y + h - sw * 0.5, sw * 0.5, 0, M_PI);
      cairo_close_path(c);
    }, i % 2 ? kCreamy : kRed, {.outline = 2.5, .shadow = 0.06, .highlight = 0.35, .ink = kInkBlue});
  }
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, x - 6, y - 8, w + 12, 14, 6); }, Hex(0x6d4a2e),
             {.outline = 2.5, .shadow = 0.1, .highlight = 0.4, .ink = kInkBlue});
}

void TitleAwning(cairo_t* cr) { Awning(cr, 14, 14, 592, 70, 16); }

void ShopFront(cairo_t* cr) {
  // The shop: a window with a fish in it under the awning, kept clear of the frame's edges.
  cairo_translate(cr, 32, 34);
  cairo_scale(cr, 0.82, 0.82);
  cairo_translate(cr, -32, -34);
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 10, 24, 44, 34, 4); }, Hex(0xf3d7a6),
             {.outline = 2.5, .shadow = 0.1, .highlight = 0.3, .ink = kInkBlue});
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 16, 30, 32, 20, 3); }, Hex(0x8fdcf0),
             {.outline = 2, .shadow = 0.12, .highlight = 0.6, .ink = kInkBlue});
  DrawFlat(cr, [](cairo_t* c) {
    EllipsePath(c, 30, 40, 7, 4.5);
    cairo_move_to(c, 36, 40);
    cairo_line_to(c, 42, 35);
    cairo_line_to(c, 42, 45);
    cairo_close_path(c);
  }, Hex(0xffa531), kInkBlue, 1.5);
  Awning(cr, 8, 10, 48, 16, 5);
}

void SoldStamp(cairo_t* cr) {
  // A tilted rubber-stamp frame; the word is a localized label drawn over it.
  cairo_save(cr);
  cairo_translate(cr, 110, 65);
  cairo_rotate(cr, -0.16);
  const Color ink = Hex(0xd62f3a, 0.92);
  RoundedRectPath(cr, -88, -40, 176, 80, 14);
  SetColor(cr, Hex(0xffffff, 0.55));
  cairo_fill_preserve(cr);
  SetColor(cr, ink);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  RoundedRectPath(cr, -78, -30, 156, 60, 9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Bubbulator(cairo_t* cr) {
  // A brass pump on a stone foot with a glass dome, bubbles rising from its spout.
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 34, 92, 92, 22, 8); }, Hex(0x8b93a6),
             {.outline = 3, .shadow = 0.12, .highlight = 0.35, .ink = kInkBlue});
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 52, 48, 56, 48, 10); }, Hex(0xf2b83b),
             {.outline = 3, .shadow = 0.14, .highlight = 0.6, .gloss = 0.25, .ink = kInkBlue});
  DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 80, 46, 30, 22); }, Hex(0xbfefff, 0.85),
             {.outline = 3, .shadow = 0.1, .highlight = 0.8, .ink = kInkBlue});
  // Gauge and valve wheel.
  DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, 80, 72, 10, 10); }, kCreamy, kInkBlue, 2.5);
  cairo_move_to(cr, 80, 72);
  cairo_line_to(cr, 86, 66);
  SetColor(cr, kRed);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, 118, 70, 9, 9); }, kTeal, kInkBlue, 2.5);
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 74, 14, 12, 14, 3); }, Hex(0xf2b83b),
             {.outline = 2.5, .shadow = 0.1, .highlight = 0.5, .ink = kInkBlue});
  DrawBubble(cr, 84, 8, 6);
  DrawBubble(cr, 98, 14, 4.5);
  DrawBubble(cr, 66, 12, 3.5);
  DrawTwinkle(cr, 120, 36, 8, 0.9);
}

}  // namespace

void AddUiStore(Sheet& s) {
  s.Add({"store_awning", 620, 96, 0.5, 0.5, kUiPpu, TitleAwning});
  s.Add({"icon_store", 64, 64, 0.5, 0.5, kUiPpu, ShopFront});
  s.Add({"store_sold", 220, 130, 0.5, 0.5, kUiPpu, SoldStamp});
  s.Add({"store_bubbulator", 160, 120, 0.5, 0.5, kUiPpu, Bubbulator});
}

}  // namespace aq
