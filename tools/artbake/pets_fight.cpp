// The fighting pets: Itchy the scrappy piranha, Rufus the crab, Gash the scarred shark, Amp the
// electric eel and Stanley the puffer who blows up for a fight; with Amp's charge and Stanley's
// balls.

#include <algorithm>
#include <cmath>
#include <string>

#include "pet_draw.h"

namespace aq {

namespace {

double Smooth(double t) { return t * t * (3 - 2 * t); }

// A row of white triangle teeth along y, pointing down (side 1) or up (side -1).
void Teeth(cairo_t* cr, double x0, double x1, double y, int n, double size, int side) {
  for (int i = 0; i < n; ++i) {
    const double x = x0 + (x1 - x0) * i / n, w = (x1 - x0) / n;
    DrawFlat(cr, [&](cairo_t* c) {
      cairo_move_to(c, x, y);
      cairo_line_to(c, x + w / 2, y + side * size);
      cairo_line_to(c, x + w, y);
      cairo_close_path(c);
    }, kWhite, Hex(0x3a3a4a), 1.5);
  }
}

void Brow(cairo_t* cr, double x0, double y0, double x1, double y1, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  StrokeOutlined(cr, 4, Darker(c, 0.35), Ink(c), 1.5);
}

// Itchy: small, round and red, all underbite and headband. Its bite snaps the jaw shut.
void Itchy(cairo_t* cr, const PetPose& p) {
  const Color body = Hex(0xff5a4a), belly = Hex(0xffc08a), fin = Hex(0xd83a3a);
  const double bite = p.state == 1 ? PetPulse(p.t) : 0;
  PetTail(cr, 34, 0, 30, 0.9, 0.3 * std::sin(p.swim), fin);
  PetFin(cr, -4, -30, 22, 12, -1.2 + 0.15 * std::sin(p.swim), fin);
  auto shape = [](cairo_t* c) { EllipsePath(c, 0, 0, 40, 32); };
  DrawShaded(cr, shape, body, {.outline = 3.5, .shadow = 0.12, .highlight = 0.55});
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(belly, 0.9));
  EllipsePath(cr, -6, 26, 36, 16);
  cairo_fill(cr);
  cairo_restore(cr);
  // The jaw drops open for the bite.
  const double jaw = 4 + 12 * bite;
  DrawFlat(cr, [&](cairo_t* c) {
    cairo_move_to(c, -40, 6);
    cairo_curve_to(c, -36, 6 + jaw, -16, 10 + jaw, -8, 6);
    cairo_close_path(c);
  }, Hex(0x5a1020), Ink(body), 2.5);
  Teeth(cr, -38, -12, 6, 4, 7, 1);
  Teeth(cr, -36, -12, 6 + jaw * 0.8, 4, 6, -1);
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, -30, -24);
    cairo_curve_to(c, -10, -36, 16, -34, 30, -22);
    cairo_line_to(c, 28, -14);
    cairo_curve_to(c, 12, -26, -10, -26, -28, -14);
    cairo_close_path(c);
  }, Hex(0x2f6fe0), {.outline = 2.5, .shadow = 0.1, .highlight = 0.3});
  PetFin(cr, 28, -20, 16, 7, -0.5 + 0.3 * std::sin(p.swim * 2), Hex(0x2f6fe0));
  PetEyes(cr, -20, -8, 9, 0, p, Hex(0x8a1a1a));
  Brow(cr, -30, -19, -10, -14, body);
  PetFin(cr, 4, 10, 18, 10, 0.6 + 0.3 * std::sin(p.swim + 1), Lighter(fin, 0.15));
}

