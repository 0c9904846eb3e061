// The pets that look after fish: Wadsworth the bow-tied grouper who hides guppies in his mouth,
// Gumbo the anglerfish with a guiding light, Rhubarb the springy anemone and Angie the angelfish;
// with Angie's halo and Gumbo's light.

#include <algorithm>
#include <cmath>

#include "pet_draw.h"

namespace aq {

namespace {

// Wadsworth opens wide for the guppies and closes with full cheeks; releasing plays it back.
void Wadsworth(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0x8a7fe0), belly = Hex(0xd8d0ff), fin = Hex(0x6a5fc0);
  const double t = p.state == 1 ? p.t : 0;
  const double open = t < 0.6 ? PetPulse(t / 0.6) : 0, full = std::clamp((t - 0.5) / 0.5, 0.0, 1.0);
  PetTail(cr, 44, 0, 28, 0.85, 0.25 * std::sin(p.swim), fin);
  PetFin(cr, 0, -34, 30, 16, -1.0 + 0.1 * std::sin(p.swim), fin);
  const double cheek = 1 + 0.1 * full;
  auto body = [&](cairo_t* c) { EllipsePath(c, -2, 0, 50 * cheek, 38 * cheek); };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.5});
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(belly, 0.9));
  EllipsePath(cr, -10, 30, 44, 20);
  cairo_fill(cr);
  SetColor(cr, WithAlpha(Darker(skin, 0.25), 0.5));
  const double spots[][2] = {{10, -20}, {24, -8}, {-4, -26}, {30, -22}};
  for (const auto& s : spots) {
    EllipsePath(cr, s[0], s[1], 4.5, 4);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // A big gentle mouth: lips, and when open a dark, roomy inside.
  const double gape = 24 * open;
  DrawFlat(cr, [&](cairo_t* c) {
    cairo_move_to(c, -54, 4 - gape * 0.45);
    cairo_curve_to(c, -44, 2 - gape * 0.6, -34, 4 - gape * 0.3, -30, 8);
    cairo_curve_to(c, -34, 12 + gape * 0.3, -44, 14 + gape * 0.6, -54, 12 + gape * 0.45);
    cairo_close_path(c);
  }, open > 0.05 ? Hex(0x3a1030) : Hex(0xff9ab0), Ink(skin), 3);
  PetEyes(cr, -26, -12, 10, 0, {.look = p.look, .blink = std::max(p.blink, 0.2)});
  if (full > 0) PetBlush(cr, -20, 14, 8 * full);
  // The bow tie sits under the chin.
  const Color tie = Hex(0xe03a5a);
  for (int side = -1; side <= 1; side += 2) {
    DrawShaded(cr, [side](cairo_t* c) {
      cairo_move_to(c, -18, 30);
      cairo_line_to(c, -18 + side * 14, 22);
      cairo_line_to(c, -18 + side * 14, 38);
      cairo_close_path(c);
    }, tie, {.outline = 2.5, .shadow = 0.1, .highlight = 0.3});
  }
  DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, -18, 30, 4.5, 4.5); }, Darker(tie, 0.1), {.outline = 2, .shadow = 0, .highlight = 0.3});
  PetFin(cr, 4, 12, 22, 12, 0.7 + 0.3 * std::sin(p.swim + 1), Lighter(fin, 0.15));
}

// Gumbo: a round anglerfish with a friendly underbite and a lure on a stalk over its head.
void Gumbo(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0x4a5ab0), belly = Hex(0x9aa8f0), fin = Hex(0x35408a);
  PetTail(cr, 40, 0, 26, 0.9, 0.25 * std::sin(p.swim), fin);
  auto body = [](cairo_t* c) {
    cairo_move_to(c, -46, -4);
    cairo_curve_to(c, -44, -40, 30, -44, 44, -4);
    cairo_curve_to(c, 40, 34, -30, 40, -46, 14);
    cairo_close_path(c);
  };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.5});
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(belly, 0.85));
  EllipsePath(cr, -6, 30, 40, 16);
  cairo_fill(cr);
  cairo_restore(cr);
  // Wide mouth with a few stubby teeth poking up.
  DrawFlat(cr, [](cairo_t* c) {
    cairo_move_to(c, -48, 4);
    cairo_curve_to(c, -40, 18, -20, 20, -10, 12);
    cairo_curve_to(c, -24, 12, -38, 10, -48, 4);
    cairo_close_path(c);
  }, Hex(0x2a0a30), Ink(skin), 2.5);
  for (int k = 0; k < 3; ++k) {
    const double x = -40 + k * 9;
    DrawFlat(cr, [x](cairo_t* c) {
      cairo_move_to(c, x, 12);
      cairo_line_to(c, x + 3, 5);
      cairo_line_to(c, x + 6, 12);
      cairo_close_path(c);
    }, kWhite, Hex(0x3a3a4a), 1.2);
  }
  PetEyes(cr, -22, -12, 11, 16, p, Hex(0x2a8a5a));
  // The lure stalk bobs with the swim; its bulb glows (brighter still when the light effect is on).
  const double bx = -50 + 3 * std::sin(p.swim), by = -52 + 2 * std::cos(p.swim);
  cairo_new_path(cr);
  cairo_move_to(cr, -6, -34);
  cairo_curve_to(cr, -10, -62, -40, -66, bx, by);
  StrokeOutlined(cr, 3, fin, Ink(fin), 2);
  DrawGlow(cr, bx, by, p.portrait ? 22 : 14, Color{1, 0.95, 0.5, 0.7});
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, bx, by, 7, 7); }, Hex(0xfff28a),
             {.outline = 2, .shadow = 0.1, .highlight = 0.8, .ink = Hex(0x8a6a10)});
  PetFin(cr, 2, 10, 20, 11, 0.7 + 0.3 * std::sin(p.swim + 1), Lighter(fin, 0.2));
}

