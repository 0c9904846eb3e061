// The minigames' pictures: the flappy fish, its coral pillars and scrolling floor, the shell
// fishing arm and hook, the two backdrops and the cards of the minigame panel.

#include <cmath>

#include "art.h"
#include "fish_draw.h"
#include "paint.h"
#include "scenery.h"

namespace aq {

namespace {

constexpr double kW = 1600, kH = 900;

FishLook FlappyLook() {
  FishLook f;
  f.length = 84;
  f.height = 0.78;
  f.tail = 0.5;
  f.tailSpread = 0.9;
  f.body = Hex(0x39c6f4);
  f.belly = Hex(0xfff08a);
  f.fin = Hex(0xff8a3d);
  f.spots = Hex(0x1f8fd0);
  f.eye = 1.45;
  return f;
}

// Swims facing right, the way the level comes at it.
void FlappyFrame(cairo_t* cr, int i, int n, bool dead) {
  const double t = static_cast<double>(i) / n * 2 * kPi;
  FishPose p;
  p.scaleX = -1;
  p.lookX = 0.6;
  if (dead) {
    p.dead = 0.7;
    p.scaleY = -1;
    p.tilt = 0.25 + 0.15 * i;
  } else {
    p.tailSwing = 0.45 * std::sin(t);
    p.finFlap = std::sin(t + 1.2);
    p.mouth = 0.15 + 0.15 * std::sin(t);
  }
  DrawFish(cr, FlappyLook(), p, 70, 55);
}

// A tall coral pillar, its rounded top at the top of the frame (flipped for the upper one).
void Pillar(cairo_t* cr) {
  const Color base = Hex(0xff7f8f), ink = Hex(0x7a1f3a);
  auto body = [](cairo_t* c) { RoundedRectPath(c, 8, 10, 74, 396, 30); };
  DrawShaded(cr, body, base, {.outline = 4, .shadow = 0.1, .highlight = 0.5, .ink = ink});
  // Polyps in rows and a brighter lip at the top read as coral, not pipe.
  for (int row = 0; row < 12; ++row) {
    for (int k = 0; k < 2; ++k) {
      const double x = 26 + 36 * k + (row % 2) * 14, y = 60 + row * 30;
      DrawFlat(cr, [=](cairo_t* c) { EllipsePath(c, x, y, 7, 5); }, Lighter(base, 0.35), Darker(base, 0.3), 2);
    }
  }
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 2, 6, 86, 40, 20); }, Hex(0xffb0b8),
             {.outline = 4, .shadow = 0.12, .highlight = 0.6, .ink = ink});
  for (int k = 0; k < 4; ++k) {
    const double x = 16 + 19 * k;
    DrawFlat(cr, [=](cairo_t* c) { EllipsePath(c, x, 24, 5, 5); }, Hex(0xfff1c6), ink, 1.5);
  }
}

// A strip of sand with pebbles, seamless end to end and deep enough for a tablet's taller view.
void FloorStrip(cairo_t* cr) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 140);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.87, 0.6);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.82, 0.62, 0.38);
  cairo_move_to(cr, 0, 12);
  for (int x = 0; x <= 400; x += 20) cairo_line_to(cr, x, 10 + 4 * std::sin(x / 400.0 * 4 * kPi));
  cairo_line_to(cr, 400, 140);
  cairo_line_to(cr, 0, 140);
  cairo_close_path(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Only the wavy top is inked, so tiles laid end to end show no seam.
  cairo_move_to(cr, 0, 12);
  for (int x = 0; x <= 400; x += 20) cairo_line_to(cr, x, 10 + 4 * std::sin(x / 400.0 * 4 * kPi));
  SetColor(cr, Hex(0x9a6a3a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Rng rng(77);
  for (int k = 0; k < 9; ++k) {
    const double x = 20 + k * 44 + rng.Range(-8, 8), y = rng.Range(30, 120), r = rng.Range(4, 8);
    DrawFlat(cr, [=](cairo_t* c) { EllipsePath(c, x, y, r * 1.3, r); }, Hex(0xc9a47a), Hex(0x7a5a3a), 1.5);
  }
}

void ArmPicture(cairo_t* cr) {
  // A wooden pole with a brass cap and a little reel; its ends line up with the pivot and rope.
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 14, 0, 20, 100, 9); }, Hex(0xb9783e),
             {.outline = 3, .shadow = 0.18, .highlight = 0.5, .ink = Hex(0x4a2a10)});
  DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 24, 40, 15, 15); }, Hex(0x9aa3b8),
             {.outline = 3, .shadow = 0.15, .highlight = 0.6, .ink = Hex(0x2a3350)});
  DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, 24, 40, 5, 5); }, Hex(0x39425a), 1.5);
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 10, 88, 28, 12, 5); }, Hex(0xffc531),
             {.outline = 3, .shadow = 0.1, .highlight = 0.6, .ink = Hex(0x6b3d00)});
}