// Rufus: a crab on four pairs of legs, claws up; its attack swings both claws forward.
void Rufus(cairo_t* cr, const PetPose& p) {
  const Color shell = Hex(0xff6a3a), claw = Hex(0xff7f4a);
  const double snap = p.state == 1 ? PetPulse(p.t) : 0;
  for (int k = 0; k < 4; ++k) {
    for (int side = -1; side <= 1; side += 2) {
      const double x = side * (14 + k * 8), step = 5 * std::sin(p.swim + k * 1.6 + (side > 0 ? kPi : 0));
      cairo_new_path(cr);
      cairo_move_to(cr, x, 10);
      cairo_line_to(cr, x + side * 14, 18 - std::max(0.0, step));
      cairo_line_to(cr, x + side * 18 + step * 0.4, 38);
      StrokeOutlined(cr, 4, Darker(shell, 0.15), Ink(shell), 2);
    }
  }
  for (int side = -1; side <= 1; side += 2) {
    // Claws on bent arms; the attack tips them forward (to the left) and opens the pincers.
    const double ax = side * 30, ay = -2;
    const double reach = side < 0 ? snap : snap * 0.6;
    const double cx = ax + side * 12 - 22 * reach, cy = -30 + 14 * reach;
    cairo_new_path(cr);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, (ax + cx) / 2 + side * 6, (ay + cy) / 2);
    cairo_line_to(cr, cx, cy + 8);
    StrokeOutlined(cr, 6, Darker(claw, 0.1), Ink(claw), 2.5);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, side * 0.3 - reach * 0.9);
    const double open = 0.25 + 0.5 * snap + 0.1 * std::sin(p.swim);
    DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 0, 2, 13, 10); }, claw, {.outline = 3, .shadow = 0.14, .highlight = 0.5});
    for (int j = -1; j <= 1; j += 2) {
      cairo_save(cr);
      cairo_rotate(cr, j * open);
      DrawShaded(cr, [j](cairo_t* c) {
        cairo_move_to(c, -4, -4);
        cairo_curve_to(c, -12, -14, -4, -24, 2 * j + 2, -22);
        cairo_curve_to(c, 4, -14, 4, -8, 4, -4);
        cairo_close_path(c);
      }, claw, {.outline = 2.5, .shadow = 0.1, .highlight = 0.3});
      cairo_restore(cr);
    }
    cairo_restore(cr);
  }
  auto body = [](cairo_t* c) {
    cairo_move_to(c, -44, 6);
    cairo_curve_to(c, -44, -26, 44, -26, 44, 6);
    cairo_curve_to(c, 40, 22, -40, 22, -44, 6);
    cairo_close_path(c);
  };
  DrawShaded(cr, body, shell, {.outline = 3.5, .shadow = 0.14, .highlight = 0.6});
  for (int k = 0; k < 2; ++k) {
    const double ex = -12 + k * 20;
    cairo_new_path(cr);
    cairo_move_to(cr, ex, -14);
    cairo_line_to(cr, ex - 2, -28);
    StrokeOutlined(cr, 4, shell, Ink(shell), 2);
    DrawEye(cr, ex - 2, -32, 8.5, p.look, 0.1, p.blink, Hex(0x1c2340));
  }
  PetMouth(cr, -3, 4, 12, 0.15 + 0.5 * snap, Ink(shell));
  PetBlush(cr, -26, 2, 6);
  PetBlush(cr, 20, 2, 6);
}

