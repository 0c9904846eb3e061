// Effects: bubbles, smoke, splash, the warp portal, sparkles, the three shot hits and the health bar.

#include <cmath>
#include <string>

#include "art.h"
#include "paint.h"
#include "rng.h"

namespace aq {

namespace {

// Ease-out for t in 0..1: fast at first, slowing to a stop, so t = 0.5 already gives 0.75.
double Ease(double t) { return 1 - (1 - t) * (1 - t); }

void Smoke(cairo_t* cr, int i, int n) {
  // Runs from 0 on the first frame to exactly 1 on the last, so a clip needs at least two frames.
  double t = static_cast<double>(i) / (n - 1);
  double alpha = 1 - 0.88 * t * t;  // the last frame still shows a wisp
  // Seeded anew for each frame, so puff k draws the same three numbers every time and its motion
  // comes from t alone. Adding or reordering a Range call would change the whole cloud.
  Rng rng(9);
  // Puffs drift apart and swell; the ink rim fades with them so the cloud dissolves.
  for (int k = 0; k < 6; ++k) {
    double a = k * kPi / 3 + rng.Range(-0.3, 0.3);
    double d = 8 + 30 * Ease(t) * rng.Range(0.7, 1.1);
    double r = (12 + 18 * Ease(t)) * rng.Range(0.8, 1.1);
    double x = 64 + d * std::cos(a), y = 64 + d * std::sin(a) - 12 * t;
    Color c = Mix(Hex(0xf2f2f5), Hex(0x9aa0b0), k % 2 ? 0.3 : 0.0);
    DrawShaded(cr, [&](cairo_t* p) { EllipsePath(p, x, y, r, r); }, WithAlpha(c, alpha),
               {.outline = 2.5, .shadow = 0.16, .shadowTone = 0.18, .highlight = 0.4 * alpha,
                .ink = WithAlpha(Hex(0x5a6070), alpha)});
  }
}

void Splash(cairo_t* cr, int i, int n) {
  double t = static_cast<double>(i) / (n - 1);
  double alpha = 1 - t * 0.8;
  const Color water = Hex(0x8fe8ff), ink = Hex(0x1f6f9e);
  // Spreading ring on the surface.
  cairo_save(cr);
  // The ring's half-width grows from 20 to 64 px; with its 7 px stroke it ends at x = 137.5,
  // inside the 140 px frame.
  EllipsePath(cr, 70, 96, 20 + 44 * Ease(t), 6 + 10 * Ease(t));
  cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, alpha);
  cairo_set_line_width(cr, 7);
  // The path is kept so the 3.5 px water line lies on the 7 px ink line, leaving 1.75 px of ink on
  // either side.
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, water.r, water.g, water.b, alpha);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Droplets thrown up and out on parabolas.
  for (int k = 0; k < 7; ++k) {
    // The middle droplet, k = 3, goes straight up and fastest; each step outward adds 20 to the
    // sideways speed and takes 20 off the lift.
    double vx = (k - 3) * 20.0, vy = 170 - std::abs(k - 3) * 20.0;
    double x = 70 + vx * t * 1.3, y = 92 - vy * t + 160 * t * t;
    double r = 9 - std::abs(k - 3) * 1.0 - t * 3;
    // Droplets that have fallen well below the ring are dropped. At t = 1 the two outer pairs
    // reach y = 142 and 122 and are skipped, while the middle three, at 102, 82 and 102, are still
    // drawn.
    if (r <= 1 || y > 110) continue;
    DrawShaded(cr, [&](cairo_t* p) {
      cairo_move_to(p, x, y - r * 1.8);
      cairo_curve_to(p, x + r * 0.4, y - r, x + r, y - r * 0.4, x + r, y);
      cairo_arc(p, x, y, r, 0, kPi);
      cairo_curve_to(p, x - r, y - r * 0.4, x - r * 0.4, y - r, x, y - r * 1.8);
      cairo_close_path(p);
    }, WithAlpha(water, alpha), {.outline = 2.5, .shadow = 0.12, .highlight = 0.6, .ink = WithAlpha(ink, alpha)});
  }
}

