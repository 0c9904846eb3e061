// The alien variants: Gus the glutton, the Destructor that walks the floor with two missile
// tubes, the Psychosquid with its healing glow, Bilaterus (a head at each end of an armoured
// chain) and Cyrax the boss; and what they throw: the missile, its crosshair and the energy ball.
// Art faces left, like the plain aliens.

#include <algorithm>
#include <cmath>
#include <string>

#include "alien_draw.h"
#include "art.h"
#include "paint.h"

namespace aq {

namespace {

// Leaves a cairo_save open on purpose: each caller must end with a matching cairo_restore inside
// its Composite body, or the group can't be popped. Scaling comes after the translate, so squash
// and growth work about the creature's centre.
void Begin(cairo_t* cr, double cx, double cy, const AlienPose& p) {
  cairo_save(cr);
  cairo_translate(cr, cx + p.dx, cy + p.dy);
  cairo_scale(cr, p.scale * (1 + p.squash), p.scale * (1 - p.squash));
}

// Takes the living iris colour and dims it itself, so callers pass it undimmed. lid is the least
// squint allowed: the larger of it and the pose's squint wins, so a drowsy eye can still close
// further when hurt. Past dead 0.4 neither matters, as the dead eye replaces both.
void Eye(cairo_t* cr, double x, double y, double r, const AlienPose& p, Color iris, double lid = 0) {
  if (p.dead > 0.4) DrawDeadEye(cr, x, y, r);
  else DrawEye(cr, x, y, r, -0.6, 0.1, std::max(p.squint, lid), Dim(iris, p.dead));
}

// ---- Gus: round, orange, all mouth ----
void Gus(cairo_t* cr, double cx, double cy, const AlienPose& p) {
  const Color skin = Dim(Hex(0xff9a2e), p.dead), belly = Dim(Hex(0xffe08a), p.dead);
  Composite(cr, p, [&] {
    Begin(cr, cx, cy, p);
    const double r = 66;
    // Stubby fins that paddle with the swim phase.
    for (int k = 0; k < 2; ++k) {
      const double s = k == 0 ? -1 : 1;
      // Fins go in before the body, which hides their inner ends. The k * kPi phase puts them in
      // opposition: when one is 6 px up, the other is 6 px down.
      DrawShaded(cr, [&](cairo_t* c) {
        EllipsePath(c, s * r * 0.72, r * 0.55 + std::sin(p.wave + k * kPi) * 6, r * 0.28, r * 0.16);
      }, Darker(skin, 0.15), {.outline = 3, .shadow = 0.1, .highlight = 0});
    }
    PathFn body = [&](cairo_t* c) { EllipsePath(c, 0, 0, r, r * 0.86); };
    DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.14, .shadowTone = 0.25, .highlight = 0.6});
    // The belly reaches 0.92 r down while the body ends at 0.86 r, so it is clipped to the body.
    // The save and restore confine that clip, or the eyes and mouth would be cut too.
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    SetColor(cr, WithAlpha(belly, 0.85));
    EllipsePath(cr, -r * 0.05, r * 0.5, r * 0.8, r * 0.42);
    cairo_fill(cr);
    cairo_restore(cr);
    // Little eyes high on the head.
    Eye(cr, -r * 0.52, -r * 0.45, r * 0.2, p, Hex(0x3a2a8a));
    Eye(cr, -r * 0.08, -r * 0.55, r * 0.17, p, Hex(0x3a2a8a));
    // The mouth: a grin that opens wide when it eats.
    const double open = 0.08 + 0.5 * p.mouth;
    // Only the lower lip depends on open, which runs from 0.08 to 0.58. Its control points sit at
    // 0.21 r when shut and 0.91 r when wide, and the curve reaches about three quarters of that.
    // Shut still leaves a slit of roughly 4.6 px.
    PathFn mouth = [&](cairo_t* c) {
      cairo_move_to(c, -r * 0.85, r * 0.0);
      cairo_curve_to(c, -r * 0.6, r * (0.1 + open * 1.4), r * 0.2, r * (0.1 + open * 1.4), r * 0.45, r * 0.02);
      cairo_curve_to(c, r * 0.1, r * 0.12, -r * 0.5, r * 0.12, -r * 0.85, r * 0.0);
      cairo_close_path(c);
    };
    DrawFlat(cr, mouth, Dim(Hex(0x7a1020), p.dead), Ink(skin), 3);
    cairo_save(cr);
    mouth(cr);
    cairo_clip(cr);
    SetColor(cr, Dim(Hex(0xff5a7a), p.dead));
    // The tongue moves down with the lower lip, and the mouth clip trims it to the opening.
    EllipsePath(cr, -r * 0.2, r * (0.15 + open * 1.2), r * 0.3, r * 0.16);
    cairo_fill(cr);
    // Teeth rely on the mouth clip: the last one runs from 0.32 r to 0.48 r, past the mouth corner
    // at 0.45 r, and with the mouth shut the tips would poke through the lower lip.
    for (int t = 0; t < 5; ++t) {
      const double tx = -r * 0.72 + t * r * 0.26;
      DrawFlat(cr, [&](cairo_t* c) {
        cairo_move_to(c, tx, r * 0.04);
        cairo_line_to(c, tx + r * 0.08, r * 0.17);
        cairo_line_to(c, tx + r * 0.16, r * 0.05);
        cairo_close_path(c);
      }, kWhite, Hex(0x5a3a3a), 1.5);
    }
    cairo_restore(cr);
    cairo_restore(cr);
  });
}