// Gash: a sleek blue shark with a scar over one eye; the attack throws the jaws wide.
void Gash(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0x6f8fb8), belly = Hex(0xe8f0fa), fin = Hex(0x58779e);
  const double chomp = p.state == 1 ? PetPulse(p.t) : 0;
  PetFin(cr, -4, -20, 34, 20, -1.3, fin);
  cairo_save(cr);
  cairo_translate(cr, 50, -2);
  cairo_rotate(cr, 0.22 * std::sin(p.swim));
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, 0, -6);
    cairo_curve_to(c, 10, -14, 18, -28, 26, -34);
    cairo_curve_to(c, 24, -16, 20, -6, 18, 0);
    cairo_curve_to(c, 22, 8, 26, 16, 24, 24);
    cairo_curve_to(c, 14, 18, 8, 10, 0, 6);
    cairo_close_path(c);
  }, fin, {.outline = 3, .shadow = 0.1, .highlight = 0});
  cairo_restore(cr);
  auto body = [](cairo_t* c) {
    cairo_move_to(c, -62, 2);
    cairo_curve_to(c, -58, -24, -10, -28, 20, -16);
    cairo_curve_to(c, 40, -10, 50, -6, 54, -2);
    cairo_line_to(c, 54, 6);
    cairo_curve_to(c, 40, 14, 10, 24, -20, 22);
    cairo_curve_to(c, -46, 20, -62, 14, -62, 2);
    cairo_close_path(c);
  };
  DrawShaded(cr, body, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.5});
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, belly);
  EllipsePath(cr, -16, 20, 48, 12);
  cairo_fill(cr);
  SetColor(cr, WithAlpha(Ink(skin), 0.4));
  cairo_set_line_width(cr, 2);
  for (int g = 0; g < 3; ++g) {
    cairo_move_to(cr, -30 + g * 6, -6);
    cairo_curve_to(cr, -32 + g * 6, 0, -32 + g * 6, 6, -30 + g * 6, 10);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // Jaws: closed it is a toothy grin; open it gapes.
  const double gape = 4 + 18 * chomp;
  DrawFlat(cr, [&](cairo_t* c) {
    cairo_move_to(c, -60, 6);
    cairo_curve_to(c, -56, 6 + gape, -36, 10 + gape, -30, 8);
    cairo_curve_to(c, -40, 6, -52, 4, -60, 6);
    cairo_close_path(c);
  }, Hex(0x5a1020), Ink(skin), 2.5);
  Teeth(cr, -58, -34, 5.5, 5, 6, 1);
  Teeth(cr, -54, -34, 6 + gape * 0.9, 4, 5, -1);
  PetEyes(cr, -40, -8, 8.5, 0, p);
  // The scar: two cross stitches over the eye.
  SetColor(cr, Hex(0xd8506a));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, -46, -22);
  cairo_line_to(cr, -32, 2);
  cairo_stroke(cr);
  Brow(cr, -50, -18, -30, -14, skin);
  PetFin(cr, -10, 14, 22, 10, 0.7 + 0.25 * std::sin(p.swim + 1), Lighter(fin, 0.1));
}

// Amp: an electric eel whose body waves from head to tail, with a lightning stripe.
void Amp(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0xffd84a), stripe = Hex(0x2fb0ff);
  const int n = 24;
  auto spine = [&](int i) {
    const double u = static_cast<double>(i) / n;
    return std::pair<double, double>{-46 + u * 116, 10 * u * std::sin(p.swim - u * 5)};
  };
  // A round head on a tapering ribbon built along the spine, outlined as one.
  auto body = [&](cairo_t* c) {
    for (int i = 0; i <= n; ++i) {
      auto [x, y] = spine(i);
      const double u = static_cast<double>(i) / n, half = 15 * (1 - u * 0.8);
      cairo_line_to(c, x, y - half);
    }
    for (int i = n; i >= 0; --i) {
      auto [x, y] = spine(i);
      const double u = static_cast<double>(i) / n, half = 15 * (1 - u * 0.8);
      cairo_line_to(c, x, y + half * 0.9);
    }
    cairo_close_path(c);
    EllipsePath(c, -54, 0, 22, 18);
  };
  PetBlob(cr, body, skin, Ink(skin), 3.5);
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  for (int i = 2; i <= n; ++i) {
    auto [x, y] = spine(i);
    cairo_line_to(cr, x, y - 2 + (i % 4 < 2 ? -5 : 5) * (1 - i / double(n)));
  }
  StrokeOutlined(cr, 4, stripe, Ink(stripe), 1.5);
  cairo_restore(cr);
  PetFin(cr, -30, 10, 18, 10, 1.0 + 0.3 * std::sin(p.swim), Hex(0xffb02a));
  PetEyes(cr, -60, -5, 9, 13, p);
  PetMouth(cr, -66, 8, 9, 0, Ink(skin));
  PetBlush(cr, -50, 7, 5);
  // Little sparks off the tail tip.
  auto [tx, ty] = spine(n);
  DrawTwinkle(cr, tx + 6, ty - 8 + 3 * std::sin(p.swim * 2), 6, 0.9);
}

