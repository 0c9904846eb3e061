// The bonus round: the four shells that rain (cheapest to dearest: scallop, whelk, cowrie, pearl
// in its clam), the bucket they pour from, the clock and flag of the top bar, the plates and panels
// the round's texts sit on, and the badges of the two larger pet limits.

#include <cmath>
#include <string>

#include "art.h"
#include "item_parts.h"
#include "paint.h"
#include "rng.h"
#include "scenery.h"
#include "ui_kit.h"

namespace aq {

namespace {

constexpr Color kSand = Hex(0xf2c77a);
constexpr Color kCoral = Hex(0xff7b5c);
constexpr Color kSea = Hex(0x1f6f9e);
constexpr Color kDeep = Hex(0x0d3357);

// A spiral whelk pointing up-left: a cone of whorls ending in a wide mouth.
void DrawWhelk(cairo_t* cr, double cx, double cy, double r) {
  const Color base = Hex(0xffa95a), band = Hex(0xc8573a);
  PathFn body = [&](cairo_t* c) {
    cairo_move_to(c, cx - r * 0.95, cy - r * 0.8);  // the tip
    cairo_curve_to(c, cx - r * 0.2, cy - r * 0.75, cx + r * 0.95, cy - r * 0.1, cx + r * 0.85, cy + r * 0.55);
    cairo_curve_to(c, cx + r * 0.75, cy + r * 0.95, cx + r * 0.1, cy + r * 0.95, cx - r * 0.15, cy + r * 0.6);
    cairo_curve_to(c, cx - r * 0.5, cy + r * 0.2, cx - r * 0.8, cy - r * 0.3, cx - r * 0.95, cy - r * 0.8);
    cairo_close_path(c);
  };
  DrawShaded(cr, body, base, {.outline = 3, .shadow = 0.12, .highlight = 0.5});
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  // Whorl seams, each a band of darker colour curving across the cone.
  for (int k = 0; k < 4; ++k) {
    const double t = 0.2 + 0.2 * k;
    const double x = cx - r * 0.95 + t * r * 1.6, y = cy - r * 0.8 + t * r * 1.25;
    cairo_move_to(cr, x - r * 0.45, y + r * 0.35);
    cairo_curve_to(cr, x - r * 0.1, y + r * 0.05, x + r * 0.2, y - r * 0.2, x + r * 0.55, y - r * 0.35);
    SetColor(cr, WithAlpha(band, 0.75));
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The mouth: a pale oval opening at the wide end.
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, cx + r * 0.35, cy + r * 0.5, r * 0.38, r * 0.26); }, Hex(0xfff0dc),
             {.outline = 2.5, .shadow = 0.2, .highlight = 0, .ink = Ink(base)});
  DrawGlow(cr, cx - r * 0.2, cy - r * 0.25, r * 0.35, Color{1, 1, 1, 0.5});
}

// A glossy golden cowrie seen from above, spotted, with its toothed slit.
void DrawCowrie(cairo_t* cr, double cx, double cy, double r) {
  const Color base = Hex(0xffcf3f);
  PathFn egg = [&](cairo_t* c) { EllipsePath(c, cx, cy, r * 0.78, r * 0.95); };
  DrawShaded(cr, egg, base, {.outline = 3, .shadow = 0.14, .highlight = 0.6, .gloss = 0.35});
  cairo_save(cr);
  egg(cr);
  cairo_clip(cr);
  const double spots[][3] = {{-0.4, -0.45, 0.11}, {0.05, -0.6, 0.09}, {0.42, -0.3, 0.1},  {-0.5, 0.1, 0.08},
                             {0.5, 0.25, 0.09},   {-0.3, 0.55, 0.1},  {0.25, 0.65, 0.08}, {0.0, -0.2, 0.07}};
  for (const auto& s : spots) {
    EllipsePath(cr, cx + s[0] * r, cy + s[1] * r, s[2] * r, s[2] * r * 0.8);
    SetColor(cr, WithAlpha(Hex(0xb56a12), 0.7));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The slit down the middle with little teeth across it.
  cairo_move_to(cr, cx, cy - r * 0.7);
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.2, cx - r * 0.12, cy + r * 0.2, cx, cy + r * 0.7);
  SetColor(cr, Hex(0x6b3a0a));
  cairo_set_line_width(cr, r * 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (int k = -3; k <= 3; ++k) {
    const double y = cy + k * r * 0.18;
    cairo_move_to(cr, cx - r * 0.1, y);
    cairo_line_to(cr, cx + r * 0.1, y);
  }
  cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.9);
  cairo_set_line_width(cr, r * 0.04);
  cairo_stroke(cr);
  DrawTwinkle(cr, cx + r * 0.45, cy - r * 0.6, r * 0.35, 0.9);
}