// ---- Destructor: an armoured walker with two missile tubes ----
void Destructor(cairo_t* cr, double cx, double cy, const AlienPose& p) {
  const Color shell = Dim(Hex(0xc8323a), p.dead), plate = Dim(Hex(0x6d7787), p.dead);
  Composite(cr, p, [&] {
    // Drawn low on its point: it walks the floor, which lies a little below where it is placed.
    Begin(cr, cx, cy + 40, p);
    const double r = 64;
    // Four stubby legs stepping with the swim phase.
    for (int k = 0; k < 4; ++k) {
      // Clamping the sine at zero keeps each foot on the floor for half the cycle. The legs are a
      // quarter turn apart: at wave 0 the second is lifted the full 8 px and the other three
      // stand.
      const double x = -r * 0.7 + k * r * 0.46, lift = std::max(0.0, std::sin(p.wave + k * kPi * 0.5)) * 8;
      cairo_move_to(cr, x, r * 0.3);
      cairo_line_to(cr, x - 6, r * 0.72 - lift);
      StrokeOutlined(cr, 13, Darker(plate, 0.2), Ink(plate), 3);
    }
    // Tubes on its back, pointing up and out; they kick back when it fires.
    for (int k = 0; k < 2; ++k) {
      cairo_save(cr);
      // Moving to the tube's base before rotating makes it tilt about that base; the other order
      // would swing it around the body's centre. Since y grows downward, p.mouth * 6 pushes the
      // tube down into the body, which is drawn later and covers the base.
      cairo_translate(cr, -r * 0.35 + k * r * 0.7, -r * 0.35 + p.mouth * 6);
      cairo_rotate(cr, (k == 0 ? -0.35 : 0.35));
      DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, -13, -r * 0.62, 26, r * 0.55, 6); }, plate,
                 {.outline = 3, .shadow = 0.1, .highlight = 0.4});
      DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, 0, -r * 0.62, 11, 5); }, Hex(0x22252e), 2);
      // Radius and strength both follow p.mouth, so a resting tube skips the glow instead of
      // asking for one of zero radius.
      if (p.mouth > 0) DrawGlow(cr, 0, -r * 0.66, 26 * p.mouth, Color{1, 0.7, 0.2, 0.8 * p.mouth});
      cairo_restore(cr);
    }
    PathFn body = [&](cairo_t* c) {
      cairo_move_to(c, -r, r * 0.35);
      cairo_curve_to(c, -r * 1.05, -r * 0.55, r * 1.05, -r * 0.55, r, r * 0.35);
      cairo_close_path(c);
    };
    DrawShaded(cr, body, shell, {.outline = 3.5, .shadow = 0.12, .shadowTone = 0.3, .highlight = 0.5, .gloss = 0.2});
    // Rivets along the rim.
    for (int k = 0; k < 6; ++k)
      DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, -r * 0.8 + k * r * 0.32, r * 0.24, 4, 4); }, Lighter(plate, 0.3), 1.5);
    // A visor with one angry eye looking ahead.
    DrawFlat(cr, [&](cairo_t* c) { RoundedRectPath(c, -r * 0.85, -r * 0.12, r * 0.8, r * 0.28, 12); },
             Dim(Hex(0x1d2030), p.dead), 3);
    // The visor eye is a flat slit, so it is drawn here rather than through Eye, but it must keep
    // the same 0.4 threshold to change along with the other aliens. Squint only flattens it: at
    // 0.6 its half height drops from about 5.1 to 3.3 px.
    if (p.dead > 0.4) DrawDeadEye(cr, -r * 0.55, r * 0.02, r * 0.12);
    else {
      DrawGlow(cr, -r * 0.55, r * 0.02, r * 0.22, Color{1, 0.3, 0.2, 0.6});
      DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, -r * 0.55, r * 0.02, r * 0.12, r * 0.08 * (1 - p.squint * 0.6)); },
               Hex(0xffd23a), Hex(0x7a2a00), 2);
    }
    cairo_restore(cr);
  });
}

