/*
 * Paints one fish with cairo from a fixed look and a per-frame pose, nose to the left. DrawFish
 * picks between a side view and, when the horizontal scale is close to zero, a head-on view. The
 * side view is layered back to front: rear fins, body, markings clipped to the body, outline,
 * pectoral fin, mouth and eye. The path helpers only append to the current path, so the same shape
 * can be filled, used as a clip and stroked. Nearly every size is a fraction of the body length L
 * or of the body height H, which is L times the look's height.
 */
#include "fish_draw.h"

#include <algorithm>
#include <cmath>

#include "paint.h"

namespace aq {

namespace {

// Stops at three quarters grey, so a fully dead fish keeps a quarter of its own colour.
Color Dim(Color c, double dead) { return Mix(c, Hex(0x9a9aa8), dead * 0.75); }

// The fan is laid out from its root at the origin, so swing pivots it there. Cairo transforms
// points as they are added and restore does not discard the path, so the shape stays in place for
// the caller.
void TailPath(cairo_t* cr, const FishLook& k, double rootX, double swing) {
  double T = k.length * k.tail, S = T * k.tailSpread;
  cairo_save(cr);
  cairo_translate(cr, rootX, 0);
  cairo_rotate(cr, swing);
  cairo_move_to(cr, 0, -k.length * k.height * 0.1);
  cairo_curve_to(cr, T * 0.4, -S * 0.6, T * 0.8, -S * 1.05, T * 1.0, -S * 0.85);
  // Rounded fan edge with a shallow notch in the middle.
  cairo_curve_to(cr, T * 1.15, -S * 0.4, T * 0.95, -S * 0.1, T * 0.85, 0);
  cairo_curve_to(cr, T * 0.95, S * 0.1, T * 1.15, S * 0.4, T * 1.0, S * 0.85);
  cairo_curve_to(cr, T * 0.8, S * 1.05, T * 0.4, S * 0.6, 0, k.length * k.height * 0.1);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// The rear ends in a blunt stump at 0.46 L with half height 0.1 H. The tail root has that same
// half height and starts at 0.42 L, so the two overlap and a swinging tail shows no gap.
void BodyPath(cairo_t* cr, double L, double H) {
  cairo_move_to(cr, -L / 2, 0);
  cairo_curve_to(cr, -L / 2, -H * 0.55, -L * 0.1, -H * 0.56, L * 0.12, -H * 0.42);
  cairo_curve_to(cr, L * 0.3, -H * 0.3, L * 0.4, -H * 0.16, L * 0.46, -H * 0.1);
  cairo_line_to(cr, L * 0.46, H * 0.1);
  cairo_curve_to(cr, L * 0.4, H * 0.18, L * 0.3, H * 0.36, L * 0.1, H * 0.46);
  cairo_curve_to(cr, -L * 0.12, H * 0.56, -L / 2, H * 0.5, -L / 2, 0);
  cairo_close_path(cr);
}

// Flap moves only the tips or upper control points, so the base stays put on the back. The spiked
// form alternates tips of 0.8 H and 0.87 H, with valleys that sink toward the tail as the back
// does.
void DorsalPath(cairo_t* cr, const FishLook& k, double flap) {
  double L = k.length, H = L * k.height;
  if (k.spikyFin) {
    cairo_move_to(cr, -L * 0.2, -H * 0.48);
    for (int i = 0; i < 5; ++i) {
      double x = -L * 0.2 + i * L * 0.09;
      cairo_line_to(cr, x + L * 0.06, -H * (0.8 + 0.07 * (i % 2)) - flap * 2);
      cairo_line_to(cr, x + L * 0.09, -H * 0.46 + i * H * 0.02);
    }
    cairo_line_to(cr, L * 0.28, -H * 0.3);
    cairo_close_path(cr);
    return;
  }
  cairo_move_to(cr, -L * 0.12, -H * 0.5);
  cairo_curve_to(cr, -L * 0.05, -H * 0.95 - flap * 3, L * 0.2, -H * 0.9 - flap * 3, L * 0.3, -H * 0.62);
  cairo_curve_to(cr, L * 0.25, -H * 0.4, L * 0.2, -H * 0.36, L * 0.16, -H * 0.4);
  cairo_close_path(cr);
}

// The point (x, y) is the middle of the base and s is half the base width.
void Crown(cairo_t* cr, double x, double y, double s) {
  PathFn crown = [&](cairo_t* c) {
    cairo_move_to(c, x - s, y);
    cairo_line_to(c, x - s * 1.1, y - s * 1.1);
    cairo_line_to(c, x - s * 0.45, y - s * 0.5);
    cairo_line_to(c, x, y - s * 1.35);
    cairo_line_to(c, x + s * 0.45, y - s * 0.5);
    cairo_line_to(c, x + s * 1.1, y - s * 1.1);
    cairo_line_to(c, x + s, y);
    cairo_close_path(c);
  };
  DrawShaded(cr, crown, Hex(0xffcc33), {.outline = 2.5, .shadow = 0.12, .highlight = 0.6, .ink = Hex(0x6b4300)});
  // These offsets repeat the three spike tips in the path above, so a change to one needs the
  // other.
  const double gems[][2] = {{-1.1, -1.1}, {0, -1.35}, {1.1, -1.1}};
  for (const auto& g : gems)
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, x + g[0] * s, y + g[1] * s, s * 0.2, s * 0.2); }, Hex(0xff3b6b), 1.5);
  DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, x, y - s * 0.35, s * 0.22, s * 0.18); }, Hex(0x3bd1ff), 1.5);
}