// Stanley: a blue puffer; the transform blows it up into a spiky ball, which throws from there.
void Stanley(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0x6fd0ff), belly = Hex(0xe2f7ff), fin = Hex(0x3aa0e0);
  double puff = 0, throwArm = 0;
  if (p.state == 1) puff = Smooth(p.t);
  if (p.state == 2) puff = 1;
  if (p.state == 3) puff = 1, throwArm = PetPulse(p.t);
  const double rx = 34 + 14 * puff, ry = 28 + 18 * puff;
  PetTail(cr, rx - 4, 0, 26 - 6 * puff, 0.9, 0.3 * std::sin(p.swim), fin);
  if (puff > 0.05) {
    // Spikes stand up as it swells.
    DrawShaded(cr, [&](cairo_t* c) {
      const int k = 16;
      for (int i = 0; i < k * 2; ++i) {
        const double a = i * kPi / k, r = i % 2 == 0 ? 1 + 0.3 * puff : 0.96;
        cairo_line_to(c, rx * r * std::cos(a), ry * r * std::sin(a));
      }
      cairo_close_path(c);
    }, Hex(0xffffff), {.outline = 2.5, .shadow = 0.1, .highlight = 0, .ink = Hex(0x2a6a9a)});
  }
  auto shape = [&](cairo_t* c) { EllipsePath(c, 0, 0, rx, ry); };
  DrawShaded(cr, shape, skin, {.outline = 3.5, .shadow = 0.12, .highlight = 0.6});
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  SetColor(cr, belly);
  EllipsePath(cr, -4, ry * 0.75, rx * 0.9, ry * 0.5);
  cairo_fill(cr);
  SetColor(cr, WithAlpha(Hex(0x2a8ad0), 0.5));
  for (int i = 0; i < 4; ++i) EllipsePath(cr, -4 + i * 12 - (i % 2) * 4, -ry * 0.55 + (i % 2) * 8, 4, 4);
  cairo_fill(cr);
  cairo_restore(cr);
  PetFin(cr, 0, 6, 18 + 4 * throwArm, 10, 0.8 - 2.2 * throwArm + 0.3 * std::sin(p.swim), Lighter(fin, 0.1));
  PetEyes(cr, -rx * 0.5, -ry * 0.2, 9 + 2 * puff, 14, p);
  if (puff > 0.5) Brow(cr, -rx * 0.5 - 10, -ry * 0.2 - 14, -rx * 0.5 + 6, -ry * 0.2 - 10, skin);
  PetMouth(cr, -rx * 0.82, ry * 0.3, 9, 0.15 + 0.3 * throwArm, Ink(skin));
  PetBlush(cr, -rx * 0.35, ry * 0.25, 5);
}

// Stanley's thrown balls, one colour each: a glowing core with a spinning ring.
void Ball(cairo_t* cr, int kind, int i, int n) {
  const Color cols[] = {Hex(0x4ad8ff), Hex(0xff6ad0), Hex(0x8aff5a)};
  const Color c = cols[kind];
  const double a = 2 * kPi * i / n;
  DrawGlow(cr, 24, 24, 23, WithAlpha(c, 0.6));
  DrawShaded(cr, [](cairo_t* k) { EllipsePath(k, 24, 24, 13, 13); }, Lighter(c, 0.3),
             {.outline = 2.5, .shadow = 0.12, .highlight = 0.8, .ink = Darker(c, 0.5)});
  cairo_save(cr);
  cairo_translate(cr, 24, 24);
  cairo_rotate(cr, a);
  cairo_scale(cr, 1, 0.45);
  cairo_arc(cr, 0, 0, 19, 0, 2 * kPi);
  cairo_restore(cr);
  StrokeOutlined(cr, 2.5, kWhite, WithAlpha(Darker(c, 0.4), 0.8), 1);
  DrawTwinkle(cr, 24 + 15 * std::cos(a), 24 + 6 * std::sin(a), 5, 0.9);
}

