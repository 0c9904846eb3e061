/*
 * Draws coins, stars, a gem, shells, beetles, a chest and a pearl as cairo vector paths. The
 * public functions choose colours and, where two pictures share a shape, hand over to one body
 * routine: CoinBody, RoundStar, ShellBody or BeetleBody. Positions and sizes are mostly fractions
 * of r, while most line widths and small nudges are fixed units, so they weigh more on a small
 * picture. Later shapes paint over earlier ones, which makes the order of calls part of the
 * design: glows first, then bodies, then details and faces. Changes to colour and line width made
 * outside a save and restore pair stay on the context.
 */
#include "item_parts.h"

#include <cmath>

#include "paint.h"

namespace aq {

namespace {

// A struck coin: shaded rim, recessed face, an embossed emblem drawn by the caller.
void CoinBody(cairo_t* cr, double cx, double cy, double r, Color metal, void (*emblem)(cairo_t*, double, double, double)) {
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, r, r); }, metal, {.outline = 3, .shadow = 0.1, .highlight = 0.5});
  // The face takes 0.74 of the radius: with r = 50 it is 37, leaving a rim 13 wide. The emblem
  // receives this inner radius, not r.
  double ir = r * 0.74;
  cairo_save(cr);
  EllipsePath(cr, cx, cy, ir, ir);
  // The gradient runs dark at the top to light at the bottom, which makes the face look sunk into
  // the rim. Only y varies, so the x values can both be 0.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ir, 0, cy + ir);
  Color dk = Darker(metal, 0.16), lt = Lighter(metal, 0.2);
  cairo_pattern_add_color_stop_rgb(p, 0, dk.r, dk.g, dk.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lt.r, lt.g, lt.b);
  cairo_set_source(cr, p);
  // The preserved circle is reused by the stroke below, which then clears it so the emblem starts
  // from an empty path.
  cairo_fill_preserve(cr);
  // This drops only the local reference; the context holds its own for as long as the pattern is
  // its source.
  cairo_pattern_destroy(p);
  SetColor(cr, WithAlpha(Ink(metal), 0.55));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Each emblem embosses itself: a dark copy under a light one nudged up-left.
  emblem(cr, cx + 1, cy + 1, ir);
  cairo_restore(cr);
}