// ---- Psychosquid: a big-brained squid; green light while it heals ----
void Squid(cairo_t* cr, double cx, double cy, const AlienPose& p) {
  // The healing green is mixed in before Dim, so death greys whichever colour is showing. At full
  // glow the skin is 85 percent green.
  const Color skin = Dim(Mix(Hex(0xe070c0), Hex(0x5fe890), p.glow * 0.85), p.dead);
  const Color brain = Dim(Mix(Hex(0xffb0e0), Hex(0xc8ffdc), p.glow * 0.85), p.dead);
  // Painted outside Composite, so it lies behind the squid and takes neither the hit flash nor the
  // fade. Begin hasn't run yet, which is why the offset and scale are applied by hand.
  if (p.glow > 0) DrawGlow(cr, cx + p.dx, cy + p.dy, 100 * p.scale, Color{0.35, 1, 0.55, 0.6 * p.glow});
  Composite(cr, p, [&] {
    Begin(cr, cx, cy, p);
    const double r = 53;
    for (int k = 0; k < 6; ++k) {
      const double x0 = -r * 0.62 + k * r * 0.25;
      cairo_new_path(cr);
      for (int s = 0; s <= 12; ++s) {
        const double u = s / 12.0;
        // Sway and spread both scale with u, so roots stay under the head while tips swing up to
        // 11 px. The k * 1.1 phase keeps neighbouring tentacles out of step.
        const double x = x0 + std::sin(p.wave + k * 1.1 + u * 5) * 11 * u + x0 * 0.3 * u;
        const double y = r * 0.35 + u * 78 * (1 - p.dead * 0.5);
        cairo_line_to(cr, x, y);
      }
      // Widths alternate between 12 and 10 px, as k % 2 * 2 is worked out before the subtraction.
      StrokeOutlined(cr, 12 - k % 2 * 2, Darker(skin, 0.1), Ink(skin), 3);
    }
    PathFn head = [&](cairo_t* c) {
      cairo_move_to(c, -r * 0.9, r * 0.4);
      cairo_curve_to(c, -r * 1.15, -r * 1.45, r * 1.15, -r * 1.45, r * 0.9, r * 0.4);
      cairo_curve_to(c, r * 0.5, r * 0.62, -r * 0.5, r * 0.62, -r * 0.9, r * 0.4);
      cairo_close_path(c);
    };
    DrawShaded(cr, head, skin, {.outline = 3, .shadow = 0.12, .shadowTone = 0.25, .highlight = 0.5});
    // The folds of the brain showing through the dome.
    cairo_save(cr);
    // The head path is reused as a clip so the brain and its folds can't spill over the outline.
    // It is lifted before the eyes and twinkles, and the twinkles need that because they float
    // around the top of the head.
    head(cr);
    cairo_clip(cr);
    SetColor(cr, WithAlpha(brain, 0.9));
    EllipsePath(cr, 0, -r * 0.6, r * 0.72, r * 0.42);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    SetColor(cr, WithAlpha(Darker(brain, 0.35), 0.8));
    for (int k = 0; k < 4; ++k) {
      cairo_move_to(cr, -r * 0.55 + k * r * 0.36, -r * 0.9);
      cairo_curve_to(cr, -r * 0.35 + k * r * 0.36, -r * 0.6, -r * 0.7 + k * r * 0.36, -r * 0.5, -r * 0.45 + k * r * 0.36, -r * 0.3);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Healing sets a lid of up to 0.5, so the eyes half close at full glow.
    Eye(cr, -r * 0.5, r * 0.05, r * 0.24, p, Hex(0xff3a8a), p.glow * 0.5);
    Eye(cr, r * 0.05, r * 0.05, r * 0.2, p, Hex(0xff3a8a), p.glow * 0.5);
    if (p.glow > 0) {
      for (int k = 0; k < 3; ++k)
        DrawTwinkle(cr, -r * 0.8 + k * r * 0.8, -r * (1.0 + 0.2 * std::sin(p.wave + k)), 10 * p.glow, p.glow);
    }
    cairo_restore(cr);
  });
}

// ---- Bilaterus: an armoured head with jaws; the tail end is the same head asleep ----
void BilaterusHead(cairo_t* cr, double cx, double cy, const AlienPose& p) {
  const Color skin = Dim(Hex(0x3fb6a8), p.dead), plate = Dim(Hex(0x2a6f8a), p.dead);
  Composite(cr, p, [&] {
    Begin(cr, cx, cy, p);
    const double r = 46;
    // The jaw offset swings between 0.15 and 0.35 with the wave, and squint damps the swing, so a
    // hurt head clenches. For the sleeping tail, with wave 0 and squint 0.95, it comes to 0.155,
    // nearly shut.
    const double jaw = 0.15 + 0.2 * (0.5 + 0.5 * std::sin(p.wave)) * (1 - p.squint);
    // Lower jaw, hinged at the back.
    DrawShaded(cr, [&](cairo_t* c) {
      cairo_move_to(c, r * 0.5, r * 0.1);
      cairo_curve_to(c, 0, r * (0.4 + jaw), -r * 0.9, r * (0.3 + jaw), -r * 1.05, r * (0.05 + jaw));
      cairo_line_to(c, -r * 0.4, r * 0.15);
      cairo_close_path(c);
    }, Darker(skin, 0.1), {.outline = 3, .shadow = 0.1, .highlight = 0});
    PathFn head = [&](cairo_t* c) {
      cairo_move_to(c, -r * 1.1, r * 0.05);
      cairo_curve_to(c, -r * 1.0, -r * 0.9, r * 0.9, -r * 1.0, r * 0.9, r * 0.1);
      cairo_curve_to(c, r * 0.5, r * 0.35, -r * 0.6, r * 0.3, -r * 1.1, r * 0.05);
      cairo_close_path(c);
    };
    // The skull goes over the jaw, hiding the hinge end, and before the teeth, which hang across
    // its lower edge.
    DrawShaded(cr, head, skin, {.outline = 3, .shadow = 0.12, .shadowTone = 0.25, .highlight = 0.5});
    // A ridge of plates along the skull.
    for (int k = 0; k < 3; ++k)
      DrawShaded(cr, [&](cairo_t* c) { StarPath(c, -r * 0.2 + k * r * 0.4, -r * 0.62 + k * 4, r * 0.22, r * 0.1, 3, -kPi / 2); },
                 plate, {.outline = 2.5, .shadow = 0.05, .highlight = 0});
    // Teeth on the upper jaw.
    for (int t = 0; t < 4; ++t) {
      const double tx = -r * 1.0 + t * r * 0.22;
      DrawFlat(cr, [&](cairo_t* c) {
        cairo_move_to(c, tx, r * 0.06);
        cairo_line_to(c, tx + r * 0.07, r * 0.24);
        cairo_line_to(c, tx + r * 0.14, r * 0.08);
        cairo_close_path(c);
      }, kWhite, Hex(0x3a3a4a), 1.5);
    }
    Eye(cr, -r * 0.45, -r * 0.32, r * 0.22, p, Hex(0xffb020));
    cairo_restore(cr);
  });
}

// Works on a copy so the caller's pose is untouched. Only squint and wave are replaced; flash,
// alpha, death and offsets still apply, and a dead tail still gets the dead eye.
void BilaterusTail(cairo_t* cr, double cx, double cy, const AlienPose& p) {
  AlienPose asleep = p;
  asleep.squint = 0.95;
  asleep.wave = 0;
  BilaterusHead(cr, cx, cy, asleep);
}

// Skin and plate use the same two colours as BilaterusHead, so change them together or the chain
// won't match its ends.
void BilaterusSegment(cairo_t* cr, double cx, double cy, const AlienPose& p) {
  const Color skin = Dim(Hex(0x3fb6a8), p.dead), plate = Dim(Hex(0x2a6f8a), p.dead);
  Composite(cr, p, [&] {
    Begin(cr, cx, cy, p);
    const double r = 40;
    DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, 0, 0, r, r * 0.9); }, skin,
               {.outline = 3, .shadow = 0.14, .shadowTone = 0.25, .highlight = 0.45});
    DrawShaded(cr, [&](cairo_t* c) {
      cairo_move_to(c, -r * 0.8, -r * 0.2);
      cairo_curve_to(c, -r * 0.7, -r * 1.05, r * 0.7, -r * 1.05, r * 0.8, -r * 0.2);
      cairo_curve_to(c, r * 0.3, -r * 0.35, -r * 0.3, -r * 0.35, -r * 0.8, -r * 0.2);
      cairo_close_path(c);
    }, plate, {.outline = 2.5, .shadow = 0.08, .highlight = 0.3});
    DrawShaded(cr, [&](cairo_t* c) { StarPath(c, 0, -r * 0.85, r * 0.3, r * 0.12, 3, -kPi / 2); }, plate,
               {.outline = 2.5, .shadow = 0.05, .highlight = 0});
    cairo_restore(cr);
  });
}

