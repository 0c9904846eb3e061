// The pets that bring food and new fish: Prego the expecting seahorse, Zorf the little alien who
// spits food, Meryl the singing diva and Brinkley the hungry sea lion pup.

#include <algorithm>
#include <cmath>

#include "pet_draw.h"

namespace aq {

namespace {

// Prego's belly swells and wobbles while a birth nears; "prego" is the happy moment after.
void Prego(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0xff8fb8), belly = Hex(0xffe0a8), fin = Hex(0xff6a9a);
  double swell = 1, glow = 0;
  // The sine runs twice per clip, between 1.00 and 1.12, and since t of a looping clip stops short
  // of 1, the last frame leads back into the first.
  if (p.state == 1) swell = 1.06 + 0.06 * std::sin(2 * kPi * p.t * 2);
  // The comma keeps both assignments under the if. The belly shrinks from 1.06 to 0.90 while glow
  // rises and falls, peaking at t 0.5, the middle of the five frames.
  if (p.state == 2) swell = 1.06 - 0.16 * p.t, glow = PetPulse(p.t);
  // Curled tail.
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 30);
  cairo_curve_to(cr, 14, 48, 10, 62, -2, 62);
  cairo_curve_to(cr, -12, 62, -14, 50, -4, 48);
  // The tail comes before the body so that the body hides its root.
  StrokeOutlined(cr, 9, skin, Ink(skin), 3);
  DrawShaded(cr, [&](cairo_t* c) {
    cairo_move_to(c, 14, -20);
    cairo_curve_to(c, 30 + 4 * std::sin(p.swim), -16, 32 + 4 * std::sin(p.swim + 1), 4, 16, 8);
    cairo_close_path(c);
  }, fin, {.outline = 2.5, .shadow = 0.1, .highlight = 0});
  auto body = [&](cairo_t* c) {
    cairo_move_to(c, -4, -52);
    cairo_curve_to(c, 14, -54, 22, -36, 16, -20);
    cairo_curve_to(c, 20, 0, 18, 22, 8, 34);
    // Swell is applied to the front points alone, so the belly grows forward while back and head
    // stay still: at 1.12 its foremost point is at x -33.6 instead of -30.
    cairo_curve_to(c, -8, 40, -30 * swell, 30, -30 * swell, 8);
    cairo_curve_to(c, -30 * swell, -10, -20, -18, -12, -24);
    // The snout points forward.
    cairo_line_to(c, -34, -30);
    cairo_curve_to(c, -38, -32, -38, -40, -34, -40);
    cairo_line_to(c, -16, -40);
    cairo_curve_to(c, -14, -48, -10, -52, -4, -52);
    cairo_close_path(c);
  };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.5});
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(belly, 0.9));
  // Centre and radius scale together, which holds the patch's front edge at -30 * swell, right
  // where the belly ends.
  EllipsePath(cr, -14 * swell, 10, 16 * swell, 22);
  cairo_fill(cr);
  SetColor(cr, WithAlpha(Ink(skin), 0.3));
  cairo_set_line_width(cr, 2);
  for (int k = 0; k < 4; ++k) {
    cairo_move_to(cr, 2, -8 + k * 10);
    cairo_line_to(cr, 16, -10 + k * 10);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // A little crest on the head.
  for (int k = 0; k < 3; ++k)
    DrawFlat(cr, [k](cairo_t* c) { EllipsePath(c, -2 + k * 7, -54 + k * 2, 4, 4); }, fin, 2);
  // A gap of 0 gives a single eye. In the second clip the lids stay half shut whatever blink the
  // pose asks for.
  PetEyes(cr, -12, -36, 8, 0, {.look = p.look, .blink = p.state == 2 ? 0.5 : p.blink}, Hex(0x6a1a4a));
  // Eyelashes.
  cairo_new_path(cr);
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, -17 + k * 5, -45 + (k == 1 ? -1 : 0));
    cairo_line_to(cr, -19 + k * 6, -50);
  }
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  PetBlush(cr, -6, -26, 5);
  if (glow > 0) {
    DrawTwinkle(cr, -34, 0, 9 * glow, 1);
    DrawTwinkle(cr, -22, 28, 6 * glow, 0.9);
  }
  PetFin(cr, -4, -10, 14, 8, 2.4 + 0.3 * std::sin(p.swim), Lighter(fin, 0.15));
}