// Amp's charge: a white crackling ring the game tints white, gold or cyan by level.
void Charge(cairo_t* cr, int i, int n) {
  const double c = 60, a0 = 2 * kPi * i / n;
  DrawGlow(cr, c, c, 56, Color{1, 1, 1, 0.35});
  cairo_save(cr);
  cairo_new_path(cr);
  for (int k = 0; k <= 36; ++k) {
    const double a = a0 + k * 2 * kPi / 36, r = 44 + ((k + i) % 3 == 0 ? 7 : (k % 2 ? -4 : 2));
    cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int k = 0; k < 3; ++k) {
    const double a = a0 * 1.5 + k * 2 * kPi / 3;
    DrawTwinkle(cr, c + 50 * std::cos(a), c + 50 * std::sin(a), 8, 1);
  }
}


// A bite on an alien: two rows of teeth snap shut over a little burst of stars.
void BiteMark(cairo_t* cr, int i, int n) {
  const double c = 40, u = n > 1 ? static_cast<double>(i) / (n - 1) : 1;
  const double shut = Smooth(std::min(1.0, u * 2)), fade = u < 0.5 ? 1 : 1 - (u - 0.5) * 2;
  DrawGlow(cr, c, c, 30 * (0.5 + shut * 0.5), Color{1, 0.85, 0.6, 0.45 * fade});
  for (int side = -1; side <= 1; side += 2) {
    // Each jaw swings in from its open arc to meet the other in the middle.
    const double y = c + side * (20 - 16 * shut);
    cairo_save(cr);
    cairo_push_group(cr);
    for (int k = 0; k < 4; ++k) {
      const double x = c - 21 + k * 11 + (side > 0 ? 5 : 0);
      DrawFlat(cr, [&](cairo_t* k2) {
        cairo_move_to(k2, x, y);
        cairo_line_to(k2, x + 5.5, y - side * 11);
        cairo_line_to(k2, x + 11, y);
        cairo_close_path(k2);
      }, kWhite, Hex(0x3a3a4a), 2);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, fade);
    cairo_restore(cr);
  }
  if (shut > 0.6)
    for (int k = 0; k < 3; ++k) {
      const double a = -kPi / 2 + (k - 1) * 0.9, r = 22 + 10 * u;
      DrawTwinkle(cr, c + r * std::cos(a), c + r * std::sin(a), 7, fade);
    }
}

// The points of a crackling bolt from (x0, y0) to (x1, y1), bent the same way on every bake.
void BoltPath(cairo_t* cr, double x0, double y0, double x1, double y1, int seed) {
  const int steps = 7;
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy), nx = -dy / len, ny = dx / len;
  cairo_move_to(cr, x0, y0);
  for (int k = 1; k < steps; ++k) {
    const double t = static_cast<double>(k) / steps;
    const double off = len * 0.12 * std::sin(seed * 2.3 + k * 2.9) * (k % 2 ? 1 : -0.7);
    cairo_line_to(cr, x0 + dx * t + nx * off, y0 + dy * t + ny * off);
  }
  cairo_line_to(cr, x1, y1);
}

void StrokeBolt(cairo_t* cr, double alpha, double width) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, 0.3, 0.95, 1, 0.5 * alpha);
  cairo_set_line_width(cr, width * 3);
  cairo_stroke_preserve(cr);
  // Inked like the pets, so the bolt reads on the pale backdrops too.
  cairo_set_source_rgba(cr, 0.1, 0.35, 0.6, alpha);
  cairo_set_line_width(cr, width + 3);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Amp's release striking an alien: a bolt from above that flickers and fades.