// A fish facing left. The body ends at cx + 0.3r and the tail's tip starts at cx + 0.2r, so the
// two overlap and leave no gap though they are filled separately.
void FishEmblem(cairo_t* cr, double cx, double cy, double r, Color c) {
  SetColor(cr, c);
  EllipsePath(cr, cx - r * 0.12, cy, r * 0.42, r * 0.28);
  cairo_fill(cr);
  cairo_move_to(cr, cx + r * 0.2, cy);
  cairo_line_to(cr, cx + r * 0.62, cy - r * 0.32);
  cairo_line_to(cr, cx + r * 0.62, cy + r * 0.32);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The dark copy goes down first and the light one covers most of it. CoinBody has already moved
// the centre by (+1, +1), so the light copy lands at (-0.5, -1) from the coin's centre. The eye
// repeats the (-1.5, -2) nudge to stay in place on the light copy; change them together.
void SilverEmblem(cairo_t* cr, double cx, double cy, double r) {
  FishEmblem(cr, cx, cy, r, Hex(0x7d8aa3));
  FishEmblem(cr, cx - 1.5, cy - 2, r, Hex(0xeef3fb));
  SetColor(cr, Hex(0x7d8aa3));
  EllipsePath(cr, cx - r * 0.32 - 1.5, cy - r * 0.05 - 2, r * 0.07, r * 0.07);
  cairo_fill(cr);
}

// Both stars share their radii and the 0.04r drop, so the nudge alone separates them and the dark
// one shows as an even edge at the lower right.
void GoldEmblem(cairo_t* cr, double cx, double cy, double r) {
  SetColor(cr, Hex(0xb9770e));
  StarPath(cr, cx, cy + r * 0.04, r * 0.6, r * 0.27, 5, 0);
  cairo_fill(cr);
  SetColor(cr, Hex(0xfff1a8));
  StarPath(cr, cx - 1.5, cy + r * 0.04 - 2, r * 0.6, r * 0.27, 5, 0);
  cairo_fill(cr);
}

void RoundStar(cairo_t* cr, double cx, double cy, double r, Color c, double outline) {
  // Stroking the star in its own colour rounds the points the way a cartoon star should look.
  PathFn star = [&](cairo_t* k) { StarPath(k, cx, cy, r * 0.9, r * 0.46, 5, 0); };
  cairo_save(cr);
  star(cr);
  SetColor(cr, Ink(c));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Half of a stroke falls outside the path. With r = 50 and outline = 3 the ink is 14 wide and
  // reaches 7 out, and the coloured stroke after it is 8 wide and reaches 4, so 3 units of ink
  // remain visible. Swapping the two strokes would hide the colour.
  cairo_set_line_width(cr, r * 0.16 + outline * 2);
  cairo_stroke(cr);
  star(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, r * 0.16);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The ink is already in place, so this pass asks for no outline; one here would cut a line
  // between the star and its rounded border.
  DrawShaded(cr, star, c, {.outline = 0, .shadow = 0.12, .highlight = 0.6});
}

// The fan opens upward from a hinge 0.62r below the centre. Angles run from -0.91 pi at the left
// to -0.09 pi at the right, negative because y grows downward, and are split into seven equal
// scallops of about 21 degrees.
void ScallopPath(cairo_t* cr, double cx, double cy, double r) {
  const int n = 7;
  double hx = cx, hy = cy + r * 0.62, R = r * 1.08;
  double a0 = kPi * (-1 + 0.09), a1 = -kPi * 0.09, d = (a1 - a0) / n;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, hx, hy);
  cairo_line_to(cr, hx + R * std::cos(a0), hy + R * std::sin(a0));
  for (int k = 0; k < n; ++k) {
    double mid = a0 + (k + 0.5) * d;
    // Each scallop is a half circle standing on the chord between two neighbouring rib ends, so
    // its centre is the chord's midpoint and its radius half the chord. With r = 100, R is 108,
    // the centre lies about 106.2 from the hinge and the radius is about 19.8. Consecutive arcs
    // therefore meet exactly at distance R.
    double ccx = hx + R * std::cos(d / 2) * std::cos(mid), ccy = hy + R * std::cos(d / 2) * std::sin(mid);
    cairo_arc(cr, ccx, ccy, R * std::sin(d / 2), mid - kPi / 2, mid + kPi / 2);
  }
  cairo_close_path(cr);
}