// Zorf: a small green alien with antennae; "zorf_fed" puffs the cheeks and pops out a pellet.
void Zorf(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0x7ee05a), belly = Hex(0xd8f8a0);
  const double t = p.state == 1 ? p.t : 0;
  // Puffing fills the first half and spitting the second. The six frames have t 0, 0.2, 0.4, 0.6,
  // 0.8 and 1, so puff goes 0, 0.59, 0.95 and then stays 0, while spit stays 0 for three frames
  // and then goes 0.2, 0.6, 1.
  const double puff = t < 0.5 ? PetPulse(t) : 0, spit = t >= 0.5 ? (t - 0.5) / 0.5 : 0;
  for (int side = -1; side <= 1; side += 2) {
    const double tx = side * 14 - 4 + 3 * std::sin(p.swim + side), ty = -52;
    cairo_new_path(cr);
    cairo_move_to(cr, side * 8 - 4, -28);
    cairo_curve_to(cr, side * 8, -40, tx, -44, tx, ty);
    StrokeOutlined(cr, 3, skin, Ink(skin), 2);
    DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, tx, ty, 6, 6); }, Hex(0xff6ad0), {.outline = 2, .shadow = 0.1, .highlight = 0.7});
  }
  // Three wiggly legs underneath.
  for (int k = 0; k < 3; ++k) {
    // Legs start at y 20, inside the body ellipse, and the body drawn afterwards covers their
    // tops. Each leg is a radian ahead of the one before, so they wiggle in turn.
    cairo_new_path(cr);
    const double x = -14 + k * 14;
    cairo_move_to(cr, x, 20);
    cairo_curve_to(cr, x + 6 * std::sin(p.swim + k), 30, x - 4, 36, x + 4 * std::sin(p.swim + k + 1), 44);
    StrokeOutlined(cr, 6, Darker(skin, 0.1), Ink(skin), 2.5);
  }
  auto body = [&](cairo_t* c) { EllipsePath(c, 0, 0, 36 + 4 * puff, 32 + 2 * puff); };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.6});
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(belly, 0.85));
  EllipsePath(cr, -4, 24, 28, 14);
  cairo_fill(cr);
  cairo_restore(cr);
  // One big eye and a small one: an alien's face.
  DrawEye(cr, -10, -8, 13, p.look, 0.1, p.blink, Hex(0xb01a8a));
  DrawEye(cr, 12, -12, 7, p.look, 0.1, p.blink, Hex(0xb01a8a));
  if (puff > 0.05) {
    for (int side = 0; side < 2; ++side) PetBlush(cr, -26 + side * 36, 8, 6 + 4 * puff);
    DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, -20, 14, 5, 3); }, Hex(0x5a1020), Ink(skin), 2);
  } else {
    // The mouth snaps open to 0.68 on the first spitting frame and narrows to 0.2 on the last;
    // otherwise 0 gives PetMouth's closed smile.
    PetMouth(cr, -18, 12, 12, spit > 0 ? 0.6 * (1 - spit) + 0.2 : 0, Ink(skin));
  }
  if (spit > 0) {
    // The pellet flies out forward.
    const double x = -30 - 28 * spit, y = 16 + 4 * spit;
    DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, x, y, 6, 5); }, Hex(0xd9913a), {.outline = 2, .shadow = 0.15, .highlight = 0.5});
  }
}