// Dividing by n, not n - 1, stops the last frame one step short of the full sixth. With the eight
// frames used below the arms turn 7.5 degrees a frame and end at 52.5.
void Portal(cairo_t* cr, int i, int n) {
  // Six arms, so a sixth of a turn over the clip loops seamlessly.
  const double c = 120, spin = (kPi / 3) * i / n;
  cairo_save(cr);
  cairo_scale(cr, 200.0 / 240.0, 200.0 / 240.0);  // drawn on a 240 grid, shipped at 1 unit
  DrawGlow(cr, c, c, 118, Color{0.6, 0.3, 1, 0.5});
  DrawShaded(cr, [&](cairo_t* p) { EllipsePath(p, c, c, 96, 96); }, Hex(0x3a1a7a),
             {.outline = 4, .shadow = 0, .highlight = 0, .ink = Hex(0x12062e)});
  cairo_save(cr);
  // The arms run out to radius 98 and are cut here at 94; the 5 px rim stroked later at 96 covers
  // that cut, so the rim has to come after them.
  EllipsePath(cr, c, c, 94, 94);
  cairo_clip(cr);
  // Spiral arms rotate a sixth of a turn per frame, brighter toward the eye.
  const Color arms[] = {Hex(0xb26bff), Hex(0x6be0ff), Hex(0xff7ae0)};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int a = 0; a < 6; ++a) {
    double base = spin + a * kPi / 3;
    cairo_new_path(cr);
    for (int s = 0; s <= 40; ++s) {
      double u = s / 40.0, ang = base + u * 3.4, rad = 6 + u * 92;
      cairo_line_to(cr, c + rad * std::cos(ang), c + rad * std::sin(ang));
    }
    Color col = arms[a % 3];
    cairo_set_source_rgba(cr, col.r, col.g, col.b, 0.85);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  DrawGlow(cr, c, c, 40, Color{1, 1, 1, 0.9});
  cairo_save(cr);
  EllipsePath(cr, c, c, 96, 96);
  cairo_set_source_rgba(cr, 0.9, 0.8, 1, 0.8);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int k = 0; k < 4; ++k) {
    double a = -spin * 0.5 + k * kPi / 2;
    DrawTwinkle(cr, c + 104 * std::cos(a), c + 104 * std::sin(a), 9, 0.9);
  }
  cairo_restore(cr);
}

void Sparkle(cairo_t* cr, int i, int n) {
  static const double kSize[] = {0.3, 0.7, 1.0, 0.85, 0.5, 0.2};
  double k = kSize[i % 6];
  cairo_save(cr);
  cairo_translate(cr, 40, 40);
  cairo_rotate(cr, i * 0.25);
  DrawGlow(cr, 0, 0, 34 * k, Color{1, 0.95, 0.5, 0.7});
  DrawShaded(cr, [&](cairo_t* p) { StarPath(p, 0, 0, 30 * k, 8 * k, 4, 0); }, Hex(0xfff3a0),
             {.outline = 2, .shadow = 0, .highlight = 0, .ink = Hex(0xd68a00)});
  cairo_restore(cr);
  // Drawn after the restore, so it does not turn with the star. Its size runs against the star's:
  // 2 px at k = 1 and 8.4 px at k = 0.2.
  DrawTwinkle(cr, 62, 18, 8 * (1 - k) + 2, 0.9);
}