// ribs is read only when ribCount is above 1, so the plain shells can pass a null pointer with 0.
// The colours are painted inside a clip of the fan, and the outline follows once the clip is gone,
// so it shows at full width.
void ShellBody(cairo_t* cr, double cx, double cy, double r, const Color* ribs, int ribCount, Color base) {
  double hx = cx, hy = cy + r * 0.62;
  // Hinge ears behind the fan.
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, hx - r * 0.4, hy - r * 0.16, r * 0.8, r * 0.3, r * 0.1); },
             Darker(base, 0.08), {.outline = 3, .shadow = 0.1, .highlight = 0});
  PathFn fan = [&](cairo_t* c) { ScallopPath(c, cx, cy, r); };
  DrawShaded(cr, fan, base, {.outline = 0, .shadow = 0.1, .highlight = 0});
  const int n = 7;
  // These values repeat the ones in ScallopPath and must change with them, or the grooves would no
  // longer end in the notches between scallops.
  double R = r * 1.08, a0 = kPi * (-1 + 0.09), a1 = -kPi * 0.09, d = (a1 - a0) / n;
  cairo_save(cr);
  fan(cr);
  cairo_clip(cr);
  if (ribCount > 1) {
    for (int k = 0; k < n; ++k) {
      cairo_move_to(cr, hx, hy);
      // The wedges overshoot to 1.2R because the scallops bulge past R: with r = 100 they reach
      // about 126 from the hinge and the wedge about 130. The clip trims the excess.
      cairo_arc(cr, hx, hy, R * 1.2, a0 + k * d, a0 + (k + 1) * d);
      cairo_close_path(cr);
      // Colours repeat when there are fewer than seven: three give 0, 1, 2, 0, 1, 2, 0. At 0.85
      // alpha a little of the base shading still shows through.
      SetColor(cr, WithAlpha(ribs[k % ribCount], 0.85));
      cairo_fill(cr);
    }
  }
  // Ribs: a dark groove with a light ridge beside it.
  for (int k = 1; k < n; ++k) {
    // Counting from 1 to 6 skips the fan's two straight sides, which the final outline draws.
    // Grooves begin 0.18r out from the hinge so they don't crowd together there.
    double a = a0 + k * d;
    cairo_move_to(cr, hx + r * 0.18 * std::cos(a), hy + r * 0.18 * std::sin(a));
    cairo_line_to(cr, hx + R * std::cos(a), hy + R * std::sin(a));
    SetColor(cr, WithAlpha(Ink(base), 0.45));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Angles grow toward the right, so the ridge lies to the right of its groove, about 5 units
    // away near the rim when r = 100.
    double b = a + 0.05;
    cairo_move_to(cr, hx + r * 0.25 * std::cos(b), hy + r * 0.25 * std::sin(b));
    cairo_line_to(cr, hx + R * 0.95 * std::cos(b), hy + R * 0.95 * std::sin(b));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  DrawGlow(cr, cx - r * 0.3, cy - r * 0.25, r * 0.5, Color{1, 1, 1, 0.45});
  cairo_restore(cr);
  // The clip consumed the earlier path, so the fan has to be built again for the outline.
  fan(cr);
  SetColor(cr, Ink(base));
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The beetle faces left, with head, eye and antennae on that side. The head is painted before the
// dome so that the shell overlaps its back edge, and the eye comes last.
void BeetleBody(cairo_t* cr, double cx, double cy, double r, Color shell) {
  Color dark = Hex(0x2a2333);
  // Legs first so the shell covers their roots.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; ++i) {
    double lx = cx - r * 0.45 + i * r * 0.5;
    cairo_move_to(cr, lx, cy + r * 0.2);
    cairo_line_to(cr, lx - r * 0.12, cy + r * 0.62);
    cairo_line_to(cr, lx - r * 0.25, cy + r * 0.66);
    SetColor(cr, dark);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
  }
  // Antennae.
  cairo_move_to(cr, cx - r * 0.95, cy - r * 0.1);
  cairo_curve_to(cr, cx - r * 1.05, cy - r * 0.5, cx - r * 1.2, cy - r * 0.55, cx - r * 1.25, cy - r * 0.42);
  // Colour and round caps carry over from the legs, so this stroke has to stay after the loop and
  // inside the same save.
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, cx - r * 0.88, cy + r * 0.05, r * 0.34, r * 0.32); }, Hex(0x4a3f5c),
             {.outline = 3, .shadow = 0.12, .highlight = 0.3});
  // One path serves as both the shaded shell and the clip for its markings, so the two can't drift
  // apart.
  PathFn dome = [&](cairo_t* c) {
    cairo_move_to(c, cx - r * 0.72, cy + r * 0.32);
    cairo_curve_to(c, cx - r * 0.78, cy - r * 0.55, cx - r * 0.1, cy - r * 0.78, cx + r * 0.3, cy - r * 0.66);
    cairo_curve_to(c, cx + r * 0.85, cy - r * 0.5, cx + r * 1.02, cy - r * 0.05, cx + r * 0.92, cy + r * 0.32);
    cairo_close_path(c);
  };
  DrawShaded(cr, dome, shell, {.outline = 3, .shadow = 0.12, .highlight = 0.7});
  cairo_save(cr);
  dome(cr);
  cairo_clip(cr);
  cairo_move_to(cr, cx - r * 0.2, cy - r * 0.72);
  // The wing seam runs to 0.35r below the centre while the shell ends at 0.32r; the clip cuts it
  // flush with the edge.
  cairo_curve_to(cr, cx - r * 0.05, cy - r * 0.3, cx + r * 0.05, cy, cx + r * 0.05, cy + r * 0.35);
  SetColor(cr, WithAlpha(Ink(shell), 0.7));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  SetColor(cr, WithAlpha(Darker(shell, 0.3), 0.8));
  EllipsePath(cr, cx + r * 0.45, cy - r * 0.15, r * 0.12, r * 0.1);
  EllipsePath(cr, cx - r * 0.4, cy - r * 0.05, r * 0.1, r * 0.09);
  EllipsePath(cr, cx + r * 0.25, cy + r * 0.15, r * 0.08, r * 0.07);
  cairo_fill(cr);
  cairo_restore(cr);
  DrawEye(cr, cx - r * 0.98, cy - r * 0.02, r * 0.14, -0.5, 0, 0);
}

}  // namespace

