// The two plain aliens: a one-eyed purple blob with tentacles and a tougher spiky green brute.
// Each has grow (arriving through the portal), swim, hurt and die clips. Art faces left.

#include <algorithm>
#include <cmath>
#include <string>

#include "alien_draw.h"
#include "art.h"
#include "paint.h"

namespace aq {

namespace {

// Paints from back to front: tentacles, body, belly and spots, eye, grin, fang, so each later
// shape covers the joins of earlier ones. Coordinates are relative to the body centre, with y
// growing downward.
void Blob(cairo_t* cr, double cx, double cy, const AlienPose& p) {
  const Color skin = Dim(Hex(0xa15cff), p.dead), belly = Dim(Hex(0xd9b8ff), p.dead);
  Composite(cr, p, [&] {
    cairo_save(cr);
    cairo_translate(cr, cx + p.dx, cy + p.dy);
    // Scaling after the translate keeps the squash centred on the body: squash 0.2 gives 1.2 times
    // the width and 0.8 times the height. Neither factor may reach zero, since cairo rejects a
    // matrix it can't invert.
    cairo_scale(cr, p.scale * (1 + p.squash), p.scale * (1 - p.squash));
    const double r = 62;
    // Tentacles hang under the body and ripple with the swim phase.
    for (int k = 0; k < 5; ++k) {
      double x0 = -r * 0.6 + k * r * 0.3;
      cairo_new_path(cr);
      for (int s = 0; s <= 10; ++s) {
        double u = s / 10.0;
        // Both offsets grow with u, so the root stays put while the tip swings up to 9 px. The
        // outermost tentacles, rooted 37.2 px from the middle, also splay 9.3 px further out.
        double x = x0 + std::sin(p.wave + k * 1.3 + u * 4) * 9 * u + (x0 * 0.25) * u;
        double y = r * 0.55 + u * 52 * (1 - p.dead * 0.5);
        cairo_line_to(cr, x, y);
      }
      StrokeOutlined(cr, 11, Darker(skin, 0.1), Ink(skin), 3);
    }
    PathFn body = [&](cairo_t* c) {
      cairo_move_to(c, -r, r * 0.1);
      cairo_curve_to(c, -r, -r * 1.2, r, -r * 1.2, r, r * 0.1);
      cairo_curve_to(c, r, r * 0.75, -r, r * 0.75, -r, r * 0.1);
      cairo_close_path(c);
    };
    DrawShaded(cr, body, skin, {.outline = 3, .shadow = 0.12, .shadowTone = 0.25, .highlight = 0.55});
    // The belly ellipse reaches 0.75 r down but the body curve bottoms out near 0.59 r, so the
    // body path is reused as a clip. The matching restore lifts it before the face is drawn.
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    SetColor(cr, WithAlpha(belly, 0.8));
    EllipsePath(cr, -r * 0.1, r * 0.45, r * 0.7, r * 0.3);
    cairo_fill(cr);
    SetColor(cr, WithAlpha(Darker(skin, 0.3), 0.6));
    EllipsePath(cr, r * 0.5, -r * 0.4, r * 0.12, r * 0.1);
    EllipsePath(cr, r * 0.65, -r * 0.05, r * 0.09, r * 0.08);
    EllipsePath(cr, r * 0.3, -r * 0.65, r * 0.08, r * 0.07);
    cairo_fill(cr);
    cairo_restore(cr);
    // One big eye, looking the way the creature faces.
    if (p.dead > 0.4)
      DrawDeadEye(cr, -r * 0.2, -r * 0.25, r * 0.4);
    else
      DrawEye(cr, -r * 0.2, -r * 0.25, r * 0.4, -0.6, 0.1, p.squint, Dim(Hex(0x2bbf4a), p.dead));
    // A grin with one fang.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Angles grow clockwise on screen, so running backwards from 0.85 pi to 0.2 pi passes through
    // the bottom and gives a smile; cairo_arc would go over the top.
    cairo_arc_negative(cr, -r * 0.3, r * 0.05, r * 0.3, kPi * 0.85, kPi * 0.2);
    SetColor(cr, Ink(skin));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    DrawFlat(cr, [&](cairo_t* c) {
      cairo_move_to(c, -r * 0.4, r * 0.3);
      cairo_line_to(c, -r * 0.32, r * 0.48);
      cairo_line_to(c, -r * 0.24, r * 0.31);
      cairo_close_path(c);
    }, kWhite, Ink(skin), 2);
    cairo_restore(cr);
  });
}

void Spiky(cairo_t* cr, double cx, double cy, const AlienPose& p) {
  const Color skin = Dim(Hex(0x5fd35a), p.dead), spike = Dim(Hex(0x2f9a4a), p.dead), belly = Dim(Hex(0xd7f7a0), p.dead);
  Composite(cr, p, [&] {
    cairo_save(cr);
    cairo_translate(cr, cx + p.dx, cy + p.dy);
    cairo_scale(cr, p.scale * (1 + p.squash), p.scale * (1 - p.squash));
    const double r = 70;
    // Spikes ring the body and pulse with the swim phase.
    const int n = 14;
    DrawShaded(cr, [&](cairo_t* c) {
      for (int i = 0; i < n * 2; ++i) {
        double a = i * kPi / n - kPi / 2;
        // Even points are spike tips, swinging between 1.26 r and 1.38 r while alive; odd points
        // are notches at 0.92 r, which the body drawn next hides.
        double rr = i % 2 == 0 ? r * (1.32 + 0.06 * std::sin(p.wave + i)) * (1 - p.dead * 0.2) : r * 0.92;
        cairo_line_to(c, rr * std::cos(a), rr * std::sin(a) * 0.92);
      }
      cairo_close_path(c);
    }, spike, {.outline = 3, .shadow = 0.1, .shadowTone = 0.2, .highlight = 0});
    PathFn body = [&](cairo_t* c) { EllipsePath(c, 0, 0, r, r * 0.9); };
    DrawShaded(cr, body, skin, {.outline = 3, .shadow = 0.14, .shadowTone = 0.25, .highlight = 0.5});
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    SetColor(cr, WithAlpha(belly, 0.85));
    EllipsePath(cr, -r * 0.1, r * 0.55, r * 0.75, r * 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    // Two mean eyes under a heavy brow.
    for (int e = 0; e < 2; ++e) {
      // Both eyes sit left of centre, at -31.5 and 3.5 px, because the creature faces left.
      double ex = -r * 0.45 + e * r * 0.5, ey = -r * 0.2;
      if (p.dead > 0.4)
        DrawDeadEye(cr, ex, ey, r * 0.2);
      else
        DrawEye(cr, ex, ey, r * 0.22, -0.6, 0.15, std::max(p.squint, 0.25), Dim(Hex(0xe0301e), p.dead));
    }
    cairo_move_to(cr, -r * 0.72, -r * 0.52);
    cairo_line_to(cr, -r * 0.3, -r * 0.36);
    cairo_line_to(cr, r * 0.22, -r * 0.5);
    StrokeOutlined(cr, 8, Darker(skin, 0.4), Ink(skin), 2);
    // Wide toothy mouth.
    PathFn mouth = [&](cairo_t* c) {
      cairo_move_to(c, -r * 0.65, r * 0.2);
      cairo_curve_to(c, -r * 0.4, r * 0.62, r * 0.1, r * 0.62, r * 0.3, r * 0.2);
      cairo_close_path(c);
    };
    DrawFlat(cr, mouth, Hex(0x4a0f1a), Ink(skin), 3);
    cairo_save(cr);
    mouth(cr);
    cairo_clip(cr);
    // Tooth tops start at 0.18 r, just above the mouth corners at 0.2 r, and the mouth clip trims
    // whatever crosses the lip.
    for (int t = 0; t < 6; ++t) {
      double tx = -r * 0.6 + t * r * 0.15;
      DrawFlat(cr, [&](cairo_t* c) {
        cairo_move_to(c, tx, r * 0.18);
        cairo_line_to(c, tx + r * 0.07, r * 0.34);
        cairo_line_to(c, tx + r * 0.14, r * 0.18);
        cairo_close_path(c);
      }, kWhite, Hex(0x3a3a4a), 1.5);
    }
    cairo_restore(cr);
    cairo_restore(cr);
  });
}

}  // namespace

// The callbacks capture by value, so they hold their own copies of the size, centre and draw
// function and don't depend on this call's locals.
void AddAlien(Sheet& s, const std::string& name, AlienFn draw, int w, int h, int bakePpu) {
  const double cx = w / 2.0, cy = h / 2.0;
  const double px = 0.5, py = 0.5;
  s.AddAnim(name + "_grow", 10, w, h, 200, 12, false, [=](cairo_t* cr, int i, int n) {
    // Dividing by n - 1 makes the last frame land exactly on 1. It needs at least two frames, and
    // the cast prevents integer division.
    double t = static_cast<double>(i) / (n - 1);
    AlienPose p;
    // Springs in: overshoots, then settles.
    p.scale = t < 0.7 ? 0.1 + 1.05 * (t / 0.7) : 1.15 - 0.15 * (t - 0.7) / 0.3;
    // The wobble fades with 1 - t, so the clip ends at scale 1, no squash and full alpha, the size
    // and shape that swim holds.
    p.squash = 0.12 * std::sin(t * kPi * 3) * (1 - t);
    p.wave = t * 4;
    p.alpha = 0.5 + 0.5 * t;
    // Drawn before the creature and outside its group, so the glow stays behind it and doesn't
    // take on the pose's alpha.
    DrawGlow(cr, cx, cy, std::min(w, h) * 0.42 * (1 - t * 0.6), Color{0.7, 0.4, 1, 0.6 * (1 - t)});
    draw(cr, cx, cy, p);
    if (i > 1 && i < 8) DrawTwinkle(cr, cx + w * 0.3, cy - h * 0.3, 12 * (1 - t), 1);
  }, px, py, bakePpu);
  s.AddAnim(name + "_swim", 8, w, h, 200, 10, true, [=](cairo_t* cr, int i, int n) {
    // Divides by n, not n - 1: with 8 frames the last is 7/8 of a turn, so the loop returns to
    // frame 0 without showing one pose twice.
    double a = 2 * kPi * i / n;
    AlienPose p;
    // Only tentacles and spikes move: a still body keeps frames alike, which PNG rewards.
    p.wave = a;
    draw(cr, cx, cy, p);
  }, px, py, bakePpu);
  s.AddAnim(name + "_hurt", 4, w, h, 200, 16, false, [=](cairo_t* cr, int i, int n) {
    // Both tables are indexed by frame and must have as many entries as the clip has frames, 4
    // here. Their final zeros bring the creature back to rest.
    static const double kFlash[] = {1.0, 0.6, 0.3, 0.0};
    static const double kShake[] = {-6, 5, -3, 0};
    AlienPose p;
    p.flash = kFlash[i];
    p.dx = kShake[i];
    p.squash = -0.08 * kFlash[i];
    p.squint = 0.6 * kFlash[i];
    draw(cr, cx, cy, p);
  }, px, py, bakePpu);
  s.AddAnim(name + "_die", 6, w, h, 200, 10, false, [=](cairo_t* cr, int i, int n) {
    double t = static_cast<double>(i) / (n - 1);
    AlienPose p;
    // The steps are 0, 0.2, 0.4, 0.6, 0.8 and 1, so the dead eye, which needs more than 0.4, first
    // shows in the fourth frame.
    p.dead = t;
    p.squash = 0.2 * t;
    p.scale = 1 - 0.25 * t;
    p.dy = 14 * t;
    // Squaring t holds the creature nearly solid at first; it ends at 0.4 alpha, not fully gone.
    p.alpha = 1 - 0.6 * t * t;
    draw(cr, cx, cy, p);
  }, px, py, bakePpu);
}

void BuildAlienSheets(std::vector<Sheet>& out) {
  // About 0.9 and 1.1 units across, drawn in px of 200 a unit and baked at 160: big soft shapes
  // that keep their look on the coarser grid.
  AddAlien(NewSheet(out, "alien1", {.trim = true}), "alien1", Blob, 200, 220, 160);
  AddAlien(NewSheet(out, "alien2", {.trim = true}), "alien2", Spiky, 240, 232, 160);
}

}  // namespace aq