// An open clam holding a pearl: the dearest shell, so it glows.
void DrawPearlClam(cairo_t* cr, double cx, double cy, double r) {
  const Color shell = Hex(0xb68cff);
  DrawGlow(cr, cx, cy, r * 1.15, Color{1, 0.95, 1, 0.5});
  // The upper half stands open behind the pearl.
  PathFn lid = [&](cairo_t* c) {
    cairo_move_to(c, cx - r * 0.9, cy + r * 0.1);
    cairo_curve_to(c, cx - r * 0.9, cy - r * 0.9, cx + r * 0.9, cy - r * 0.9, cx + r * 0.9, cy + r * 0.1);
    cairo_close_path(c);
  };
  DrawShaded(cr, lid, Lighter(shell, 0.15), {.outline = 3, .shadow = 0.08, .highlight = 0.4});
  for (int k = -2; k <= 2; ++k) {
    cairo_move_to(cr, cx, cy + r * 0.05);
    cairo_line_to(cr, cx + k * r * 0.36, cy - r * 0.62 + std::abs(k) * r * 0.1);
  }
  SetColor(cr, WithAlpha(Ink(shell), 0.45));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  DrawPearl(cr, cx, cy + r * 0.05, r * 0.42);
  // The lower half in front.
  PathFn cup = [&](cairo_t* c) {
    cairo_move_to(c, cx - r * 0.95, cy + r * 0.2);
    cairo_curve_to(c, cx - r * 0.8, cy + r * 0.95, cx + r * 0.8, cy + r * 0.95, cx + r * 0.95, cy + r * 0.2);
    cairo_curve_to(c, cx + r * 0.4, cy + r * 0.4, cx - r * 0.4, cy + r * 0.4, cx - r * 0.95, cy + r * 0.2);
    cairo_close_path(c);
  };
  DrawShaded(cr, cup, shell, {.outline = 3, .shadow = 0.14, .highlight = 0.3});
  DrawTwinkle(cr, cx + r * 0.55, cy - r * 0.5, r * 0.4, 1.0);
}

// A wooden-rimmed tin bucket lying tipped over to the left, its mouth towards the sand.
void DrawBucket(cairo_t* cr, int w, int h) {
  const double cx = w * 0.5, cy = h * 0.5;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -2.2);  // mouth down-left, as if it just poured
  const double top = 62, bottom = 44, len = 118;
  PathFn tin = [&](cairo_t* c) {
    cairo_move_to(c, -top, -len * 0.5);
    cairo_line_to(c, top, -len * 0.5);
    cairo_line_to(c, bottom, len * 0.5);
    cairo_curve_to(c, bottom * 0.5, len * 0.5 + 10, -bottom * 0.5, len * 0.5 + 10, -bottom, len * 0.5);
    cairo_close_path(c);
  };
  DrawShaded(cr, tin, Hex(0x4fb7e8), {.outline = 3.5, .shadow = 0.16, .highlight = 0.5, .gloss = 0.25});
  // Two pressed rings round the tin.
  for (double t : {-0.1, 0.22}) {
    const double y = t * len, half = top + (bottom - top) * (t + 0.5);
    cairo_move_to(cr, -half + 3, y);
    cairo_curve_to(cr, -half * 0.4, y + 7, half * 0.4, y + 7, half - 3, y);
    SetColor(cr, WithAlpha(Ink(Hex(0x4fb7e8)), 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The rim, seen a little from the mouth's side, dark inside.
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, 0, -len * 0.5, top + 4, 16); }, kCoral,
             {.outline = 3, .shadow = 0.2, .highlight = 0.3});
  DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, 0, -len * 0.5, top - 6, 9); }, Hex(0x17405e), 2);
  // The handle looping over the side.
  cairo_arc(cr, 0, -len * 0.5, top + 12, 0.15 * kPi, 0.85 * kPi);
  StrokeOutlined(cr, 5, Hex(0xd8dde6), Hex(0x49505e), 2.5);
  cairo_restore(cr);
  // A last shell or two tumbling out of the mouth.
  DrawShellPink(cr, w * 0.2, h * 0.78, 14);
  DrawShellGold(cr, w * 0.08, h * 0.58, 11);
}