void ZapBolt(cairo_t* cr, int i, int n) {
  const double c = 48, u = n > 1 ? static_cast<double>(i) / (n - 1) : 1, alpha = 1 - u * 0.8;
  DrawGlow(cr, c, c + 10, 40, Color{0.5, 0.95, 1, 0.5 * alpha});
  for (int b = 0; b < 2; ++b) {
    cairo_new_path(cr);
    BoltPath(cr, c - 10 + b * 20, 14, c + (b ? 6 : -6), c + 18, i * 3 + b);
    StrokeBolt(cr, alpha, 3.5 - b);
  }
  DrawTwinkle(cr, c, c + 18, 14 * (1 - u * 0.5), alpha);
}

// Amp letting its charge go: a ring of sparks racing out and fading.
void ZapBurst(cairo_t* cr, int i, int n) {
  const double c = 100, u = n > 1 ? static_cast<double>(i) / (n - 1) : 1;
  const double r = 24 + 70 * Smooth(u), alpha = 1 - u * 0.85;
  DrawGlow(cr, c, c, r + 10, Color{0.6, 0.95, 1, 0.4 * alpha});
  const int arms = 8;
  for (int k = 0; k < arms; ++k) {
    const double a = 2 * kPi * k / arms + u * 0.6;
    cairo_new_path(cr);
    BoltPath(cr, c + 0.35 * r * std::cos(a), c + 0.35 * r * std::sin(a), c + r * std::cos(a + 0.2),
             c + r * std::sin(a + 0.2), k + i);
    StrokeBolt(cr, alpha, 3);
  }
  for (int k = 0; k < arms; ++k) {
    const double a = 2 * kPi * (k + 0.5) / arms;
    DrawTwinkle(cr, c + r * std::cos(a), c + r * std::sin(a), 9, alpha);
  }
}

}  // namespace

void AddFightPets(std::vector<PetDef>& out) {
  out.push_back({.name = "itchy", .w = 130, .h = 110, .draw = Itchy, .clips = {{"itchy_attack", 4, 14, false}}});
  out.push_back({.name = "rufus", .w = 150, .h = 120, .draw = Rufus, .clips = {{"rufus_attack", 5, 14, false}}});
  out.push_back({.name = "gash", .w = 170, .h = 120, .draw = Gash, .clips = {{"gash_attack", 5, 14, false}}});
  out.push_back({.name = "amp", .w = 160, .h = 90, .draw = Amp});
  out.push_back({.name = "stanley", .w = 150, .h = 140, .draw = Stanley,
                 .clips = {{"stanley_transform", 5, 12, false}, {"stanley_fight", 4, 8, true}, {"stanley_attack", 5, 12, false}},
                 .aliases = {{"stanley_transformback", "stanley_transform", true, 12, false}}});
}

void AddFightEffects(Sheet& s) {
  // Balls stay at 200 a unit: they are small and fast, and the glow needs its pixels.
  for (int k = 0; k < 3; ++k)
    s.AddAnim("balls_" + std::to_string(k), 4, 48, 48, 200, 12, true,
              [k](cairo_t* cr, int i, int n) { Ball(cr, k, i, n); });
  s.AddAnim("zapcharge", 6, 120, 120, 200, 14, true, Charge, 0.5, 0.5, kPetBakePpu);
  // The marks a fight leaves: a bite on an alien, Amp's bolt on each alien and its burst.
  s.AddAnim("petbite", 5, 80, 80, 200, 14, false, BiteMark, 0.5, 0.5, kPetBakePpu);
  s.AddAnim("zapbolt", 5, 96, 110, 200, 12, false, ZapBolt, 0.5, 0.5, kPetBakePpu);
  s.AddAnim("zapburst", 6, 200, 200, 200, 12, false, ZapBurst, 0.5, 0.5, kPetBakePpu);
}

}  // namespace aq