// ---- Cyrax: the boss, horned and three-eyed, with a cape of fins ----
void Cyrax(cairo_t* cr, double cx, double cy, const AlienPose& p) {
  const Color skin = Dim(Hex(0x5a3cc8), p.dead), cape = Dim(Hex(0x2a1e5e), p.dead), horn = Dim(Hex(0xf2e2b8), p.dead);
  // Like the squid's aura, this is drawn before the group and Begin, so it adds the pose's offset
  // and scale itself and stays behind the boss without flash or fade.
  if (p.glow > 0) DrawGlow(cr, cx + p.dx, cy + p.dy, 170 * p.scale, Color{1, 0.3, 0.6, 0.5 * p.glow});
  Composite(cr, p, [&] {
    Begin(cr, cx, cy, p);
    const double r = 100;
    // The cape: fins that ripple behind and below.
    for (int k = 0; k < 5; ++k) {
      // Angles run from 0.2 pi to 0.8 pi, which points downward here since y grows down, fanning
      // the fins from lower right to lower left. Their roots at 0.4 r lie inside the body, which
      // is painted later and hides them.
      const double a = kPi * (0.2 + k * 0.15);
      const double wob = std::sin(p.wave + k * 0.9) * 10;
      DrawShaded(cr, [&](cairo_t* c) {
        cairo_move_to(c, std::cos(a) * r * 0.4, std::sin(a) * r * 0.4);
        cairo_curve_to(c, std::cos(a - 0.2) * r * 1.2 + wob, std::sin(a - 0.2) * r * 1.1,
                       std::cos(a + 0.1) * r * 1.4, std::sin(a + 0.1) * r * 1.25 + wob,
                       std::cos(a + 0.25) * r * 0.5, std::sin(a + 0.25) * r * 0.5);
        cairo_close_path(c);
      }, cape, {.outline = 3, .shadow = 0.1, .highlight = 0.2});
    }
    // Horns.
    for (int k = 0; k < 3; ++k) {
      const double x = -r * 0.5 + k * r * 0.5, h = k == 1 ? 0.75 : 0.55;
      DrawShaded(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - r * 0.14, -r * 0.6);
        // The (k - 1) * 8 term leans the outer horn tips 8 px inward and leaves the middle one
        // alone. The middle horn peaks at 1.37 r, the outer two at 1.17 r.
        cairo_curve_to(c, x - r * 0.1, -r * (0.6 + h), x + r * 0.05, -r * (0.6 + h), x + r * 0.12 - (k - 1) * 8, -r * (0.62 + h));
        cairo_curve_to(c, x + r * 0.06, -r * 0.9, x + r * 0.14, -r * 0.7, x + r * 0.14, -r * 0.6);
        cairo_close_path(c);
      }, horn, {.outline = 3, .shadow = 0.12, .highlight = 0.4});
    }
    PathFn body = [&](cairo_t* c) {
      cairo_move_to(c, -r, 0);
      cairo_curve_to(c, -r * 1.05, -r * 1.0, r * 1.05, -r * 1.0, r, 0);
      cairo_curve_to(c, r * 0.95, r * 0.8, -r * 0.95, r * 0.8, -r, 0);
      cairo_close_path(c);
    };
    DrawShaded(cr, body, skin, {.outline = 4, .shadow = 0.14, .shadowTone = 0.3, .highlight = 0.5, .gloss = 0.15});
    // Clipped because the belly reaches 0.77 r while the body's lower curve stops near 0.6 r.
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    SetColor(cr, WithAlpha(Dim(Hex(0x9a86ff), p.dead), 0.7));
    EllipsePath(cr, -r * 0.1, r * 0.45, r * 0.75, r * 0.32);
    cairo_fill(cr);
    cairo_restore(cr);
    // Three eyes, the middle one biggest.
    Eye(cr, -r * 0.62, -r * 0.2, r * 0.17, p, Hex(0xff2a4a));
    Eye(cr, -r * 0.22, -r * 0.34, r * 0.25, p, Hex(0xff2a4a));
    Eye(cr, r * 0.2, -r * 0.2, r * 0.17, p, Hex(0xff2a4a));
    // A jagged frown that opens when it calls its brood.
    const double open = 0.1 + 0.3 * p.mouth;
    PathFn mouth = [&](cairo_t* c) {
      cairo_move_to(c, -r * 0.75, r * 0.25);
      cairo_curve_to(c, -r * 0.4, r * (0.1 + open), r * 0.1, r * (0.1 + open), r * 0.35, r * 0.25);
      cairo_curve_to(c, r * 0.1, r * 0.12, -r * 0.45, r * 0.12, -r * 0.75, r * 0.25);
      cairo_close_path(c);
    };
    DrawFlat(cr, mouth, Dim(Hex(0x1a0a2a), p.dead), Ink(skin), 3);
    // Unlike Gus's, these teeth are not clipped to the mouth. Shut, the lower lip lies near 0.21 r
    // and the tips at 0.3 r jut over it, which makes the jagged look; fully open, the lip drops to
    // about 0.44 r and they hang inside.
    for (int t = 0; t < 6; ++t) {
      const double tx = -r * 0.68 + t * r * 0.17;
      DrawFlat(cr, [&](cairo_t* c) {
        cairo_move_to(c, tx, r * 0.17);
        cairo_line_to(c, tx + r * 0.06, r * 0.3);
        cairo_line_to(c, tx + r * 0.12, r * 0.17);
        cairo_close_path(c);
      }, kWhite, Hex(0x3a3a4a), 1.5);
    }
    cairo_restore(cr);
  });
}

