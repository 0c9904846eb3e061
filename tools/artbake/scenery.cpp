/*
 * Draws the parts of an underwater backdrop straight onto a caller's cairo context: full-width
 * layers such as water, light, hills and sand, and single pieces placed by their base point or
 * centre. Nothing is kept between calls, so the order of calls is the depth order, and a later
 * piece covers an earlier one. The solid pieces build a path and hand it to DrawShaded with a
 * colour and a Shade, while the layers fill or stroke with cairo directly. Functions that take an
 * Rng advance the caller's generator, so adding, dropping or reordering such calls changes the
 * random details of whatever is drawn after them.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "paint.h"

namespace aq {

namespace {

// Outline width in px that shows outside a shape. BranchCoral doubles it because its ink stroke
// has to stick out on both sides.
constexpr double kLine = 2.0;

// Soft radial highlights cost many PNG bytes on big shapes, so scenery keeps them off by default.
Shade BackShade(double highlight = 0) {
  return {.outline = kLine, .shadow = 0.12, .shadowTone = 0.22, .highlight = highlight};
}

}  // namespace

void WaterGradient(cairo_t* cr, double w, double h, Color top, Color bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  Color mid = Mix(top, bottom, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  // The context takes its own reference to the pattern, so destroying ours after the fill is
  // enough. There is no save here, so the gradient stays the context's source after return.
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void LightRays(cairo_t* cr, double w, double h, int count, double alpha, Color tint, Rng& rng) {
  cairo_save(cr);
  for (int i = 0; i < count; ++i) {
    // Gives each ray its own slot across the width, so rays scatter without bunching up. With w
    // 1000 and count 5, ray 2 starts between 420 and 580.
    double x = w * (i + rng.Range(0.1, 0.9)) / count;
    // top and bottom are half-widths: a ray 40 px wide at the top ends 100 to 180 px wide. lean is
    // positive throughout, so the rays all slant right.
    double top = rng.Range(18, 50), bottom = top * rng.Range(2.5, 4.5), lean = rng.Range(120, 260);
    double len = h * rng.Range(0.55, 0.85), a = alpha * rng.Range(0.5, 1.0);
    // The fade ends exactly at len, where the shape is cut off, so the ray has no visible lower
    // edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, len);
    cairo_pattern_add_color_stop_rgba(g, 0, tint.r, tint.g, tint.b, a);
    cairo_pattern_add_color_stop_rgba(g, 1, tint.r, tint.g, tint.b, 0);
    cairo_set_source(cr, g);
    cairo_move_to(cr, x - top, -5);
    cairo_line_to(cr, x + top, -5);
    cairo_line_to(cr, x + lean + bottom, len);
    cairo_line_to(cr, x + lean - bottom, len);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_restore(cr);
}

void FarHills(cairo_t* cr, double w, double baseY, double amp, Color c, Rng& rng) {
  cairo_save(cr);
  // The fill reaches just 400 px below baseY, so on a deeper canvas something drawn later has to
  // cover the rest.
  cairo_move_to(cr, -10, baseY + 400);
  cairo_line_to(cr, -10, baseY);
  double x = -10;
  while (x < w + 10) {
    double step = rng.Range(140, 300);
    // Both control points sit at this height, and such a curve gets three quarters of the way to
    // them: with level ends, a peak 100 px up gives a crest 75 px up.
    double peak = baseY - rng.Range(0.3, 1.0) * amp;
    cairo_curve_to(cr, x + step * 0.3, peak, x + step * 0.7, peak, x + step, baseY - rng.Range(0, 0.25) * amp);
    x += step;
  }
  // The last hill may end up to 300 px past w + 10. Coming back to w + 10 keeps this closing side
  // beyond the right edge.
  cairo_line_to(cr, w + 10, baseY + 400);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

void SandFloor(cairo_t* cr, double w, double h, double topY, Color top, Color bottom, Rng& rng) {
  cairo_save(cr);
  cairo_move_to(cr, -10, h + 10);
  cairo_line_to(cr, -10, topY);
  for (double x = -10; x < w + 10; x += 160) {
    double d1 = rng.Range(-12, 12), d2 = rng.Range(-12, 12);
    // Waves start and end at topY, so neighbours join without a gap, and the random control points
    // move the edge by at most 9 px between those joints.
    cairo_curve_to(cr, x + 55, topY + d1, x + 105, topY + d2, x + 160, topY);
  }
  cairo_line_to(cr, w + 10, h + 10);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, topY - 12, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  // Keeps the path for the ink stroke below. That stroke also follows the sides and bottom, which
  // lie 10 px or more outside the canvas, so the wavy edge is what shows.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, Ink(top));
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
  // Ripples: short light arcs with a darker one under each.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 46; ++i) {
    // Expects sand more than 35 px deep; with less, the y range turns round and can put ripples
    // above topY.
    double x = rng.Range(0, w), y = rng.Range(topY + 25, h - 10), len = rng.Range(30, 80);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y - 5, x + len * 0.7, y - 5, x + len, y);
    SetColor(cr, WithAlpha(Darker(top, 0.18), 0.55));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 4, y - 3);
    cairo_curve_to(cr, x + len * 0.3, y - 8, x + len * 0.7, y - 8, x + len - 4, y - 3);
    SetColor(cr, WithAlpha(Lighter(top, 0.4), 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 40; ++i) {
    double x = rng.Range(0, w), y = rng.Range(topY + 15, h - 5), r = rng.Range(3, 9);
    Color pc = Mix(top, Hex(0x8a7a6a), rng.Range(0.2, 0.6));
    DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, x, y, r * 1.3, r); }, pc,
               {.outline = 1.5, .shadow = 0.15, .highlight = 0.3});
  }
  cairo_restore(cr);
}

void Haze(cairo_t* cr, double w, double h, Color c, double alpha) {
  cairo_save(cr);
  SetColor(cr, WithAlpha(c, alpha));
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Vignette(cairo_t* cr, double w, double h, double alpha) {
  // Side bands only: a separable darkening costs far fewer PNG bytes than a radial one and the
  // sides are the part beyond the play view anyway.
  cairo_save(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0.08, alpha);
  // The middle stays clear: at w 2000 the bands cover 0 to 440 and 1560 to 2000.
  cairo_pattern_add_color_stop_rgba(g, 0.22, 0, 0, 0.08, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.78, 0, 0, 0.08, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0.08, alpha);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void Seaweed(cairo_t* cr, double x, double baseY, double height, double width, Color c, double phase) {
  const int n = 16;
  const double sway = std::max(width * 1.2, height * 0.08);
  auto mid = [&](int i) {
    double t = static_cast<double>(i) / n;
    // Scaling the sway by t pins the root at (x, baseY) and lets the tip swing furthest.
    return std::make_pair(x + std::sin(phase + t * 5.0) * sway * t, baseY - height * t);
  };
  DrawShaded(cr, [&](cairo_t* k) {
    for (int i = 0; i <= n; ++i) {
      auto [mx, my] = mid(i);
      // Tapers to 15% at the tip: a width of 18 gives a half-width of 9 at the root and 1.35 at
      // the top.
      double half = width * 0.5 * (1 - 0.85 * i / n);
      // The first call has no current point, so cairo treats it as a move. The outline goes up the
      // left side here and down the right side below.
      cairo_line_to(k, mx - half, my);
    }
    for (int i = n; i >= 0; --i) {
      auto [mx, my] = mid(i);
      double half = width * 0.5 * (1 - 0.85 * i / n);
      cairo_line_to(k, mx + half, my);
    }
    cairo_close_path(k);
  }, c, BackShade());
}

void Kelp(cairo_t* cr, double x, double baseY, double height, Color c, double phase) {
  Seaweed(cr, x, baseY, height, 18, Darker(c, 0.1), phase);
  // Has to match the sway inside Seaweed so the blades sit on the stalk. At width 18 Seaweed uses
  // this same value from a height of 270 up, where it passes 18 * 1.2 = 21.6.
  const double sway = height * 0.08;
  // Blades along the stalk, alternating sides, each with a little float at its root.
  for (int i = 1; i < 9; ++i) {
    double t = i / 9.0;
    double sx = x + std::sin(phase + t * 5.0) * sway * t, sy = baseY - height * t;
    // Odd blades go right, even ones left. Lengths are in px whatever the kelp's height, from
    // about 67 at the lowest to 45 at the highest.
    double side = i % 2 ? 1 : -1, len = 70 * (1 - t * 0.4);
    DrawShaded(cr, [&](cairo_t* k) {
      cairo_move_to(k, sx, sy);
      cairo_curve_to(k, sx + side * len * 0.4, sy - 30, sx + side * len, sy - 18, sx + side * len * 1.1, sy - 40);
      cairo_curve_to(k, sx + side * len * 0.7, sy - 5, sx + side * len * 0.3, sy + 6, sx, sy);
      cairo_close_path(k);
    }, c, BackShade());
    DrawShaded(cr, [&](cairo_t* k) { EllipsePath(k, sx + side * 6, sy - 3, 6, 6); }, Hex(0xc9b441), BackShade(0.5));
  }
}

void BranchCoral(cairo_t* cr, double x, double baseY, double size, Color c, Rng& rng) {
  // Branches are round-capped strokes: ink pass for all, then fill pass, so joins stay clean.
  struct Seg { double x0, y0, x1, y1, w; };
  std::vector<Seg> segs;
  // Stores a segment, then forks into two thinner ones until depth runs out. Depth 3 gives 1 + 2 +
  // 4 + 8 = 15 segments; a size of 100 starts with a trunk 38 long and 16 wide, and the last twigs
  // are 6.75 wide.
  std::function<void(double, double, double, double, double, int)> grow =
      [&](double px, double py, double ang, double len, double w, int depth) {
        double nx = px + std::cos(ang) * len, ny = py + std::sin(ang) * len;
        segs.push_back({px, py, nx, ny, w});
        if (depth == 0) return;
        grow(nx, ny, ang - rng.Range(0.3, 0.6), len * rng.Range(0.6, 0.8), w * 0.75, depth - 1);
        grow(nx, ny, ang + rng.Range(0.3, 0.6), len * rng.Range(0.6, 0.8), w * 0.75, depth - 1);
      };
  // With y down, an angle of -kPi / 2 points straight up.
  grow(x, baseY, -kPi / 2 + rng.Range(-0.15, 0.15), size * 0.38, size * 0.16, 3);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 3; ++pass) {
    for (const auto& s : segs) {
      cairo_move_to(cr, s.x0, s.y0);
      cairo_line_to(cr, s.x1, s.y1);
      if (pass == 0) {
        SetColor(cr, Ink(c));
        // Strokes are centred on their line: a 16 px branch gets 20 px of ink, and the 16 px fill
        // over it leaves 2 px on either side.
        cairo_set_line_width(cr, s.w + kLine * 2);
      } else if (pass == 1) {
        SetColor(cr, c);
        cairo_set_line_width(cr, s.w);
      } else {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_set_line_width(cr, s.w * 0.3);
      }
      cairo_stroke(cr);
    }
    if (pass == 2) break;
  }
  cairo_restore(cr);
}

void BrainCoral(cairo_t* cr, double cx, double baseY, double rx, double ry, Color c) {
  // Named because it is used twice, to draw the body and to clip the grooves. Its top lies at
  // 0.975 of ry, just above the last groove at 0.96.
  PathFn dome = [&](cairo_t* k) {
    cairo_move_to(k, cx - rx, baseY);
    cairo_curve_to(k, cx - rx, baseY - ry * 1.3, cx + rx, baseY - ry * 1.3, cx + rx, baseY);
    cairo_close_path(k);
  };
  DrawShaded(cr, dome, c, BackShade(0.2));
  cairo_save(cr);
  dome(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(Darker(c, 0.3), 0.7));
  cairo_set_line_width(cr, 2.5);
  for (int i = 1; i < 5; ++i) {
    double y = baseY - ry * i * 0.24;
    cairo_move_to(cr, cx - rx, y);
    // Steps of 16 px can run past the right side of the dome; the clip cuts them off.
    for (double x = cx - rx; x < cx + rx; x += 16) cairo_curve_to(cr, x + 4, y - 7, x + 12, y + 7, x + 16, y);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void Rock(cairo_t* cr, double cx, double baseY, double w, double h, Color c, Rng& rng) {
  double j[6];
  // Rolled before the path is built, so the rock keeps one shape however often the path runs. The
  // jitter moves the shoulders; the foot stays w wide and the middle point h high.
  for (double& v : j) v = rng.Range(-0.12, 0.12);
  DrawShaded(cr, [&](cairo_t* k) {
    cairo_move_to(k, cx - w / 2, baseY);
    cairo_curve_to(k, cx - w * (0.55 + j[0]), baseY - h * 0.6, cx - w * (0.3 + j[1]), baseY - h * (1 + j[2]), cx, baseY - h);
    cairo_curve_to(k, cx + w * (0.3 + j[3]), baseY - h * (1 + j[4]), cx + w * (0.55 + j[5]), baseY - h * 0.5, cx + w / 2, baseY);
    cairo_close_path(k);
  }, c, BackShade());
}

void GlowPlant(cairo_t* cr, double x, double baseY, double height, Color stem, Color glow, Rng& rng) {
  double bend = rng.Range(-30, 30);
  double tx = x + bend, ty = baseY - height;
  // Starts a subpath without clearing the context, so the current path must be empty or leftovers
  // get stroked with the stem.
  cairo_move_to(cr, x, baseY);
  cairo_curve_to(cr, x, baseY - height * 0.5, tx, ty + height * 0.4, tx, ty);
  StrokeOutlined(cr, 6, stem, Ink(stem), kLine);
  DrawGlow(cr, tx, ty, height * 0.45, WithAlpha(glow, 0.55));
  DrawShaded(cr, [&](cairo_t* k) { EllipsePath(k, tx, ty, 13, 15); }, glow,
             {.outline = kLine, .shadow = 0.1, .shadowTone = 0.1, .highlight = 0.8});
  DrawGlow(cr, tx, ty, 9, Color{1, 1, 1, 0.8});
}

void Column(cairo_t* cr, double cx, double baseY, double w, double h, Color c, bool broken, Rng& rng) {
  double top = baseY - h;
  PathFn shaft = [&](cairo_t* k) {
    cairo_move_to(k, cx - w / 2, baseY);
    if (broken) {
      cairo_line_to(k, cx - w / 2, top + 10);
      // The fourth point lands on the right edge, ready for the line down. For w 80 and cx 100 the
      // points are at x 80, 100, 120 and 140.
      for (int i = 1; i <= 4; ++i) cairo_line_to(k, cx - w / 2 + w * i / 4.0, top + rng.Range(-12, 22));
    } else {
      cairo_line_to(k, cx - w / 2, top);
      cairo_line_to(k, cx + w / 2, top);
    }
    cairo_line_to(k, cx + w / 2, baseY);
    cairo_close_path(k);
  };
  DrawShaded(cr, shaft, c, {.outline = kLine, .shadow = 0.18, .shadowTone = 0.2, .highlight = 0});
  cairo_save(cr);
  shaft(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(Darker(c, 0.25), 0.6));
  cairo_set_line_width(cr, 2);
  for (int i = 1; i < 5; ++i) {
    double fx = cx - w / 2 + w * i / 5.0;
    cairo_move_to(cr, fx, baseY);
    // Runs past the top because a broken edge can rise 12 px above it; the clip trims the excess.
    cairo_line_to(cr, fx, top - 20);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Drawn after the restore because the foot and the capital are wider than the shaft and the clip
  // would cut them.
  DrawShaded(cr, [&](cairo_t* k) { cairo_rectangle(k, cx - w * 0.7, baseY - 18, w * 1.4, 18); }, Darker(c, 0.05),
             BackShade(0));
  // The capital overlaps the shaft by 2 px and rises 20 px above it, so a whole column stands h +
  // 20 tall.
  if (!broken)
    DrawShaded(cr, [&](cairo_t* k) { RoundedRectPath(k, cx - w * 0.75, top - 20, w * 1.5, 22, 6); }, c, BackShade(0.2));
}

void Arch(cairo_t* cr, double cx, double baseY, double w, double h, Color c) {
  double t = w * 0.18;
  DrawShaded(cr, [&](cairo_t* k) {
    cairo_move_to(k, cx - w / 2, baseY);
    // The legs end where the half circle begins, so h should be at least w / 2. For w 200 and h
    // 300 the legs are 200 tall, the outer radius is 100 and the inner 64.
    cairo_line_to(k, cx - w / 2, baseY - h + w / 2);
    cairo_arc(k, cx, baseY - h + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(k, cx + w / 2, baseY);
    cairo_line_to(k, cx + w / 2 - t, baseY);
    cairo_line_to(k, cx + w / 2 - t, baseY - h + w / 2);
    // Runs backwards over the top, from right to left, so the outline returns along the inside as
    // one closed band.
    cairo_arc_negative(k, cx, baseY - h + w / 2, w / 2 - t, 2 * kPi, kPi);
    cairo_line_to(k, cx - w / 2 + t, baseY);
    cairo_close_path(k);
  }, c, {.outline = kLine, .shadow = 0.06, .shadowTone = 0.2, .highlight = 0});
}

void SeaStar(cairo_t* cr, double cx, double cy, double r, Color c, double rot) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Comes after the translate, so the star flattens about its own centre. rot goes into the path
  // and so acts before the squash, turning the star in the plane of the sand.
  cairo_scale(cr, 1, 0.55);  // lying on the sand
  DrawShaded(cr, [&](cairo_t* k) { StarPath(k, 0, 0, r, r * 0.45, 5, rot); }, c, BackShade(0.3));
  cairo_restore(cr);
}

void BubbleColumn(cairo_t* cr, double x, double bottomY, double topY, Rng& rng) {
  double y = bottomY;
  while (y > topY) {
    double r = rng.Range(3, 9);
    DrawBubble(cr, x + rng.Range(-10, 10), y, r, 0.8);
    // The random step is at least 24, so the loop ends; a 300 px column gets 6 to 13 bubbles, and
    // none are drawn if bottomY is not below topY.
    y -= rng.Range(24, 60);
  }
}

}  // namespace aq