void DrawSilverCoin(cairo_t* cr, double cx, double cy, double r) { CoinBody(cr, cx, cy, r, Hex(0xc8d2e2), SilverEmblem); }
void DrawGoldCoin(cairo_t* cr, double cx, double cy, double r) { CoinBody(cr, cx, cy, r, Hex(0xffc531), GoldEmblem); }

// The heights -0.78r, -0.3r and 0.92r and the half widths 0.5r and 0.92r appear again in
// DrawDiamond's facets. Move a corner here and the facets no longer fill the outline.
static void GemPath(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx - r * 0.92, cy - r * 0.3);
  cairo_line_to(cr, cx - r * 0.5, cy - r * 0.78);
  cairo_line_to(cr, cx + r * 0.5, cy - r * 0.78);
  cairo_line_to(cr, cx + r * 0.92, cy - r * 0.3);
  cairo_line_to(cr, cx, cy + r * 0.92);
  cairo_close_path(cr);
}

void DrawDiamond(cairo_t* cr, double cx, double cy, double r) {
  Color gem = Hex(0x58dcff);
  DrawGlow(cr, cx, cy, r * 1.05, Color{0.6, 0.95, 1, 0.35});
  PathFn sil = [&](cairo_t* c) { GemPath(c, cx, cy, r); };
  DrawShaded(cr, sil, gem, {.outline = 0, .shadow = 0, .highlight = 0});
  cairo_save(cr);
  sil(cr);
  cairo_clip(cr);
  // Facets: the crown as light triangles, the pavilion alternating light and dark.
  double ty = cy - r * 0.78, gy = cy - r * 0.3, by = cy + r * 0.92;
  struct Tri { double x1, y1, x2, y2, x3, y3; Color c; };
  const Tri tris[] = {
      {cx - r * 0.5, ty, cx - r * 0.92, gy, cx - r * 0.3, gy, Hex(0xb8f3ff)},
      {cx - r * 0.5, ty, cx, ty, cx - r * 0.3, gy, Hex(0x8beaff)},
      {cx, ty, cx - r * 0.3, gy, cx + r * 0.3, gy, Hex(0xe4fbff)},
      {cx, ty, cx + r * 0.5, ty, cx + r * 0.3, gy, Hex(0x8beaff)},
      {cx + r * 0.5, ty, cx + r * 0.92, gy, cx + r * 0.3, gy, Hex(0x45c3ec)},
      {cx - r * 0.92, gy, cx - r * 0.3, gy, cx, by, Hex(0x7fe4ff)},
      {cx - r * 0.3, gy, cx + r * 0.3, gy, cx, by, Hex(0x35b2e0)},
      {cx + r * 0.3, gy, cx + r * 0.92, gy, cx, by, Hex(0x1f8fc4)},
  };
  // The five crown and three lower triangles tile the silhouette without gaps. Each is filled and
  // then edged along the same path, and the clip keeps the edge lines from spilling outside the
  // gem.
  for (const auto& t : tris) {
    cairo_move_to(cr, t.x1, t.y1);
    cairo_line_to(cr, t.x2, t.y2);
    cairo_line_to(cr, t.x3, t.y3);
    cairo_close_path(cr);
    SetColor(cr, t.c);
    cairo_fill_preserve(cr);
    SetColor(cr, WithAlpha(Hex(0x1a6f9e), 0.5));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  sil(cr);
  SetColor(cr, Hex(0x0f4f7a));
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void DrawStarCoin(cairo_t* cr, double cx, double cy, double r) {
  RoundStar(cr, cx, cy + r * 0.06, r, Hex(0xffd23a), 3);
  SetColor(cr, WithAlpha(Hex(0xfff6c2), 0.9));
  // The pale star sits 0.04r lower than the large one, and its 0.38r points stay inside that
  // star's 0.46r notches, so it never touches the border.
  StarPath(cr, cx, cy + r * 0.1, r * 0.38, r * 0.18, 5, 0);
  cairo_fill(cr);
}

void DrawMoneyStar(cairo_t* cr, double cx, double cy, double r) {
  DrawGlow(cr, cx, cy, r * 1.2, Color{1, 0.92, 0.4, 0.55});
  RoundStar(cr, cx, cy + r * 0.06, r, Hex(0xffbf1f), 3);
  // A happy face makes the star a creature the star catcher wants.
  DrawEye(cr, cx - r * 0.18, cy - r * 0.02, r * 0.11, 0, 0.2);
  DrawEye(cr, cx + r * 0.18, cy - r * 0.02, r * 0.11, 0, 0.2);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // With y growing downward, the arc from 0.15 pi to 0.85 pi passes through the lowest point of
  // its circle, which makes it a smile.
  cairo_arc(cr, cx, cy + r * 0.14, r * 0.14, 0.15 * kPi, 0.85 * kPi);
  SetColor(cr, Hex(0x7a3d00));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  SetColor(cr, WithAlpha(Hex(0xff7a6b), 0.6));
  EllipsePath(cr, cx - r * 0.36, cy + r * 0.16, r * 0.09, r * 0.06);
  EllipsePath(cr, cx + r * 0.36, cy + r * 0.16, r * 0.09, r * 0.06);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawTreasureChest(cairo_t* cr, double cx, double cy, double r) {
  Color wood = Hex(0xb5652a), gold = Hex(0xffc83a);
  // mid is the top of the box, and the other parts are placed from it. With r = 100 the box spans
  // -2 to 86 from the centre.
  double left = cx - r * 0.98, right = cx + r * 0.98, mid = cy - r * 0.02, bottom = cy + r * 0.86, top = cy - r * 0.74;
  // Gold spilling from under the lid, drawn first so the lid sits on it.
  DrawGlow(cr, cx, mid, r * 0.9, Color{1, 0.9, 0.4, 0.6});
  for (int i = 0; i < 5; ++i) {
    // Odd coins sit 0.06r higher, giving an uneven heap. The even ones span mid - 0.24r to mid;
    // the lid's lower edge is at mid - 0.14r, so it hides their tops and the gold shows in the gap
    // above the box.
    double gx = cx - r * 0.6 + i * r * 0.3, gy = mid - r * 0.12 - (i % 2) * r * 0.06;
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, gx, gy, r * 0.17, r * 0.12); }, gold, 2);
  }
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, left, mid, right - left, bottom - mid, r * 0.12); }, wood,
             {.outline = 3, .shadow = 0.1, .highlight = 0.25});
  PathFn lid = [&](cairo_t* c) {
    cairo_move_to(c, left, mid - r * 0.14);
    // A cubic curve with both controls at one height rises three quarters of the way to them, so
    // the lid peaks at about cy - 0.67r, not at top - 0.1r.
    cairo_curve_to(c, left, top - r * 0.1, right, top - r * 0.1, right, mid - r * 0.14);
    cairo_close_path(c);
  };
  DrawShaded(cr, lid, Lighter(wood, 0.08), {.outline = 3, .shadow = 0.1, .highlight = 0.45});
  // Planks.
  cairo_save(cr);
  SetColor(cr, WithAlpha(Ink(wood), 0.45));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, left + 3, mid + (bottom - mid) * 0.5);
  cairo_line_to(cr, right - 3, mid + (bottom - mid) * 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (double bx : {cx - r * 0.62, cx + r * 0.62}) {
    DrawShaded(cr, [&](cairo_t* c) { cairo_rectangle(c, bx - r * 0.11, mid, r * 0.22, bottom - mid - 1.5); }, gold,
               {.outline = 2.5, .shadow = 0.15, .highlight = 0});
    // The height is chosen so the strap ends on the lid's lower edge: top + 0.1r plus mid - top -
    // 0.24r gives mid - 0.14r. A change to the lid's base needs the same change here.
    DrawShaded(cr, [&](cairo_t* c) { cairo_rectangle(c, bx - r * 0.11, top + r * 0.1, r * 0.22, mid - top - r * 0.24); },
               gold, {.outline = 2.5, .shadow = 0.15, .highlight = 0});
  }
  // The lock plate spans 0.22r either side of mid, bridging the gap between lid and box, so it has
  // to come after both.
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, cx - r * 0.2, mid - r * 0.22, r * 0.4, r * 0.44, r * 0.08); }, gold,
             {.outline = 2.5, .shadow = 0.12, .highlight = 0.5});
  SetColor(cr, Hex(0x5a3300));
  EllipsePath(cr, cx, mid - r * 0.04, r * 0.06, r * 0.07);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - r * 0.025, mid, r * 0.05, r * 0.12);
  cairo_fill(cr);
}