// A shot landing in the water: a ring that flares out and a core that flashes and fades.
void Hit(cairo_t* cr, int i, int n, double size, Color core, Color rim, int rays) {
  double t = static_cast<double>(i) / (n - 1), c = size / 2;
  double alpha = 1 - t * 0.85;
  DrawGlow(cr, c, c, size * 0.48 * (0.5 + 0.5 * Ease(t)), WithAlpha(rim, 0.6 * alpha));
  // laser_1 passes 0 rays and shows just the glow, ring and core.
  if (rays > 0) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, t * 0.6);
    double outer = size * (0.22 + 0.24 * Ease(t)), inner = outer * 0.35;
    DrawShaded(cr, [&](cairo_t* p) { StarPath(p, 0, 0, outer, inner, rays, 0); }, WithAlpha(rim, alpha),
               {.outline = 2.5, .shadow = 0, .highlight = 0, .ink = WithAlpha(Ink(rim), alpha)});
    cairo_restore(cr);
  }
  double rr = size * (0.12 + 0.3 * Ease(t));
  cairo_save(cr);
  EllipsePath(cr, c, c, rr, rr);
  SetColor(cr, WithAlpha(Ink(rim), alpha));
  // Both widths shrink with t, ink from 10 to 2 px and colour from 6 to 1 px, so the ink edge
  // thins from 2 px to 0.5 px a side.
  cairo_set_line_width(cr, 8 * (1 - t) + 2);
  cairo_stroke_preserve(cr);
  SetColor(cr, WithAlpha(rim, alpha));
  cairo_set_line_width(cr, 5 * (1 - t) + 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Shrinks to nothing on the last frame: at size 100 the five radii are 14, 10.5, 7, 3.5 and 0,
  // and the test below then skips the core.
  double cr0 = size * 0.14 * (1 - t);
  if (cr0 > 0.5) {
    DrawGlow(cr, c, c, cr0 * 2, WithAlpha(core, alpha));
    DrawFlat(cr, [&](cairo_t* p) { EllipsePath(p, c, c, cr0, cr0); }, WithAlpha(kWhite, alpha), 0);
  }
}

}  // namespace

void BuildFxSheet(Sheet& s) {
  const int bubbleR[] = {6, 10, 15, 22};
  for (int k = 0; k < 4; ++k) {
    // Leaves a 3 px margin around the bubble: r = 22 gives a 50 px frame.
    int r = bubbleR[k], size = 2 * r + 6;
    s.Add({"bubble_" + std::to_string(k), size, size, 0.5, 0.5, 200,
           [r, size](cairo_t* cr) { DrawBubble(cr, size / 2.0, size / 2.0, r); }});
  }
  s.AddAnim("smoke", 8, 128, 128, 200, 16, false, Smoke);
  s.AddAnim("splash", 6, 140, 120, 200, 16, false, Splash);
  s.AddAnim("portal", 8, 200, 200, 200, 12, true, Portal);
  s.AddAnim("sparkle", 6, 80, 80, 200, 12, false, Sparkle);
  s.AddAnim("laser_1", 5, 100, 100, 200, 24, false,
            [](cairo_t* cr, int i, int n) { Hit(cr, i, n, 100, Hex(0xbff6ff), Hex(0x4fd8ff), 0); });
  s.AddAnim("laser_2", 5, 130, 130, 200, 24, false,
            [](cairo_t* cr, int i, int n) { Hit(cr, i, n, 130, Hex(0xe0ffd0), Hex(0x6cf06a), 6); });
  s.AddAnim("laser_3", 5, 164, 164, 200, 24, false,
            [](cairo_t* cr, int i, int n) { Hit(cr, i, n, 164, Hex(0xfff4c0), Hex(0xff8a2a), 8); });
  s.Add({"health_bar_bg", 124, 24, 0.5, 0.5, 200, [](cairo_t* cr) {
           DrawFlat(cr, [](cairo_t* p) { RoundedRectPath(p, 2, 2, 120, 20, 10); }, Hex(0x2a1a2e), Hex(0x0e0610), 3);
         }});
  s.AddBorder("health_bar_bg", 11, 11, 11, 11);
  // Eight px smaller than the background both ways, so centred on it the bar leaves a 4 px margin
  // on each side.
  s.Add({"health_bar_fill", 116, 16, 0.5, 0.5, 200, [](cairo_t* cr) {
           DrawShaded(cr, [](cairo_t* p) { RoundedRectPath(p, 1, 1, 114, 14, 7); }, Hex(0xff4a5a),
                      {.outline = 0, .shadow = 0.1, .highlight = 0, .gloss = 0.45});
         }});
  s.AddBorder("health_bar_fill", 7, 7, 7, 7);
}

}  // namespace aq