// Head-on view for the middle of a turn, where a squeezed side view would be a sliver.
void DrawFront(cairo_t* cr, const FishLook& k, const FishPose& p, double cx, double cy) {
  // The height matches the side view, so the fish does not jump in size mid-turn. Of the pose,
  // only bob is used here.
  const double H = k.length * k.height, W = H * 0.78;
  const Color body = k.body, fin = k.fin;
  const Shade finShade{.outline = 3, .shadow = 0.1, .highlight = 0};
  cairo_save(cr);
  cairo_translate(cr, cx, cy + p.bob);
  // Tail fan peeks out behind, dorsal on top, pectorals out to the sides.
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, 0, H * 0.05, H * 0.12, H * 0.7); }, Darker(fin, 0.1), finShade);
  DrawShaded(cr, [&](cairo_t* c) {
    cairo_move_to(c, -H * 0.1, -H * 0.4);
    cairo_curve_to(c, -H * 0.08, -H * 0.85, H * 0.08, -H * 0.85, H * 0.1, -H * 0.4);
    cairo_close_path(c);
  }, fin, finShade);
  for (int side = -1; side <= 1; side += 2) {
    DrawShaded(cr, [&](cairo_t* c) {
      cairo_move_to(c, side * W * 0.4, H * 0.1);
      cairo_curve_to(c, side * W * 0.8, H * 0.0, side * W * 0.95, H * 0.2, side * W * 0.75, H * 0.35);
      cairo_close_path(c);
    }, Lighter(fin, 0.15), finShade);
  }
  PathFn face = [&](cairo_t* c) { EllipsePath(c, 0, 0, W / 2, H * 0.52); };
  DrawShaded(cr, face, body, {.outline = 3, .shadow = 0.1, .shadowTone = 0.2, .highlight = 0.5});
  // The belly ellipse reaches down to 0.65 H while the face ends at 0.52 H, so the clip trims the
  // excess.
  cairo_save(cr);
  face(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(k.belly, 0.9));
  EllipsePath(cr, 0, H * 0.4, W * 0.4, H * 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
  const double er = H * 0.17 * k.eye;
  for (int side = -1; side <= 1; side += 2) DrawEye(cr, side * W * 0.24, -H * 0.1, er, 0, 0.2, 0, k.iris);
  if (k.angryBrow) {
    for (int side = -1; side <= 1; side += 2) {
      // The outer end is higher than the inner one, which makes the scowl.
      cairo_move_to(cr, side * W * 0.42, -H * 0.1 - er * 1.5);
      cairo_line_to(cr, side * W * 0.06, -H * 0.1 - er * 1.0);
      StrokeOutlined(cr, er * 0.3, Darker(body, 0.35), Ink(body), 1.5);
    }
  }
  DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, 0, H * 0.2, H * 0.08, H * 0.06); }, Hex(0x5a1020), Ink(body), 2.5);
  if (k.crown) Crown(cr, 0, -H * 0.46, H * 0.3);
  cairo_restore(cr);
}

}  // namespace