// A round alarm clock face, hands at ten past ten.
void DrawClock(cairo_t* cr, double cx, double cy, double r) {
  for (double side : {-1.0, 1.0})
    DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, cx + side * r * 0.62, cy - r * 0.78, r * 0.3, r * 0.24); },
               kCoral, {.outline = 3, .shadow = 0.1, .highlight = 0.4});
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, r, r); }, kCoral, {.outline = 3.5, .shadow = 0.1});
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, r * 0.78, r * 0.78); }, Hex(0xfffbeb),
             {.outline = 2.5, .shadow = 0.08, .highlight = 0, .ink = Ink(kCoral)});
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6;
    const double in = k % 3 == 0 ? 0.56 : 0.64;
    cairo_move_to(cr, cx + std::cos(a) * r * in, cy + std::sin(a) * r * in);
    cairo_line_to(cr, cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7);
  }
  SetColor(cr, kDeep);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + std::cos(-0.83 * kPi) * r * 0.42, cy + std::sin(-0.83 * kPi) * r * 0.42);
  cairo_set_line_width(cr, r * 0.11);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + std::cos(-0.17 * kPi) * r * 0.6, cy + std::sin(-0.17 * kPi) * r * 0.6);
  cairo_set_line_width(cr, r * 0.07);
  cairo_stroke(cr);
  DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, r * 0.09, r * 0.09); }, kCoral, 1.5);
}

// A chequered finish flag on a pole: the round's early end.
void DrawFlag(cairo_t* cr, int n) {
  const double s = n / 128.0;
  cairo_move_to(cr, 30 * s, 14 * s);
  cairo_line_to(cr, 30 * s, 118 * s);
  StrokeOutlined(cr, 7 * s, Hex(0xd9a066), Hex(0x5a3512), 2.5);
  PathFn cloth = [&](cairo_t* c) {
    cairo_move_to(c, 33 * s, 16 * s);
    cairo_curve_to(c, 60 * s, 6 * s, 82 * s, 28 * s, 112 * s, 16 * s);
    cairo_line_to(c, 112 * s, 70 * s);
    cairo_curve_to(c, 82 * s, 82 * s, 60 * s, 60 * s, 33 * s, 70 * s);
    cairo_close_path(c);
  };
  DrawShaded(cr, cloth, Hex(0xfffbeb), {.outline = 3, .shadow = 0.06, .highlight = 0});
  cairo_save(cr);
  cloth(cr);
  cairo_clip(cr);
  const double cell = 79 * s / 4;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      if ((row + col) % 2) continue;
      const double x = 33 * s + col * cell, wave = std::sin((col + 0.5) / 4 * kPi * 2) * -5 * s;
      cairo_rectangle(cr, x, 12 * s + row * 15 * s + wave, cell, 15 * s);
    }
  SetColor(cr, Hex(0x1b1f3b));
  cairo_fill(cr);
  cairo_restore(cr);
  cloth(cr);
  SetColor(cr, Hex(0x1b1f3b));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Sandy rim round a sea-blue face: the panels of the round (intro, result, shop).
void SeaPanel(cairo_t* cr, int n) {
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, 1.5, 1.5, n - 3, n - 3, 40); }, kSand,
             {.outline = 3, .shadow = 0.03, .shadowTone = 0.2, .highlight = 0});
  // Little shells pressed into the rim's corners.
  const double in = 14;
  DrawShellPink(cr, in + 2, in + 2, 9);
  DrawShellGold(cr, n - in - 2, in + 2, 9);
  DrawShellGold(cr, in + 2, n - in - 2, 9);
  DrawShellPink(cr, n - in - 2, n - in - 2, 9);
  cairo_save(cr);
  RoundedRectPath(cr, 22, 22, n - 44, n - 44, 24);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 22, 0, n - 22);
  const Color lt = Lighter(kSea, 0.2);
  cairo_pattern_add_color_stop_rgba(g, 0, lt.r, lt.g, lt.b, 0.92);
  cairo_pattern_add_color_stop_rgba(g, 1, kDeep.r, kDeep.g, kDeep.b, 0.92);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, Ink(kSand));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A capsule plate for a number on the top bar.
void Plate(cairo_t* cr, int w, int h) {
  const double r = h * 0.5 - 2;
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, 1.5, 1.5, w - 3, h - 3, r); }, kSand,
             {.outline = 3, .shadow = 0.05, .highlight = 0});
  DrawFlat(cr, [&](cairo_t* c) { RoundedRectPath(c, 9, 9, w - 18, h - 18, r - 7); }, WithAlpha(kDeep, 0.9), Ink(kSand),
           2.5);
}