void HookPicture(cairo_t* cr) {
  // The rope ties on at the top centre of the frame.
  const Color steel = Hex(0xdfe6f2), ink = Hex(0x2a3350);
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 10);
  cairo_line_to(cr, 30, 40);
  cairo_arc_negative(cr, 20, 40, 10, 0, kPi);
  StrokeOutlined(cr, 5, steel, ink, 2.5);
  // Barb.
  DrawFlat(cr, [](cairo_t* c) {
    cairo_move_to(c, 10, 40);
    cairo_line_to(c, 5, 30);
    cairo_line_to(c, 14, 34);
    cairo_close_path(c);
  }, steel, ink, 2);
  DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 30, 10, 7, 7); }, Hex(0xff5a5a),
             {.outline = 2.5, .shadow = 0.15, .highlight = 0.6, .ink = Hex(0x6a1010)});
}

void FlappyBackdrop(cairo_t* cr) {
  Rng rng(2701);
  WaterGradient(cr, kW, kH, Hex(0x8ff0ff), Hex(0x2a7fd0));
  LightRays(cr, kW, kH, 8, 0.25, Hex(0xffffff), rng);
  FarHills(cr, kW, 640, 110, Hex(0x56bcdc), rng);
  for (double x : {120.0, 420.0, 760.0, 1100.0, 1460.0}) Kelp(cr, x, 700, rng.Range(260, 380), Hex(0x4fae7a), x / 300);
  Haze(cr, kW, kH, Hex(0x78d6f2), 0.3);
  BubbleColumn(cr, 300, 700, 120, rng);
  BubbleColumn(cr, 1250, 700, 160, rng);
  Vignette(cr, kW, kH, 0.25);
}

void FishingBackdrop(cairo_t* cr) {
  Rng rng(2801);
  // Sky and the water line near the top: the arm reaches in from a boat above.
  WaterGradient(cr, kW, kH, Hex(0x7fe0f8), Hex(0x1e6fb6));
  SetColor(cr, Hex(0xbff4ff));
  cairo_rectangle(cr, 0, 0, kW, 160);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 160);
  for (int x = 0; x <= kW; x += 40) cairo_line_to(cr, x, 160 + 6 * std::sin(x / 60.0));
  cairo_line_to(cr, kW, 200);
  cairo_line_to(cr, 0, 200);
  cairo_close_path(cr);
  SetColor(cr, WithAlpha(Hex(0xffffff), 0.5));
  cairo_fill(cr);
  LightRays(cr, kW, kH, 7, 0.2, Hex(0xffffff), rng);
  FarHills(cr, kW, 620, 90, Hex(0x4aa6cc), rng);
  Haze(cr, kW, kH, Hex(0x6fcbea), 0.25);
  SandFloor(cr, kW, kH, 640, Hex(0xf7dc9b), Hex(0xd9a865), rng);
  Rock(cr, 200, 680, 240, 120, Hex(0x8a94a8), rng);
  Rock(cr, 1400, 690, 260, 140, Hex(0x8a94a8), rng);
  BranchCoral(cr, 330, 690, 200, Hex(0xff7fa6), rng);
  BranchCoral(cr, 1270, 690, 220, Hex(0xb58cff), rng);
  SeaStar(cr, 620, 700, 24, Hex(0xffa64d), 0.3);
  SeaStar(cr, 1000, 720, 20, Hex(0xff6f91), 1.1);
}