// ---- What they throw ----
void Missile(cairo_t* cr, int i, int n) {
  // Points up: it flies along its own up direction.
  const double cx = 30, cy = 52;
  // Over the 4 frames this gives 0.5, 1, 0.5, 0 and then wraps to the start, so the flame loops
  // smoothly.
  const double flick = 0.5 + 0.5 * std::sin(2 * kPi * i / n);
  DrawGlow(cr, cx, cy + 34, 16 + 6 * flick, Color{1, 0.6, 0.15, 0.8});
  DrawFlat(cr, [&](cairo_t* c) {
    cairo_move_to(c, cx - 8, cy + 26);
    // The flame tip moves between y 92 and 102, inside the 110 px frame; a longer flicker needs a
    // taller one.
    cairo_line_to(c, cx, cy + 40 + 10 * flick);
    cairo_line_to(c, cx + 8, cy + 26);
    cairo_close_path(c);
  }, Hex(0xffe066), Hex(0xd06000), 2);
  for (int s = -1; s <= 1; s += 2)
    DrawFlat(cr, [&](cairo_t* c) {
      cairo_move_to(c, cx + s * 9, cy + 10);
      cairo_line_to(c, cx + s * 20, cy + 28);
      cairo_line_to(c, cx + s * 9, cy + 24);
      cairo_close_path(c);
    }, Hex(0xc8323a), 2.5);
  // The hull comes after the flame and fins so that it covers the fin roots, which start 1 px
  // inside its sides.
  DrawShaded(cr, [&](cairo_t* c) {
    cairo_move_to(c, cx - 10, cy + 26);
    cairo_line_to(c, cx - 10, cy - 22);
    cairo_curve_to(c, cx - 10, cy - 38, cx + 10, cy - 38, cx + 10, cy - 22);
    cairo_line_to(c, cx + 10, cy + 26);
    cairo_close_path(c);
  }, Hex(0xd8dde6), {.outline = 2.5, .shadow = 0.15, .highlight = 0.5});
  DrawFlat(cr, [&](cairo_t* c) { RoundedRectPath(c, cx - 10, cy - 8, 20, 7, 2); }, Hex(0xc8323a), 1.5);
}