// Rhubarb: a stout anemone on the floor; the snap squashes it down and springs it up tall.
void Rhubarb(cairo_t* cr, const PetPose& p) {
  const Color stalk = Hex(0xe0406a), crown = Hex(0x8ad04a);
  double sy = 1;
  if (p.state == 1) {
    const double t = p.t;
    sy = t < 0.3 ? 1 - 0.35 * PetPulse(t / 0.6) : 1 + 0.35 * PetPulse((t - 0.3) / 0.7);
  }
  cairo_save(cr);
  // Squash and stretch from the foot, keeping the volume.
  cairo_translate(cr, 0, 40);
  cairo_scale(cr, 1 / std::sqrt(sy), sy);
  cairo_translate(cr, 0, -40);
  for (int k = 0; k < 7; ++k) {
    const double x = -30 + k * 10, sway = 5 * std::sin(p.swim + k * 0.9);
    cairo_new_path(cr);
    cairo_move_to(cr, x * 0.8, -14);
    const double tx = x * 1.4 + sway * 1.5, ty = -50 + std::abs(x) * 0.3;
    cairo_curve_to(cr, x, -30, x * 1.3 + sway, -40, tx, ty);
    const Color c = k % 2 ? crown : Lighter(crown, 0.2);
    StrokeOutlined(cr, 7, c, Ink(crown), 2.5);
    DrawShaded(cr, [&](cairo_t* k2) { EllipsePath(k2, tx, ty, 5.5, 5.5); }, Hex(0xffe46a),
               {.outline = 2.5, .shadow = 0.1, .highlight = 0.6, .ink = Ink(crown)});
  }
  // A plump barrel of a body on a flared foot.
  auto column = [](cairo_t* c) {
    cairo_move_to(c, -28, -16);
    cairo_curve_to(c, -24, -28, 24, -28, 28, -16);
    cairo_curve_to(c, 42, 0, 36, 24, 28, 32);
    cairo_curve_to(c, 34, 36, 40, 38, 40, 40);
    cairo_line_to(c, -40, 40);
    cairo_curve_to(c, -40, 38, -34, 36, -28, 32);
    cairo_curve_to(c, -36, 24, -42, 0, -28, -16);
    cairo_close_path(c);
  };
  DrawShaded(cr, column, stalk, {.outline = 3.5, .shadow = 0.12, .highlight = 0.55});
  cairo_save(cr);
  column(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(Lighter(stalk, 0.3), 0.6));
  cairo_set_line_width(cr, 4);
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, k * 14, -18);
    cairo_curve_to(cr, k * 22, 0, k * 20, 20, k * 14, 42);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  PetEyes(cr, -12, 2, 10, 18, p);
  PetMouth(cr, -2, 18, 12, p.state == 1 ? 0.5 * PetPulse(p.t) : 0, Ink(stalk));
  PetBlush(cr, -22, 16, 6);
  PetBlush(cr, 16, 14, 6);
  cairo_restore(cr);
}

