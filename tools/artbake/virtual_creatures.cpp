// The virtual tank's little creatures: the small sylvester (a round sprout of an alien with one
// big eye) and its grown form, and the note a singing fish lets rise. Art faces left.

#include <cmath>
#include <string>

#include "alien_draw.h"
#include "art.h"
#include "paint.h"

namespace aq {

namespace {

// The sylvester at stage 1 (grown = 0) or 2 (grown = 1): the big one gets horns and a grin.
void Sylv(cairo_t* cr, double cx, double cy, double wave, double mouth, double grown) {
  const Color skin = grown > 0 ? Hex(0x6fd6a8) : Hex(0x9be7c4), spot = Hex(0x3f9f82);
  const double r = grown > 0 ? 74 : 46;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Three stubby tentacles that sway with the swim phase.
  for (int k = 0; k < 3; ++k) {
    const double bx = -r * 0.45 + k * r * 0.45, sway = 6 * std::sin(wave + k * 1.7);
    cairo_move_to(cr, bx, r * 0.6);
    cairo_curve_to(cr, bx + sway, r * 0.95, bx - sway, r * 1.1, bx + sway * 0.6, r * 1.25);
    StrokeOutlined(cr, r * 0.2, Darker(skin, 0.1), Ink(skin), 2.5);
  }
  if (grown > 0)
    for (int k = 0; k < 2; ++k) {
      const double hx = -r * 0.5 + k * r * 0.8;
      DrawShaded(cr, [&](cairo_t* c) {
        cairo_move_to(c, hx - 12, -r * 0.75);
        cairo_line_to(c, hx - 4 + k * 6, -r * 1.2);
        cairo_line_to(c, hx + 12, -r * 0.8);
        cairo_close_path(c);
      }, Hex(0xf4d27a), {.outline = 2.5, .shadow = 0.1, .highlight = 0.3});
    }
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, 0, 0, r, r * 0.9); }, skin,
             {.outline = 3.5, .shadow = 0.14, .highlight = 0.6});
  for (int k = 0; k < 3; ++k) {
    cairo_new_path(cr);
    EllipsePath(cr, r * (0.35 + 0.18 * k), r * (-0.35 + 0.3 * k), r * 0.09, r * 0.07);
    cairo_set_source_rgba(cr, spot.r, spot.g, spot.b, 0.55);
    cairo_fill(cr);
  }
  DrawEye(cr, -r * 0.28, -r * 0.18, r * 0.36, -0.6, 0.1, grown > 0 ? 0.2 : 0.0, Hex(0x7a3cc8));
  // The mouth opens with `mouth`; a grown one shows two teeth.
  const double mw = r * 0.32, mh = r * (0.06 + 0.22 * mouth);
  DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, -r * 0.3, r * 0.42, mw, mh); }, Hex(0x4a0f1a), Ink(skin), 2.5);
  if (grown > 0)
    for (int t = 0; t < 2; ++t)
      DrawFlat(cr, [&](cairo_t* c) {
        const double tx = -r * 0.42 + t * r * 0.2, ty = r * 0.42 - mh;
        cairo_move_to(c, tx, ty);
        cairo_line_to(c, tx + 5, ty + 9);
        cairo_line_to(c, tx + 10, ty);
        cairo_close_path(c);
      }, kWhite, Hex(0x3a3a4a), 1.2);
  cairo_restore(cr);
}

void AddSylv(Sheet& s, const std::string& name, double grown, int w, int h) {
  s.AddAnim(name + "_swim", 8, w, h, 200, 10, true, [=](cairo_t* cr, int i, int n) {
    Sylv(cr, w / 2.0, h * 0.42, 2 * kPi * i / n, 0.1, grown);
  }, 0.5, 0.5, 160);
  s.AddAnim(name + "_eat", 6, w, h, 200, 14, false, [=](cairo_t* cr, int i, int) {
    static const double kOpen[] = {0.3, 1.0, 0.8, 0.2, 0.6, 0.0};
    Sylv(cr, w / 2.0, h * 0.42, i, kOpen[i], grown);
  }, 0.5, 0.5, 160);
}

void SongNote(cairo_t* cr) {
  // A beamed pair of eighth notes in warm gold.
  const Color gold = Hex(0xffd24a);
  cairo_translate(cr, 4, 6);
  DrawShaded(cr, [](cairo_t* c) {
    EllipsePath(c, 14, 46, 9, 7);
    EllipsePath(c, 40, 40, 9, 7);
  }, gold, {.outline = 2.5, .shadow = 0.1, .highlight = 0.5});
  cairo_move_to(cr, 22, 45);
  cairo_line_to(cr, 22, 10);
  cairo_line_to(cr, 48, 4);
  cairo_line_to(cr, 48, 39);
  StrokeOutlined(cr, 4, gold, Ink(gold), 2);
}

}  // namespace

void BuildVirtualCreatureSheets(std::vector<Sheet>& out) {
  Sheet& s = NewSheet(out, "virtual_creatures", {.trim = true});
  AddSylv(s, "smallsylv", 0, 140, 150);
  AddSylv(s, "bigsylv", 1, 200, 220);
  s.Add({"song_note", 64, 68, 0.5, 0.5, 200, SongNote});
}

}  // namespace aq
