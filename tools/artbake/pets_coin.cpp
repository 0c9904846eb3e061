// The coin pets: Stinky the snail, Niko the pearl clam, Clyde the jellyfish, Nimbus the cloud
// puffer that blows coins back up, and Seymour the slow turtle.

#include <algorithm>
#include <cmath>

#include "item_parts.h"
#include "pet_draw.h"

namespace aq {

namespace {

double Smooth(double t) { return t * t * (3 - 2 * t); }

// Stinky crawls on a rippling foot with its shell on its back; the hide clip pulls head and foot
// into the shell.
void Stinky(cairo_t* cr, const PetPose& p) {
  const Color shell = Hex(0xf0a048), stripe = Hex(0xa8561e), skin = Hex(0xbfe07a);
  const double hide = p.state == 1 ? Smooth(p.t) : 0;
  const double sx = 20, sy = -6, sr = 38;
  cairo_save(cr);
  // Head and foot shrink toward the shell's mouth as it hides.
  cairo_translate(cr, sx * hide, sy * hide);
  cairo_scale(cr, 1 - 0.85 * hide, 1 - 0.85 * hide);
  if (hide < 0.98) {
    for (int k = 0; k < 2; ++k) {
      const double bx = -44 + k * 12, tipX = bx - 14 + k * 8 + 3 * std::sin(p.swim + k), tipY = -42 - k * 2;
      cairo_move_to(cr, bx, -8);
      cairo_curve_to(cr, bx - 4, -22, tipX + 2, -30, tipX, tipY);
      StrokeOutlined(cr, 6, skin, Ink(skin), 2.5);
      DrawEye(cr, tipX, tipY, 9 - k, p.look, 0.2, p.blink);
    }
    DrawShaded(cr, [&](cairo_t* c) {
      // The foot's lower edge ripples back along the body as it crawls.
      cairo_move_to(c, -62, 26);
      for (int i = 0; i <= 12; ++i) {
        const double x = -62 + i * 10, y = 38 + 1.6 * std::sin(p.swim * 2 - i * 1.1);
        cairo_line_to(c, x, y);
      }
      cairo_curve_to(c, 66, 38, 68, 30, 58, 26);
      cairo_line_to(c, -30, 20);
      cairo_curve_to(c, -34, -8, -60, -10, -62, 10);
      cairo_close_path(c);
    }, skin, {.outline = 3, .shadow = 0.12, .highlight = 0.5});
    PetMouth(cr, -56, 12, 10, 0, Ink(skin));
    PetBlush(cr, -46, 16, 5);
  }
  cairo_restore(cr);
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, sx, sy, sr, sr * 0.95); }, shell,
             {.outline = 3.5, .shadow = 0.14, .highlight = 0.6});
  // The spiral winds in from the rim to a point left of centre.
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 0; i <= 60; ++i) {
    const double a = i * 0.18 + 1.2, r = sr * 0.85 * (1 - i / 66.0);
    cairo_line_to(cr, sx - 4 + r * std::cos(a), sy + r * std::sin(a) * 0.95);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, stripe);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (hide > 0.6) {
    // Hidden: the eyes peek from the shell's dark mouth.
    const double a = (hide - 0.6) / 0.4;
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, -14, 22, 16, 9); }, Hex(0x3a2418), Ink(shell), 2.5);
    for (int k = 0; k < 2; ++k) {
      cairo_save(cr);
      SetColor(cr, WithAlpha(kWhite, a));
      EllipsePath(cr, -20 + k * 10, 21, 3, 3);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
}

