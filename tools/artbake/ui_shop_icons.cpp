// Pictures on the shop buttons: food upgrades, the gun by level, the egg by pieces bought and the
// food-limit upgrade.

#include <cmath>
#include <string>

#include "art.h"
#include "item_parts.h"
#include "paint.h"
#include "ui_kit.h"

namespace aq {

namespace {

// Paints shop pictures that mostly come in numbered series, where one drawer turns a number into a
// look. AddUiShopIcons loops over the valid numbers, puts each into the frame name and binds it to
// the drawer in a small lambda. FoodIcon varies by kind, Gun by level and Egg by pieces bought,
// while MaxFeed is a single fixed picture. Each drawer uses the pixel coordinates of its own
// frame, so the sizes at the bottom and the constants in the drawers belong together.
const Color kInkBlue = Hex(0x173a63);

void FoodIcon(cairo_t* cr, int kind) {
  // Three pieces in a little heap; the richer the food, the bigger the heap looks.
  const double r = 13 + kind;
  // The top piece comes last so it rests over the lower two. The size passed is 13, 14 or 15 for
  // kinds 0 to 2.
  DrawFood(cr, kind, 22, 46, r);
  DrawFood(cr, kind, 50, 46, r);
  DrawFood(cr, kind, 36, 27, r);
}

void Gun(cairo_t* cr, int level) {
  // Maps level 1 to 0 and level 10 to 1; size and colours are blended from it. Level 4 gives t =
  // 1/3 and a scale of 0.76.
  const double t = (level - 1) / 9.0;
  const double sc = 0.64 + 0.36 * t;
  const Color body = Mix(Hex(0x7d93b8), Hex(0xffc531), t);
  const Color glow = Mix(Hex(0x7fe8ff), Hex(0xff6bd8), t);
  cairo_save(cr);
  // Moving before scaling keeps the gun's origin at pixel (44, 44) for each level, so it grows
  // around that point.
  cairo_translate(cr, 44, 44);
  cairo_scale(cr, sc, sc);
  // Glow behind the muzzle grows with the level; kept small enough to stay inside the frame.
  DrawGlow(cr, 42, -6, 12 + 8 * t, WithAlpha(glow, 0.5 + 0.4 * t));
  const double ow = 3 / sc;  // keep the rim 3 px on screen at every scale
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, -20, 2);
    cairo_line_to(c, -4, 2);
    cairo_line_to(c, -8, 30);
    cairo_curve_to(c, -9, 34, -24, 34, -26, 30);
    cairo_close_path(c);
  }, Darker(body, 0.25), {.outline = ow, .shadow = 0.1, .highlight = 0, .ink = kInkBlue});
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 14, -14, 26, 16, 6); }, Hex(0xc9d3e2),
             {.outline = ow, .shadow = 0.1, .highlight = 0.4, .ink = kInkBlue});
  DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, -4, -6, 26, 15); }, body,
             {.outline = ow, .shadow = 0.12, .highlight = 0.6, .ink = kInkBlue});
  // One ring on the barrel per three levels.
  int rings = 1 + (level - 1) / 3;
  // Whole-number division gives 1 ring for levels 1 to 3, 2 for 4 to 6, 3 for 7 to 9 and 4 at
  // level 10. The fourth ends at x = 40, exactly where the barrel ends, so a fifth would hang off
  // it.
  for (int i = 0; i < rings; ++i) {
    double x = 18 + i * 6;
    DrawFlat(cr, [&](cairo_t* c) { RoundedRectPath(c, x, -16, 4, 20, 2); }, glow, kInkBlue, ow * 0.7);
  }
  DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 42, -6, 7, 9); }, glow,
             {.outline = ow, .shadow = 0.1, .highlight = 0.8, .ink = kInkBlue});
  DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, -8, -8, 7, 6); }, Lighter(glow, 0.3), kInkBlue, ow * 0.7);
  cairo_restore(cr);
  // The scale is gone after the restore, so the offsets are multiplied by sc to stay with the gun.
  // The size grows from 7 at level 7 to 11.5 at level 10.
  if (level >= 7) DrawTwinkle(cr, 44 + 44 * sc, 44 - 22 * sc, 7 + (level - 7) * 1.5, 1);
  if (level >= 9) DrawTwinkle(cr, 44 - 18 * sc, 44 - 28 * sc, 6, 0.9);
}

// Takes full width and height. The widest point lies 0.14 h below the centre, which makes the top
// narrower, and the left half mirrors the right.
void EggPath(cairo_t* cr, double cx, double cy, double w, double h) {
  cairo_move_to(cr, cx, cy - h / 2);
  cairo_curve_to(cr, cx + w * 0.42, cy - h / 2, cx + w / 2, cy + h * 0.08, cx + w / 2, cy + h * 0.14);
  cairo_curve_to(cr, cx + w / 2, cy + h * 0.4, cx + w * 0.28, cy + h / 2, cx, cy + h / 2);
  cairo_curve_to(cr, cx - w * 0.28, cy + h / 2, cx - w / 2, cy + h * 0.4, cx - w / 2, cy + h * 0.14);
  cairo_curve_to(cr, cx - w / 2, cy + h * 0.08, cx - w * 0.42, cy - h / 2, cx, cy - h / 2);
  cairo_close_path(cr);
}