// A round badge for a larger pet limit: the number in fat letters over a ring of paw-like dots.
void LimitBadge(cairo_t* cr, int n, char digit, Color ring) {
  const double c = n * 0.5, r = n * 0.44;
  DrawShaded(cr, [&](cairo_t* p) { EllipsePath(p, c, c, r, r); }, ring, {.outline = 3.5, .shadow = 0.12});
  DrawFlat(cr, [&](cairo_t* p) { EllipsePath(p, c, c, r * 0.74, r * 0.74); }, Hex(0xfffbeb), Ink(ring), 3);
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4 + kPi / 8;
    DrawFlat(cr, [&](cairo_t* p) { EllipsePath(p, c + std::cos(a) * r * 0.87, c + std::sin(a) * r * 0.87, 5, 5); },
             Hex(0xfffbeb), Ink(ring), 1.5);
  }
  // The digit in thick rounded strokes (the title font has letters only).
  const double h = n * 0.4, x = c - h * 0.3, y = c - h * 0.5;
  if (digit == '4') {
    cairo_move_to(cr, x + h * 0.45, y + h);
    cairo_line_to(cr, x + h * 0.45, y);
    cairo_line_to(cr, x - h * 0.05, y + h * 0.66);
    cairo_line_to(cr, x + h * 0.68, y + h * 0.66);
  } else {
    cairo_move_to(cr, x - h * 0.02, y + h * 0.02);
    cairo_line_to(cr, x + h * 0.62, y + h * 0.02);
    cairo_line_to(cr, x + h * 0.18, y + h);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  StrokeOutlined(cr, h * 0.24, Hex(0xffb21f), Hex(0x3a1d52), 5);
}

// A sandcastle of three towers with a little flag, the lagoon's landmark.
void Sandcastle(cairo_t* cr, double cx, double baseY, double s) {
  const Color sand = Hex(0xf0c57c);
  const struct { double dx, w, h; } towers[] = {{-0.9, 0.55, 0.9}, {0.0, 0.75, 1.35}, {0.95, 0.5, 0.75}};
  for (const auto& t : towers) {
    const double x = cx + t.dx * s, w = t.w * s, h = t.h * s, top = baseY - h;
    PathFn tower = [&](cairo_t* c) {
      cairo_move_to(c, x - w * 0.55, baseY);
      cairo_line_to(c, x - w * 0.5, top);
      // Battlements: three teeth.
      for (int k = 0; k < 3; ++k) {
        const double l = x - w * 0.5 + k * w / 2.5, r = l + w / 5;
        cairo_line_to(c, l, top - w * 0.18);
        cairo_line_to(c, r, top - w * 0.18);
        cairo_line_to(c, r, top);
      }
      cairo_line_to(c, x + w * 0.5, top - w * 0.18);
      cairo_line_to(c, x + w * 0.5, top);
      cairo_line_to(c, x + w * 0.55, baseY);
      cairo_close_path(c);
    };
    DrawShaded(cr, tower, sand, {.outline = 2, .shadow = 0.1, .highlight = 0.25});
    DrawFlat(cr, [&](cairo_t* c) { RoundedRectPath(c, x - w * 0.12, top + h * 0.3, w * 0.24, h * 0.22, w * 0.1); },
             Darker(sand, 0.45), 1.5);
  }
  const double fx = cx, fy = baseY - 1.35 * s - 0.14 * s;
  cairo_move_to(cr, fx, fy);
  cairo_line_to(cr, fx, fy - 0.45 * s);
  SetColor(cr, Hex(0x6b4a2a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  DrawFlat(cr, [&](cairo_t* c) {
    cairo_move_to(c, fx, fy - 0.45 * s);
    cairo_line_to(c, fx + 0.32 * s, fy - 0.36 * s);
    cairo_line_to(c, fx, fy - 0.27 * s);
    cairo_close_path(c);
  }, kCoral, 2);
}

// A sunny shallow lagoon: bright water, strong rays, the surface's ripples near the top, and the
// sand strewn with shells. 1600 x 900 px at 100 px a unit, the floor's edge at world y -1.9.
void Lagoon(cairo_t* cr) {
  constexpr double kW = 1600, kH = 900, kFloor = 640;
  Rng rng(515);
  WaterGradient(cr, kW, kH, Hex(0xb4f6ff), Hex(0x2aa3d6));
  // The surface, just inside the top of the view, rippling in the sun.
  for (int band = 0; band < 3; ++band) {
    const double y = 236 + band * 30;
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= kW; x += 40) cairo_line_to(cr, x, y + std::sin(x * 0.02 + band) * 7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.32 - band * 0.08);
    cairo_set_line_width(cr, 5 - band);
    cairo_stroke(cr);
  }
  LightRays(cr, kW, kH, 12, 0.3, Hex(0xfffbe0), rng);
  FarHills(cr, kW, kFloor - 50, 90, Hex(0x66c6e2), rng);
  FarHills(cr, kW, kFloor - 15, 55, Hex(0x52b7da), rng);
  Haze(cr, kW, kH, Hex(0x8fe0f4), 0.2);
  SandFloor(cr, kW, kH, kFloor, Hex(0xfbe3a8), Hex(0xe0b173), rng);
  Sandcastle(cr, 560, kFloor + 30, 62);
  BranchCoral(cr, 1250, kFloor + 40, 230, Hex(0xff7fa6), rng);
  BranchCoral(cr, 1420, kFloor + 50, 260, Hex(0xffa64d), rng);
  BrainCoral(cr, 1060, kFloor + 28, 60, 42, Hex(0xb58cff));
  for (double x : {230.0, 620.0, 1330.0, 1560.0}) Seaweed(cr, x, kFloor + 60, rng.Range(140, 210), 24, Hex(0x5fcf6a), x);
  // Shells others left on the sand, small and pale so the falling ones stand out.
  for (int i = 0; i < 14; ++i) {
    const double x = rng.Range(300, 1300), y = rng.Range(kFloor + 50, kH - 40);
    cairo_push_group(cr);
    (i % 2 ? DrawShellPink : DrawShellGold)(cr, x, y, rng.Range(8, 13));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55);
  }
  SeaStar(cr, 760, kFloor + 90, 26, Hex(0xff6f61), 0.4);
  SeaStar(cr, 1140, kFloor + 130, 20, Hex(0xffb347), 1.2);
  BubbleColumn(cr, 560, kFloor, 60, rng);
  BubbleColumn(cr, 1180, kFloor, 90, rng);
}