// Niko's upper shell lifts on a hinge at the back; inside sits the pearl while it has one.
void NikoShell(cairo_t* cr, double lift, bool pearl, const PetPose& p) {
  const Color shell = Hex(0xb58cff), inside = Hex(0xff9ec4);
  auto lower = [](cairo_t* c) {
    cairo_move_to(c, -62, 8);
    cairo_curve_to(c, -60, 40, -20, 48, 0, 48);
    cairo_curve_to(c, 20, 48, 60, 40, 62, 8);
    cairo_close_path(c);
  };
  auto upper = [](cairo_t* c) {
    cairo_move_to(c, -62, 8);
    for (int i = 0; i <= 8; ++i) {
      // A scalloped dome: each rib bulges a little.
      const double a = kPi + kPi * i / 8, a2 = kPi + kPi * (i + 0.5) / 8;
      if (i < 8) {
        cairo_curve_to(c, 62 * std::cos(a) * 1.02, 8 + 46 * std::sin(a) * 1.02, 66 * std::cos(a2), 8 + 50 * std::sin(a2),
                       62 * std::cos(a + kPi / 8), 8 + 46 * std::sin(a + kPi / 8));
      }
    }
    cairo_close_path(c);
  };
  if (lift > 0.02) {
    DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, 0, 10, 56, 14); }, Hex(0x5a2a4a), Hex(0x3a1030), 2.5);
    DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 0, 14, 46, 10); }, inside, {.outline = 0, .shadow = 0.1, .highlight = 0.4});
    if (pearl) {
      DrawGlow(cr, -4, 0, 30 * lift, Color{1, 0.95, 1, 0.7 * lift});
      DrawPearl(cr, -4, 2, 14);
    }
  }
  DrawShaded(cr, lower, Darker(shell, 0.08), {.outline = 3.5, .shadow = 0.16, .highlight = 0.3});
  cairo_save(cr);
  cairo_translate(cr, 60, 8);
  cairo_rotate(cr, lift * 0.62);
  cairo_translate(cr, -60, -8);
  DrawShaded(cr, upper, shell, {.outline = 3.5, .shadow = 0.14, .highlight = 0.6});
  // Ribs fan out from the hinge.
  cairo_save(cr);
  upper(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(Ink(shell), 0.35));
  cairo_set_line_width(cr, 2.5);
  for (int i = 1; i < 8; ++i) {
    const double a = kPi + kPi * i / 8;
    cairo_move_to(cr, 0, 14);
    cairo_line_to(cr, 70 * std::cos(a), 8 + 56 * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  PetEyes(cr, -24, -10, 11, 20, p, Hex(0x4a1a6a));
  PetBlush(cr, -36, 2, 6);
  PetBlush(cr, 6, 0, 6);
  cairo_restore(cr);
}

void Niko(cairo_t* cr, const PetPose& p) {
  // Idle, the lid breathes a crack open; clips 1 and 2 open it, with or without the pearl.
  const double idle = 0.04 * (1 + std::sin(p.swim));
  const double lift = p.state == 0 ? idle : Smooth(p.t);
  PetPose q = p;
  if (p.state == 0 && std::abs(std::sin(p.swim) + 1) < 0.01) q.blink = 0.9;
  NikoShell(cr, lift, p.state == 1, q);
}

// Clyde's bell squeezes to push and the ribbon arms trail behind.
void Clyde(cairo_t* cr, const PetPose& p) {
  const Color bell = Hex(0xff8fcf), arm = Hex(0xd86ae0);
  const double squeeze = 0.08 * std::sin(p.swim);
  for (int k = 0; k < 4; ++k) {
    const double x0 = -26 + k * 17;
    cairo_new_path(cr);
    for (int s = 0; s <= 10; ++s) {
      const double u = s / 10.0;
      cairo_line_to(cr, x0 + 7 * std::sin(p.swim + k * 1.4 + u * 4) * u, 12 + u * 48);
    }
    StrokeOutlined(cr, 6, k % 2 ? arm : Lighter(arm, 0.2), Ink(arm), 2.5);
  }
  cairo_save(cr);
  cairo_scale(cr, 1 + squeeze, 1 - squeeze);
  auto dome = [](cairo_t* c) {
    cairo_move_to(c, -46, 12);
    cairo_curve_to(c, -50, -52, 50, -52, 46, 12);
    // Frilled rim.
    for (int i = 0; i < 6; ++i) {
      const double x = 46 - i * 92 / 6.0;
      const double x1 = x - 92 / 6.0;
      cairo_curve_to(c, x - 3, 24, x1 + 3, 24, x1, 12);
    }
    cairo_close_path(c);
  };
  DrawShaded(cr, dome, bell, {.outline = 3.5, .shadow = 0.12, .shadowTone = 0.2, .highlight = 0.7});
  cairo_save(cr);
  dome(cr);
  cairo_clip(cr);
  SetColor(cr, WithAlpha(kWhite, 0.35));
  for (int i = 0; i < 3; ++i) {
    EllipsePath(cr, -14 + i * 16, -30 + (i % 2) * 6, 5, 4);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  PetEyes(cr, -14, -8, 11, 20, p, Hex(0x5a1a6a));
  PetMouth(cr, -4, 6, 10, 0, Ink(bell));
  PetBlush(cr, -28, 2, 6);
  PetBlush(cr, 18, 0, 6);
  cairo_restore(cr);
}

// Nimbus is a round puff of a fish that blows a stream of bubbles up from its spout.
void Nimbus(cairo_t* cr, const PetPose& p) {
  const Color puff = Hex(0xdff2ff), fin = Hex(0x8fc8ff);
  PetFin(cr, 30, 20, 24, 14, 0.5 + 0.3 * std::sin(p.swim), fin);
  PetTail(cr, 44, 0, 26, 0.9, 0.2 * std::sin(p.swim), fin);
  auto cloud = [](cairo_t* c) {
    const double lobes[][3] = {{-20, -6, 30}, {8, -14, 30}, {28, 4, 24}, {-4, 14, 30}, {-32, 12, 20}};
    for (const auto& l : lobes) EllipsePath(c, l[0], l[1], l[2], l[2] * 0.92);
  };
  PetBlob(cr, cloud, puff, Hex(0x3a5a8a), 3.5);
  PetFin(cr, -6, 22, 18, 12, 1.9 + 0.4 * std::sin(p.swim + 1), fin);
  PetEyes(cr, -30, -6, 11, 18, p, Hex(0x1a4a8a));
  PetMouth(cr, -40, 14, 9, 0.2 + 0.15 * std::sin(p.swim), Hex(0x3a5a8a));
  PetBlush(cr, -24, 12, 6);
  // The spout's bubbles rise and loop.
  for (int k = 0; k < 3; ++k) {
    const double u = std::fmod(p.swim / (2 * kPi) + k / 3.0, 1.0);
    DrawBubble(cr, 8 + 4 * std::sin(u * 9), -40 - u * 22, 4 + 3 * u, 1 - u * 0.5);
  }
}

// Seymour paddles slowly with its flippers, shell high, eyes half shut with content.
void Seymour(cairo_t* cr, const PetPose& p) {
  const Color skin = Hex(0x9be07a), shell = Hex(0x4f9a5a), plate = Hex(0x7cc46a);
  const double paddle = std::sin(p.swim);
  PetFin(cr, 14, 10, 40, 16, 1.1 + 0.35 * paddle, Darker(skin, 0.1));
  PetFin(cr, 38, 12, 22, 12, 0.6 - 0.3 * paddle, Darker(skin, 0.1));
  // Head on a short neck.
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, -30, 4);
    cairo_curve_to(c, -44, -8, -70, -8, -68, 8);
    cairo_curve_to(c, -66, 22, -46, 22, -30, 16);
    cairo_close_path(c);
  }, skin, {.outline = 3, .shadow = 0.14, .highlight = 0.5});
  auto dome = [](cairo_t* c) {
    cairo_move_to(c, -40, 12);
    cairo_curve_to(c, -36, -40, 40, -44, 52, 12);
    cairo_curve_to(c, 30, 22, -20, 22, -40, 12);
    cairo_close_path(c);
  };
  DrawShaded(cr, dome, shell, {.outline = 3.5, .shadow = 0.14, .highlight = 0.55});
  cairo_save(cr);
  dome(cr);
  cairo_clip(cr);
  const double plates[][3] = {{-14, -10, 13}, {12, -16, 14}, {34, -4, 11}, {-2, 8, 10}, {24, 10, 9}};
  for (const auto& pl : plates)
    DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, pl[0], pl[1], pl[2], pl[2] * 0.8); }, plate,
               {.outline = 2, .shadow = 0.1, .highlight = 0.3, .ink = Ink(shell)});
  cairo_restore(cr);
  PetFin(cr, -20, 14, 34, 14, 1.9 - 0.35 * paddle, skin);
  PetEyes(cr, -56, 0, 8, 0, {.look = p.look, .blink = std::max(p.blink, 0.35)});
  PetMouth(cr, -62, 10, 8, 0, Ink(skin));
  PetBlush(cr, -50, 10, 4);
}

}  // namespace

void AddCoinPets(std::vector<PetDef>& out) {
  out.push_back({.name = "stinky", .w = 150, .h = 110, .draw = Stinky,
                 .clips = {{"stinky_hide", 5, 14, false}},
                 .aliases = {{"stinky_unhide", "stinky_hide", true, 14, false}}});
  out.push_back({.name = "niko", .w = 150, .h = 190, .draw = Niko,
                 .clips = {{"niko_open_pearl", 5, 12, false}, {"niko_open", 5, 12, false}},
                 .aliases = {{"niko_close_pearl", "niko_open_pearl", true, 12, false},
                             {"niko_close", "niko_open", true, 12, false}}});
  out.push_back({.name = "clyde", .w = 120, .h = 140, .draw = Clyde});
  out.push_back({.name = "nimbus", .w = 150, .h = 130, .draw = Nimbus});
  out.push_back({.name = "seymour", .w = 160, .h = 110, .draw = Seymour,
                 .aliases = {{"seymour_turn", "turn", false, 8, false}}});
}

}  // namespace aq