void DrawGoldenBeetle(cairo_t* cr, double cx, double cy, double r) {
  DrawGlow(cr, cx, cy - r * 0.1, r * 1.15, Color{1, 0.9, 0.35, 0.4});
  // The antennae reach 1.25r to the left while the shell stays within 1.02r on the right, so the
  // body moves 0.08r right to look centred. The glow keeps the true centre.
  BeetleBody(cr, cx + r * 0.08, cy, r, Hex(0xffc42e));
}

void DrawBeetle(cairo_t* cr, double cx, double cy, double r) { BeetleBody(cr, cx + r * 0.08, cy, r, Hex(0x3fae78)); }

void DrawPearl(cairo_t* cr, double cx, double cy, double r) {
  DrawGlow(cr, cx, cy, r * 1.25, Color{1, 0.9, 1, 0.35});
  cairo_save(cr);
  EllipsePath(cr, cx, cy, r, r);
  // The bright start circle is offset toward the upper left for the highlight. Its far edge lies
  // about 0.6r from the centre, inside the end circle, so the gradient covers the whole disc.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.96, 0.93, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.85, 0.9, 0.8, 0.95);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.72, 0.9);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, Hex(0x6a5a8c));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A pink-teal sheen at the rim, as nacre does.
  cairo_arc(cr, cx, cy, r * 0.78, 0.1 * kPi, 0.7 * kPi);
  cairo_set_source_rgba(cr, 1, 0.7, 0.85, 0.55);
  // The band covers 0.70r to 0.86r, clear of the outline, and the second arc reuses this width.
  cairo_set_line_width(cr, r * 0.16);
  cairo_stroke(cr);
  // The stroke before this emptied the path; otherwise cairo would join the two arcs with a
  // straight line.
  cairo_arc(cr, cx, cy, r * 0.78, 0.75 * kPi, 1.0 * kPi);
  cairo_set_source_rgba(cr, 0.6, 0.95, 0.95, 0.45);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  EllipsePath(cr, cx - r * 0.35, cy - r * 0.38, r * 0.2, r * 0.14);
  cairo_fill(cr);
}