void Crosshair(cairo_t* cr, int i, int n) {
  const double c = 50, pulse = 0.5 + 0.5 * std::sin(2 * kPi * i / n);
  const Color red = Hex(0xff3a3a, 0.9);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The ring breathes between radius 30 and 34, and the arms below run from 18 to 44, so they
  // cross it at every size and leave the centre open for the dot.
  EllipsePath(cr, c, c, 30 + 4 * pulse, 30 + 4 * pulse);
  StrokeOutlined(cr, 5, red, Hex(0x5a0a0a, 0.9), 2);
  for (int k = 0; k < 4; ++k) {
    const double a = k * kPi / 2;
    cairo_move_to(cr, c + std::cos(a) * 18, c + std::sin(a) * 18);
    cairo_line_to(cr, c + std::cos(a) * 44, c + std::sin(a) * 44);
    StrokeOutlined(cr, 5, red, Hex(0x5a0a0a, 0.9), 2);
  }
  cairo_restore(cr);
  // The context parameter is called p because c already holds the centre coordinate, which the
  // lambda captures.
  DrawFlat(cr, [&](cairo_t* p) { EllipsePath(p, c, c, 4, 4); }, red, 0);
}

// One routine draws both states so their size and shape match. A spent ball turns grey and loses
// the glow and twinkle, but keeps the arcs.
void EnergyBall(cairo_t* cr, int i, int n, bool spent) {
  const double c = 45, a = 2 * kPi * i / n;
  const Color core = spent ? Hex(0x9aa0b0) : Hex(0xff6ae0), rim = spent ? Hex(0x5a6070) : Hex(0x7a2aff);
  if (!spent) DrawGlow(cr, c, c, 42, Color{1, 0.4, 0.9, 0.6});
  DrawShaded(cr, [&](cairo_t* p) { EllipsePath(p, c, c, 24, 24); }, core,
             {.outline = 3, .shadow = 0.1, .highlight = 0.7, .ink = Ink(rim)});
  cairo_save(cr);
  cairo_set_line_width(cr, 3);
  SetColor(cr, WithAlpha(Lighter(core, 0.6), 0.9));
  for (int k = 0; k < 3; ++k) {
    const double t = a + k * 2 * kPi / 3;
    // Each arc spans 1.2 of the 2.09 radians between starts, leaving gaps. Stroking inside the
    // loop clears the path; otherwise cairo_arc would join each arc to the previous one with a
    // straight line.
    cairo_arc(cr, c, c, 14, t, t + 1.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  if (!spent) DrawTwinkle(cr, c + 16, c - 16, 8, 0.9);
}

}  // namespace

// Each sheet has its own block so that its reference can't be used after the next NewSheet, which
// may move the vector's elements.
void BuildAlienVariantSheets(std::vector<Sheet>& out) {
  {
    Sheet& s = NewSheet(out, "alien_gus", {.trim = true});
    AddAlien(s, "gus", Gus, 240, 220, 160);
    s.AddAnim("gus_eat", 6, 240, 220, 200, 14, false, [](cairo_t* cr, int i, int n) {
      // One entry per frame, so the table and the frame count of 6 must change together. The final
      // 0 shuts the mouth as the clip ends.
      static const double kOpen[] = {0.4, 1.0, 0.8, 0.2, 0.6, 0.0};
      AlienPose p;
      p.mouth = kOpen[i];
      p.squash = 0.08 * kOpen[i];
      p.wave = i;
      // The centre is half of the 240 x 220 frame, written by hand; AddAlien works it out, but the
      // extra clips must be kept in step with their size.
      Gus(cr, 120, 110, p);
    }, 0.5, 0.5, 160);
  }
  {
    Sheet& s = NewSheet(out, "alien_destructor", {.trim = true});
    AddAlien(s, "destructor", Destructor, 260, 240, 160);
    s.AddAnim("destructor_attack", 6, 260, 240, 200, 6, true, [](cairo_t* cr, int i, int n) {
      AlienPose p;
      // The phase divides by n, so the recoil loops without a jump. Wave is left at 0, so the legs
      // hold still during the attack.
      p.mouth = 0.5 + 0.5 * std::sin(2 * kPi * i / n);
      p.squash = 0.05 * p.mouth;
      Destructor(cr, 130, 120, p);
    }, 0.5, 0.5, 160);
  }
  {
    Sheet& s = NewSheet(out, "alien_squid", {.trim = true});
    AddAlien(s, "squid", Squid, 240, 280, 160);
    s.AddAnim("squid_regen", 8, 240, 280, 200, 10, true, [](cairo_t* cr, int i, int n) {
      AlienPose p;
      p.wave = 2 * kPi * i / n;
      // Ranges from 0.5 to 1, so the aura pulses but never goes out during the clip.
      p.glow = 0.75 + 0.25 * std::sin(p.wave);
      Squid(cr, 120, 140, p);
    }, 0.5, 0.5, 160);
  }
  {
    Sheet& s = NewSheet(out, "alien_bilaterus", {.trim = true});
    AddAlien(s, "bilaterus", BilaterusHead, 180, 160, 160);
    s.AddAnim("bilaterus_tail", 1, 180, 160, 200, 1, true, [](cairo_t* cr, int, int) {
      BilaterusTail(cr, 90, 80, AlienPose{});
    }, 0.5, 0.5, 160);
    s.AddAnim("bilaterus_segment", 1, 110, 110, 200, 1, true, [](cairo_t* cr, int, int) {
      // Centred 3 px below the middle of the frame, giving more room to the plate and spike that
      // rise above the body.
      BilaterusSegment(cr, 55, 58, AlienPose{});
    }, 0.5, 0.5, 160);
    s.AddAnim("bilaterus_segment_die", 1, 110, 110, 200, 1, false, [](cairo_t* cr, int, int) {
      AlienPose p;
      // A single fully dead frame: Dim mixes the colours 80 percent toward grey, while scale and
      // alpha keep their defaults.
      p.dead = 1;
      BilaterusSegment(cr, 55, 58, p);
    }, 0.5, 0.5, 160);
  }
  {
    Sheet& s = NewSheet(out, "alien_cyrax", {.trim = true});
    // Baked at 140 a unit where the others use 160, so the large 360 px frame comes to 252 px wide
    // instead of 288.
    AddAlien(s, "cyrax", Cyrax, 360, 340, 140);
  }
  {
    Sheet& s = NewSheet(out, "alien_shots", {.trim = true});
    s.AddAnim("missile", 4, 60, 110, 200, 16, true, Missile);
    s.AddAnim("crosshair", 6, 100, 100, 200, 8, true, Crosshair);
    // Missile and Crosshair already have the callback's signature and are passed directly;
    // EnergyBall takes an extra flag, so a lambda fixes it for each clip.
    s.AddAnim("energyball", 6, 90, 90, 200, 12, true, [](cairo_t* cr, int i, int n) { EnergyBall(cr, i, n, false); });
    s.AddAnim("energyball_spent", 1, 90, 90, 200, 1, true, [](cairo_t* cr, int i, int n) { EnergyBall(cr, i, n, true); });
  }
}

}  // namespace aq