void AddShellFrame(Sheet& s, const std::string& name, void (*draw)(cairo_t*, double, double, double)) {
  // 0.46 units across at 200 px a unit.
  s.Add({name, 92, 92, 0.5, 0.5, 200, [draw](cairo_t* cr) { draw(cr, 46, 46, 38); }});
}

}  // namespace

void BuildBonusSheets(std::vector<Sheet>& out) {
  NewSheet(out, "bg_bonus", {.palette = false}).Add({"bg_bonus", 1600, 900, 0.5, 0.5, 100, Lagoon});
  Sheet& s = NewSheet(out, "bonus", {});
  AddShellFrame(s, "bonusshell_scallop", DrawShellPink);
  AddShellFrame(s, "bonusshell_whelk", DrawWhelk);
  AddShellFrame(s, "bonusshell_cowrie", DrawCowrie);
  AddShellFrame(s, "bonusshell_pearl", DrawPearlClam);
  s.Add({"bonus_bucket", 200, 200, 0.5, 0.5, 200, [](cairo_t* cr) { DrawBucket(cr, 200, 200); }});
  s.Add({"bonus_clock", 128, 128, 0.5, 0.5, kUiPpu, [](cairo_t* cr) { DrawClock(cr, 64, 70, 50); }});
  s.Add({"icon_bonus_stop", 128, 128, 0.5, 0.5, kUiPpu, [](cairo_t* cr) { DrawFlag(cr, 128); }});
  s.Add({"bonus_panel", 200, 200, 0.5, 0.5, kUiPpu, [](cairo_t* cr) { SeaPanel(cr, 200); }});
  s.AddBorder("bonus_panel", 48, 48, 48, 48);
  s.Add({"bonus_plate", 240, 84, 0.5, 0.5, kUiPpu, [](cairo_t* cr) { Plate(cr, 240, 84); }});
  s.AddBorder("bonus_plate", 42, 40, 42, 40);
  s.Add({"bonus_limit4", 160, 160, 0.5, 0.5, kUiPpu, [](cairo_t* cr) { LimitBadge(cr, 160, '4', Hex(0x3fb5ff)); }});
  s.Add({"bonus_limit7", 160, 160, 0.5, 0.5, kUiPpu, [](cairo_t* cr) { LimitBadge(cr, 160, '7', Hex(0xb06bff)); }});
}

}  // namespace aq