// The panel's cards: a glance at each game.
void FlappyPreview(cairo_t* cr) {
  WaterGradient(cr, 330, 186, Hex(0x8ff0ff), Hex(0x2a7fd0));
  for (double x : {80.0, 250.0}) {
    const double gapY = x < 100 ? 80 : 110;
    cairo_save(cr);
    cairo_translate(cr, x - 22, gapY + 30);
    cairo_scale(cr, 0.5, 0.5);
    Pillar(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, x - 22, gapY - 30);
    cairo_scale(cr, 0.5, -0.5);
    Pillar(cr);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 110, 50);
  cairo_scale(cr, 0.9, 0.9);
  FlappyFrame(cr, 1, 4, false);
  cairo_restore(cr);
  SetColor(cr, Hex(0x173a63));
  cairo_set_line_width(cr, 6);
  cairo_rectangle(cr, 3, 3, 324, 180);
  cairo_stroke(cr);
}

void FishingPreview(cairo_t* cr) {
  WaterGradient(cr, 330, 186, Hex(0x7fe0f8), Hex(0x1e6fb6));
  SetColor(cr, Hex(0xf2d08e));
  cairo_rectangle(cr, 0, 150, 330, 40);
  cairo_fill(cr);
  SetColor(cr, Hex(0xfaf4e2));
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 165, 0);
  cairo_line_to(cr, 215, 110);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 200, 100);
  HookPicture(cr);
  cairo_restore(cr);
  const double shells[][2] = {{70, 120}, {250, 140}, {120, 80}, {290, 90}};
  for (const auto& s : shells) {
    DrawShaded(cr, [&](cairo_t* c) {
      cairo_move_to(c, s[0] - 16, s[1] + 8);
      cairo_curve_to(c, s[0] - 18, s[1] - 16, s[0] + 18, s[1] - 16, s[0] + 16, s[1] + 8);
      cairo_close_path(c);
    }, Hex(0xff8fbf), {.outline = 2.5, .shadow = 0.12, .highlight = 0.6});
  }
  SetColor(cr, Hex(0x173a63));
  cairo_set_line_width(cr, 6);
  cairo_rectangle(cr, 3, 3, 324, 180);
  cairo_stroke(cr);
}

}  // namespace

void BuildMinigameSheets(std::vector<Sheet>& out) {
  Sheet& s = NewSheet(out, "minigames", {}, 1024);
  s.AddAnim("flappyswim", 4, 140, 110, 200, 10, true, [](cairo_t* cr, int i, int n) { FlappyFrame(cr, i, n, false); });
  s.AddAnim("flappydie", 2, 140, 110, 200, 6, false, [](cairo_t* cr, int i, int n) { FlappyFrame(cr, i, n, true); });
  s.Add({"mg_column", 90, 410, 0.5, 0.5, 100, Pillar});
  s.Add({"mg_floor", 400, 140, 0.5, 0.5, 100, FloorStrip});
  // Placed half its length below the pivot of the swing, so its top end sits on it.
  s.Add({"mg_arm", 48, 100, 0.5, 0.5, 100, ArmPicture});
  // Pivot at the eye, where the rope ties on.
  s.Add({"mg_hook", 40, 60, 0.75, 0.83, 100, HookPicture});
  s.Add({"mg_preview_flappy", 330, 186, 0.5, 0.5, 100, FlappyPreview});
  s.Add({"mg_preview_fishing", 330, 186, 0.5, 0.5, 100, FishingPreview});
  struct Backdrop {
    const char* name;
    void (*draw)(cairo_t*);
  };
  for (const Backdrop& b : {Backdrop{"bg_flappy", FlappyBackdrop}, Backdrop{"bg_shellfishing", FishingBackdrop}})
    NewSheet(out, b.name, {.palette = false}).Add({b.name, static_cast<int>(kW), static_cast<int>(kH), 0.5, 0.5, 100, b.draw});
}

}  // namespace aq