void DrawShellPink(cairo_t* cr, double cx, double cy, double r) { ShellBody(cr, cx, cy, r, nullptr, 0, Hex(0xff8fbf)); }
void DrawShellGold(cairo_t* cr, double cx, double cy, double r) { ShellBody(cr, cx, cy, r, nullptr, 0, Hex(0xffc53a)); }

void DrawShellPearl(cairo_t* cr, double cx, double cy, double r) {
  const Color ribs[] = {Hex(0xf6f1ff), Hex(0xe9f6ff), Hex(0xfff0f7)};
  DrawGlow(cr, cx, cy, r * 1.2, Color{0.95, 0.9, 1, 0.4});
  ShellBody(cr, cx, cy, r, ribs, 3, Hex(0xe6def5));
}

void DrawShellRainbow(cairo_t* cr, double cx, double cy, double r) {
  const Color ribs[] = {Hex(0xff5b6e), Hex(0xff9a3d), Hex(0xffe14a), Hex(0x6fdc5a),
                        Hex(0x45c8ff), Hex(0x6d7bff), Hex(0xc46bff)};
  DrawGlow(cr, cx, cy, r * 1.25, Color{1, 1, 0.9, 0.45});
  // The count is passed by hand and must not exceed the array's length. Seven colours give each
  // wedge its own.
  ShellBody(cr, cx, cy, r, ribs, 7, Hex(0xffb0d0));
}

}  // namespace aq