// Angie: a tall angelfish in white and gold, with wing-like fins.
void Angie(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0xfff4e0), stripe = Hex(0xffc23a), fin = Hex(0xffe08a);
  const double flap = std::sin(p.swim);
  // Long sweeping dorsal and anal fins.
  DrawShaded(cr, [&](cairo_t* c) {
    cairo_move_to(c, -12, -30);
    cairo_curve_to(c, 0, -58, 30, -66 - 3 * flap, 44, -62 - 4 * flap);
    cairo_curve_to(c, 30, -40, 22, -26, 20, -18);
    cairo_close_path(c);
    cairo_move_to(c, -10, 30);
    cairo_curve_to(c, 2, 58, 30, 66 + 3 * flap, 44, 62 + 4 * flap);
    cairo_curve_to(c, 30, 40, 22, 26, 20, 18);
    cairo_close_path(c);
  }, fin, {.outline = 3, .shadow = 0.1, .highlight = 0});
  PetTail(cr, 28, 0, 24, 0.9, 0.2 * flap, fin);
  auto body = [](cairo_t* c) {
    cairo_move_to(c, -40, 0);
    cairo_curve_to(c, -36, -30, 0, -40, 30, -8);
    cairo_line_to(c, 30, 8);
    cairo_curve_to(c, 0, 40, -36, 30, -40, 0);
    cairo_close_path(c);
  };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.5, .ink = Hex(0x8a6a2a)});
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(stripe, 0.85));
  for (int k = 0; k < 2; ++k) {
    cairo_move_to(cr, -6 + k * 20, -40);
    cairo_curve_to(cr, 0 + k * 20, -10, 0 + k * 20, 10, -6 + k * 20, 40);
    cairo_line_to(cr, 2 + k * 20, 40);
    cairo_curve_to(cr, 8 + k * 20, 10, 8 + k * 20, -10, 2 + k * 20, -40);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  PetEyes(cr, -22, -6, 10, 0, p, Hex(0x2a6ad0));
  PetMouth(cr, -34, 8, 8, 0, Hex(0x8a6a2a));
  PetBlush(cr, -16, 10, 5);
  PetFin(cr, -4, 6, 20, 10, 0.6 + 0.35 * flap, Lighter(fin, 0.2));
  if (p.portrait) {
    cairo_save(cr);
    cairo_translate(cr, -16, -46);
    cairo_scale(cr, 1, 0.32);
    cairo_arc(cr, 0, 0, 18, 0, 2 * kPi);
    cairo_restore(cr);
    StrokeOutlined(cr, 4, Hex(0xffe46a), Hex(0xb07a10), 1.5);
  }
}

// Angie's halo, a gold ring that shimmers; it rides above her head.
void Halo(cairo_t* cr, int i, int n) {
  const double a = 2 * kPi * i / n;
  DrawGlow(cr, 40, 16, 34, Color{1, 0.95, 0.6, 0.45});
  cairo_save(cr);
  cairo_translate(cr, 40, 16);
  cairo_scale(cr, 1, 0.32);
  cairo_arc(cr, 0, 0, 26, 0, 2 * kPi);
  cairo_restore(cr);
  StrokeOutlined(cr, 5, Hex(0xffe46a), Hex(0xb07a10), 1.5);
  DrawTwinkle(cr, 40 + 26 * std::cos(a), 16 + 8 * std::sin(a), 6, 1);
}

// Gumbo's light: a warm soft glow around the lure that breathes.
void Light(cairo_t* cr, int i, int n) {
  const double b = 0.5 + 0.5 * std::sin(2 * kPi * i / n);
  DrawGlow(cr, 40, 40, 30 + 8 * b, Color{1, 0.95, 0.55, 0.45 + 0.25 * b});
  DrawGlow(cr, 40, 40, 12, Color{1, 1, 0.85, 0.9});
}

// Angie's revival: a ring of light opens over the fish and gold sparkles rise out of it.
void ReviveSparkle(cairo_t* cr, int i, int n) {
  const double t = static_cast<double>(i) / (n - 1);
  const double cx = 60, cy = 66;
  DrawGlow(cr, cx, cy, 30 + 26 * t, Color{1, 0.95, 0.6, 0.55 * (1 - t)});
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 10 * t);
  cairo_scale(cr, 1, 0.35);
  cairo_arc(cr, 0, 0, 16 + 30 * t, 0, 2 * kPi);
  cairo_restore(cr);
  StrokeOutlined(cr, 4 * (1 - 0.6 * t), WithAlpha(Hex(0xffe46a), 1 - 0.7 * t), WithAlpha(Hex(0xb07a10), 1 - 0.7 * t), 1.5);
  for (int k = 0; k < 5; ++k) {
    const double a = 2 * kPi * k / 5 + 0.6;
    const double rise = 12 + 40 * t + 6 * k % 3;
    DrawTwinkle(cr, cx + 30 * std::cos(a) * (0.5 + 0.5 * t), cy - rise * (0.6 + 0.1 * k), 9 * (1 - 0.5 * t), 1 - 0.8 * t);
  }
}

}  // namespace

void AddGuardPets(std::vector<PetDef>& out) {
  out.push_back({.name = "wadsworth", .w = 170, .h = 130, .draw = Wadsworth,
                 .clips = {{"wadsworth_protect", 6, 12, false}},
                 .aliases = {{"wadsworth_release", "wadsworth_protect", true, 12, false}}});
  out.push_back({.name = "gumbo", .w = 150, .h = 150, .draw = Gumbo});
  out.push_back({.name = "rhubarb", .w = 140, .h = 190, .draw = Rhubarb, .clips = {{"rhubarb_snap", 6, 16, false}}});
  out.push_back({.name = "angie", .w = 140, .h = 150, .draw = Angie});
}

void AddGuardEffects(Sheet& s) {
  s.AddAnim("halo", 6, 80, 32, 200, 10, true, Halo, 0.5, 0.5, kPetBakePpu);
  s.AddAnim("gumbolight", 6, 80, 80, 200, 10, true, Light, 0.5, 0.5, kPetBakePpu);
  s.AddAnim("angie_revive", 7, 120, 120, 200, 10, false, ReviveSparkle, 0.5, 0.5, kPetBakePpu);
}

}  // namespace aq