// Meryl: a glamorous fish with lashes and a flowing tail; she sings with notes rising.
void Meryl(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0xc87aff), belly = Hex(0xf2dcff), fin = Hex(0xff7ad8);
  // The clip loops, so its six frames stop at t 5/6, and the factor 1.2 stretches that to 1. Sing
  // runs 0, 0.59, 0.95, 0.95, 0.59, 0, which leaves the mouth closed where the loop joins.
  const double sing = p.state == 1 ? PetPulse(std::min(1.0, p.t * 1.2)) : 0;
  PetTail(cr, 32, 0, 40, 1.0, 0.3 * std::sin(p.swim), fin);
  PetFin(cr, -2, -26, 30, 16, -1.1 + 0.15 * std::sin(p.swim), fin);
  auto body = [](cairo_t* c) {
    cairo_move_to(c, -42, 2);
    cairo_curve_to(c, -40, -28, 10, -34, 34, -6);
    cairo_line_to(c, 34, 6);
    cairo_curve_to(c, 10, 32, -40, 30, -42, 2);
    cairo_close_path(c);
  };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.55});
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(belly, 0.9));
  EllipsePath(cr, -8, 24, 38, 14);
  cairo_fill(cr);
  cairo_restore(cr);
  PetEyes(cr, -24, -8, 9.5, 0, {.look = p.look, .blink = sing > 0.3 ? 0.55 : p.blink}, Hex(0x2a8a8a));
  cairo_new_path(cr);
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, -30 + k * 6, -17);
    cairo_line_to(cr, -33 + k * 7, -23 - (k == 1));
  }
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Lipstick pout, opening round to sing.
  if (sing > 0.05) {
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, -38, 8, 5 + 2 * sing, 4 + 6 * sing); }, Hex(0x5a1020), Hex(0xd0205a), 3);
  } else {
    DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, -39, 8, 5, 3.5); }, Hex(0xff3a7a), Hex(0xa01040), 2);
  }
  PetBlush(cr, -22, 8, 6);
  PetFin(cr, -2, 8, 20, 10, 0.6 + 0.3 * std::sin(p.swim + 1), Lighter(fin, 0.1));
  // This tests the state rather than sing, so the notes keep drifting in the frames where the
  // mouth is closed.
  if (p.state == 1) {
    // Notes drift up and away from her mouth.
    for (int k = 0; k < 2; ++k) {
      // The notes run half a clip apart, and fmod sends one that reaches the top back to the
      // mouth: at t 2/3 they are at 0.67 and 0.17.
      const double u = std::fmod(p.t + k * 0.5, 1.0);
      const double x = -50 - 10 * u + 6 * std::sin(u * 7), y = -6 - 40 * u;
      cairo_save(cr);
      SetColor(cr, WithAlpha(k ? Hex(0xff4aa0) : Hex(0x4a6aff), 1 - u * 0.6));
      EllipsePath(cr, x, y, 5, 4);
      cairo_fill(cr);
      cairo_rectangle(cr, x + 3, y - 16, 2.5, 16);
      cairo_fill(cr);
      cairo_move_to(cr, x + 5.5, y - 16);
      cairo_curve_to(cr, x + 10, y - 12, x + 12, y - 8, x + 9, y - 4);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
}

// Brinkley: a sea lion pup, whiskered and glossy, paddling with its flippers.
void Brinkley(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0xc08a5a), belly = Hex(0xf0d0a0), flipper = Hex(0x8a5a3a);
  const double paddle = std::sin(p.swim);
  // The two flippers swing in opposition: at paddle 1 their angles are 0 and 0.05, nearly
  // together, and at -1 they spread to -0.6 and 0.65.
  PetFin(cr, 40, 4, 26, 16, -0.3 + 0.3 * paddle, flipper);
  PetFin(cr, 40, 8, 26, 16, 0.35 - 0.3 * paddle, Darker(flipper, 0.1));
  auto body = [](cairo_t* c) {
    cairo_move_to(c, -40, -16);
    cairo_curve_to(c, -30, -36, 20, -24, 44, 0);
    cairo_curve_to(c, 30, 24, -20, 30, -36, 14);
    cairo_curve_to(c, -44, 8, -46, -6, -40, -16);
    cairo_close_path(c);
    // The head is a second closed outline running clockwise like the body, so under the winding
    // rule their overlap fills solid; run the other way, it would cancel out into a hole.
    EllipsePath(c, -42, -14, 20, 18);
  };
  // DrawShaded's own outline would also trace the seam between head and body; PetBlob covers that
  // seam with the fill.
  PetBlob(cr, body, skin, Ink(skin), 3.5);
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(belly, 0.9));
  EllipsePath(cr, -10, 22, 36, 12);
  cairo_fill(cr);
  cairo_restore(cr);
  // Muzzle, nose and whiskers.
  DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, -56, -6, 11, 8); }, belly, {.outline = 2.5, .shadow = 0.1, .highlight = 0.4, .ink = Ink(skin)});
  DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, -64, -10, 5, 4); }, Hex(0x3a2418), 1.5);
  cairo_new_path(cr);
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, -56, -4 + k * 3);
    cairo_line_to(cr, -72, -6 + k * 6);
  }
  SetColor(cr, WithAlpha(Hex(0x3a2418), 0.8));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  PetEyes(cr, -46, -22, 8, 12, p, Hex(0x3a2418));
  PetMouth(cr, -56, 2, 8, 0, Ink(skin));
  PetBlush(cr, -40, -4, 5);
  PetFin(cr, -22, 16, 22, 12, 1.2 + 0.4 * paddle, flipper);
}

}  // namespace

void AddBreedPets(std::vector<PetDef>& out) {
  // Clip order decides the state that Prego receives: the first entry arrives as state 1 and the
  // second as 2, so swapping them would swap the drawings.
  out.push_back({.name = "prego", .w = 120, .h = 150, .draw = Prego,
                 .clips = {{"prego_givebirth", 6, 12, true}, {"prego", 5, 10, false}}});
  // The alias reuses the frames of the common turn under this name, so nothing extra is drawn.
  out.push_back({.name = "zorf", .w = 140, .h = 130, .draw = Zorf, .clips = {{"zorf_fed", 6, 12, false}},
                 .aliases = {{"zorf_turn", "turn", false, 12, false}}});
  out.push_back({.name = "meryl", .w = 170, .h = 130, .draw = Meryl, .clips = {{"meryl_sing", 6, 10, true}},
                 .aliases = {{"meryl_turn", "turn", false, 12, false}}});
  // With no clips of its own, this pet gets just the swim and turn, and its state stays 0.
  out.push_back({.name = "brinkley", .w = 170, .h = 110, .draw = Brinkley});
}

}  // namespace aq