void Egg(cairo_t* cr, int pieces) {
  const double cx = 40, cy = 50, w = 62, h = 82;
  const Color shell = Hex(0xfff0d6), spot = Hex(0xb48cff);
  // One shape serves the empty outline, the clip and the final rim, so they line up exactly.
  PathFn egg = [&](cairo_t* c) { EggPath(c, cx, cy, w, h); };
  if (pieces == 3) DrawGlow(cr, cx, cy, 46, Color{1, 0.95, 0.6, 0.55});
  // The empty outline the pieces fill in.
  cairo_save(cr);
  // The save and restore around this keep the dashes from leaking into the later strokes.
  egg(cr);
  cairo_set_source_rgba(cr, 0.05, 0.15, 0.3, 0.35);
  cairo_fill_preserve(cr);
  double dash[] = {7, 5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (pieces <= 0) return;
  // Bought pieces fill from the bottom, each edge a jagged shell crack.
  double top = cy + h / 2 - h * pieces / 3.0;
  // The crack line is at about y 64 for one piece and 36 for two, zigzagging 6 up and 5 down. The
  // shape runs the frame's full width and below its bottom, so the egg clip hides its other sides.
  // Three pieces use the whole egg, as a zigzag there would bite into the top.
  PathFn part = [&](cairo_t* c) {
    if (pieces >= 3) {
      EggPath(c, cx, cy, w, h);
      return;
    }
    cairo_move_to(c, 0, 100);
    cairo_line_to(c, 0, top);
    for (int i = 0; i <= 8; ++i) cairo_line_to(c, i * 10.0, top + (i % 2 ? -6 : 5));
    cairo_line_to(c, 80, 100);
    cairo_close_path(c);
  };
  cairo_save(cr);
  egg(cr);
  cairo_clip(cr);
  DrawShaded(cr, part, shell, {.outline = 3, .shadow = 0.12, .shadowTone = 0.16, .highlight = pieces == 3 ? 0.8 : 0.3,
                               .ink = Hex(0x6b4a8c)});
  cairo_save(cr);
  // This clip adds to the egg clip, so spots show only on the bought part and are cut along the
  // crack.
  part(cr);
  cairo_clip(cr);
  SetColor(cr, spot);
  const double spots[][3] = {{26, 70, 6}, {50, 78, 5}, {54, 58, 7}, {30, 45, 5}, {47, 33, 6}, {34, 22, 4}};
  for (const auto& sp : spots) {
    EllipsePath(cr, sp[0], sp[1], sp[2], sp[2] * 0.85);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_restore(cr);
  egg(cr);
  SetColor(cr, Hex(0x6b4a8c));
  // A finished egg gets a solid rim; at 0.01 the line is practically invisible, and the dashed
  // outline stays in view for an unfinished one.
  cairo_set_line_width(cr, pieces == 3 ? 3 : 0.01);
  cairo_stroke(cr);
  if (pieces == 3) {
    DrawTwinkle(cr, 62, 18, 10, 1);
    DrawTwinkle(cr, 14, 36, 6, 0.9);
  }
}

void MaxFeed(cairo_t* cr) {
  // The food is drawn before the arrow, and the arrowhead last, so its base hides the top end of
  // the shaft at y = 22.
  DrawFood(cr, 0, 20, 52, 12);
  DrawFood(cr, 0, 42, 54, 12);
  DrawFood(cr, 0, 30, 36, 12);
  cairo_move_to(cr, 56, 48);
  cairo_line_to(cr, 56, 22);
  StrokeOutlined(cr, 7, Hex(0x5fe06a), Hex(0x1d5a22), 3);
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, 56, 4);
    cairo_line_to(c, 69, 22);
    cairo_line_to(c, 43, 22);
    cairo_close_path(c);
  }, Hex(0x5fe06a), {.outline = 3, .shadow = 0.1, .highlight = 0.3, .ink = Hex(0x1d5a22)});
}

}  // namespace

void AddUiShopIcons(Sheet& s) {
  // The number is captured by value here and in the loops below, so each picture keeps its own
  // instead of referring to the loop variable.
  for (int k = 0; k < 3; ++k)
    s.Add({"UI_food_" + std::to_string(k), 72, 72, 0.5, 0.5, kUiPpu, [k](cairo_t* cr) { FoodIcon(cr, k); }});
  // Gun's blend assumes this 1 to 10 range; more levels would push colours and scale past their
  // end values.
  for (int l = 1; l <= 10; ++l)
    s.Add({"ui_gun_" + std::to_string(l), 100, 80, 0.5, 0.5, kUiPpu, [l](cairo_t* cr) { Gun(cr, l); }});
  for (int p = 0; p <= 3; ++p)
    s.Add({"ui_egg_" + std::to_string(p), 80, 96, 0.5, 0.5, kUiPpu, [p](cairo_t* cr) { Egg(cr, p); }});
  s.Add({"ui_maxfeed", 72, 72, 0.5, 0.5, kUiPpu, MaxFeed});
}

}  // namespace aq