void DrawFish(cairo_t* cr, const FishLook& k, const FishPose& p, double cx, double cy) {
  // A five-frame turn has scales of about 1, 0.71, 0, -0.71 and -1, so just its middle frame goes
  // head-on.
  if (std::abs(p.scaleX) < 0.25) {
    DrawFront(cr, k, p, cx, cy);
    return;
  }
  const double L = k.length, H = L * k.height, d = p.dead;
  const Color body = Dim(k.body, d), belly = Dim(k.belly, d), fin = Dim(k.fin, d), spots = Dim(k.spots, d);
  // The drawing's centre sits between the nose and the tail tip.
  const double total = L * (1 + k.tail * 0.9);
  cairo_save(cr);
  cairo_translate(cr, cx, cy + p.bob);
  cairo_rotate(cr, p.tilt);
  double sx = p.scaleX, sy = p.scaleY;
  if (std::abs(sx) < 0.18) sx = sx < 0 ? -0.18 : 0.18;
  // The middle frame of a roll has a scale of about zero, which would make the matrix
  // non-invertible and put the cairo context into an error state. Keeping the sign preserves which
  // way up the fish is.
  if (std::abs(sy) < 0.12) sy = sy < 0 ? -0.12 : 0.12;
  cairo_scale(cr, sx, sy);
  // Body coordinates are centred on the body alone, so this shifts left by half the tail's extra
  // length. With L about 170.8 and a total of 240 the shift is about 34.6, putting the nose at
  // -120. It follows the scale, so a mirrored fish stays centred too.
  cairo_translate(cr, -(total / 2 - L / 2), 0);
  const Shade finShade{.outline = 3 / std::max(std::abs(sx), 0.5), .shadow = 0.1, .highlight = 0};

  if (k.star) DrawGlow(cr, 0, 0, L * 0.55, Color{1, 0.9, 0.5, 0.35 * (1 - d)});
  // Both rear fins go down before the body, which hides their roots.
  DrawShaded(cr, [&](cairo_t* c) { DorsalPath(c, k, p.finFlap); }, fin, finShade);
  DrawShaded(cr, [&](cairo_t* c) { TailPath(c, k, L * 0.42, p.tailSwing); }, fin, finShade);
  // Tail rays.
  cairo_save(cr);
  // The clip is taken first, then the same shift and swing are applied again so the rays move with
  // the fan. They are drawn longer than the fan and the clip cuts them at its edge.
  TailPath(cr, k, L * 0.42, p.tailSwing);
  cairo_clip(cr);
  cairo_translate(cr, L * 0.42, 0);
  cairo_rotate(cr, p.tailSwing);
  SetColor(cr, WithAlpha(spots, 0.55));
  cairo_set_line_width(cr, std::max(1.5, L * 0.018));
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, L * 0.05, 0);
    cairo_line_to(cr, L * k.tail * 1.1, i * L * k.tail * k.tailSpread * 0.38);
  }
  cairo_stroke(cr);
  cairo_restore(cr);

  PathFn bodyPath = [&](cairo_t* c) { BodyPath(c, L, H); };
  // No outline yet, because the belly and spots would paint over its inner half.
  DrawShaded(cr, bodyPath, body, {.outline = 0, .shadow = 0.12, .shadowTone = 0.22, .highlight = 0});
  cairo_save(cr);
  bodyPath(cr);
  cairo_clip(cr);
  // Pale belly and a few back spots, both clipped to the body.
  SetColor(cr, WithAlpha(belly, 0.9));
  EllipsePath(cr, -L * 0.08, H * 0.42, L * 0.42, H * 0.3);
  cairo_fill(cr);
  SetColor(cr, WithAlpha(spots, 0.5));
  const double dots[][3] = {{0.05, -0.25, 0.06}, {0.2, -0.12, 0.05}, {0.3, -0.02, 0.04}, {-0.05, -0.05, 0.045}};
  for (const auto& s : dots) {
    // Each row holds x, y and radius; y is stretched by 1.5, so the first spot sits at 0.05 L,
    // -0.375 H.
    EllipsePath(cr, L * s[0], H * s[1] * 1.5, L * s[2], L * s[2] * 0.85);
    cairo_fill(cr);
  }
  if (k.eyeSpot) {
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, L * 0.3, -H * 0.02, H * 0.11, H * 0.11); }, Dim(Hex(0xff7a1f), d),
             Dim(Hex(0x2a1a0a), d), 3);
  }
  if (k.star) {
    DrawShaded(cr, [&](cairo_t* c) { StarPath(c, L * 0.1, H * 0.02, H * 0.26, H * 0.11, 5, 0); }, Dim(Hex(0xfff3a0), d),
               {.outline = 2, .shadow = 0.1, .highlight = 0});
  }
  // Gill line.
  cairo_arc(cr, -L * 0.38, 0, H * 0.38, -0.9, 0.9);
  SetColor(cr, WithAlpha(Ink(body), 0.5));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Soft top light.
  DrawGlow(cr, -L * 0.15, -H * 0.3, L * 0.28, Color{1, 1, 1, 0.35});
  cairo_restore(cr);
  // Clipping consumed the earlier path, so it is built again. The clip must be gone by now or it
  // would cut off the outer half of the stroke.
  bodyPath(cr);
  SetColor(cr, Ink(body));
  // The pen is squeezed along with the fish, so it is widened to compensate: at a scale of 0.71 it
  // becomes about 4.2. The floor of 0.5 caps it at 6.
  cairo_set_line_width(cr, 3 / std::max(std::abs(sx), 0.5));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);

  // Pectoral fin flaps about its root behind the gill.
  cairo_save(cr);
  cairo_translate(cr, -L * 0.16, H * 0.14);
  // A flap of -1 to 1 swings the fin between 0.15 and 0.85 radians below level.
  cairo_rotate(cr, 0.5 + p.finFlap * 0.35);
  DrawShaded(cr, [&](cairo_t* c) {
    cairo_move_to(c, 0, 0);
    cairo_curve_to(c, L * 0.1, -H * 0.12, L * 0.22, -H * 0.06, L * 0.22, H * 0.02);
    cairo_curve_to(c, L * 0.16, H * 0.1, L * 0.06, H * 0.08, 0, 0);
    cairo_close_path(c);
  }, Lighter(fin, 0.15), finShade);
  cairo_restore(cr);

  // Mouth: a smile, or an open maw when eating (with teeth for carnivores).
  const double mx = -L * 0.47, my = H * 0.08;
  if (p.mouth > 0.05) {
    // Opening grows mostly in height: from 0.3 to 1 the half width goes from 0.23 H to 0.3 H, the
    // half height from 0.096 H to 0.32 H.
    double mw = H * 0.2 + H * 0.1 * p.mouth, mh = H * 0.32 * p.mouth;
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, mx + mw * 0.4, my, mw, mh); }, Hex(0x5a1020), Ink(body), 2.5);
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, mx + mw * 0.5, my + mh * 0.45, mw * 0.5, mh * 0.35); }, Hex(0xff6f8a), 0);
  } else {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // With y pointing down, decreasing angles here sweep through the lower left, giving a short
    // upturned curve.
    cairo_arc_negative(cr, mx + H * 0.18, my - H * 0.06, H * 0.14, kPi * 0.95, kPi * 0.45);
    SetColor(cr, Ink(body));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  if (k.teeth > 0) {
    // The floor keeps the teeth showing over a closed mouth. The count is per jaw, so 4 draws 8,
    // each pointing at the opposite jaw.
    double open = H * 0.3 * std::max(p.mouth, 0.08);
    for (int i = 0; i < k.teeth; ++i) {
      double tx = mx + H * 0.05 + i * H * 0.32 / k.teeth;
      for (int side = -1; side <= 1; side += 2) {
        double ty = my + side * open * 0.85;
        DrawFlat(cr, [&](cairo_t* c) {
          cairo_move_to(c, tx, ty);
          cairo_line_to(c, tx + H * 0.06, ty - side * H * 0.12);
          cairo_line_to(c, tx + H * 0.12, ty);
          cairo_close_path(c);
        }, kWhite, Hex(0x3a3a4a), 1.5);
      }
    }
  }
  // Eye, brow and cheek.
  const double ex = -L * 0.27, ey = -H * 0.1, er = H * 0.22 * k.eye;
  // In a five-frame death the eye changes on the third frame, when the body is nearly edge-on.
  if (d > 0.45)
    DrawDeadEye(cr, ex, ey, er);
  else
    DrawEye(cr, ex, ey, er, p.lookX, 0.1, 0, k.iris);
  if (k.angryBrow) {
    cairo_move_to(cr, ex - er * 1.1, ey - er * 1.45);
    cairo_line_to(cr, ex + er * 1.1, ey - er * 0.95);
    StrokeOutlined(cr, er * 0.3, Darker(body, 0.35), Ink(body), 1.5);
  } else {
    SetColor(cr, WithAlpha(Hex(0xff6f8a), 0.45 * (1 - d)));
    EllipsePath(cr, ex + er * 0.2, ey + er * 1.5, er * 0.55, er * 0.3);
    cairo_fill(cr);
  }
  if (k.crown) Crown(cr, -L * 0.27, -H * 0.44, H * 0.3);
  cairo_restore(cr);
  // Drawn outside the fish's transform so the sparkles are not squashed; scaleX is applied by hand
  // to keep them on the proper side when mirrored.
  if (k.star && d < 0.5) {
    DrawTwinkle(cr, cx - L * 0.3 * p.scaleX, cy - H * 0.7, H * 0.2, 0.9);
    DrawTwinkle(cr, cx + L * 0.45 * p.scaleX, cy + H * 0.5, H * 0.14, 0.8);
  }
}

}  // namespace aq
