// Backdrops: 1600 x 900 px at 100 px a unit, so 16 x 9 units centred on the 8 x 4.5 play view.
// The tank floor's edge runs at world y -1.9, which is 640 px from the top.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art.h"
#include "paint.h"
#include "scenery.h"

namespace aq {

namespace {

// World y -1.9 lies 190 px below the centre row 450, which gives 640.
constexpr double kW = 1600, kH = 900, kFloor = 640;

// The tank camera fits the 8 x 4.5 view into the window: the widest phones (20:9) add a unit on
// each side, 4:3 tablets 0.75 above and below. Outside 10.4 x 6.2 units hardly any window shows
// the tank backdrop, so there the picture eases into plain colour within kEase px, which costs
// almost nothing to store; the menu and loading screens stretch their whole picture and keep it.
constexpr int kSeenX0 = 280, kSeenX1 = 1320, kSeenY0 = 140, kSeenY1 = 760, kEase = 60;

// Blends each 8-bit channel on its own and sets alpha to opaque: 0x40 and 0x80 at t 0.5 give 0x60.
// t must stay within 0 to 1, or a channel could spill into its neighbour.
uint32_t MixPixel(uint32_t p, uint32_t q, double t) {
  uint32_t out = 0xff000000u;
  for (int sh = 0; sh < 24; sh += 8) {
    double a = (p >> sh) & 0xff, b = (q >> sh) & 0xff;
    out |= static_cast<uint32_t>(std::lround(a + (b - a) * t)) << sh;
  }
  return out;
}

// Past the seen area, rows fade sideways into their own mean colour and downward into the sand's;
// upward the last seen row carries on, so light rays keep going.
void CalmOutside(cairo_t* cr) {
  cairo_surface_t* s = cairo_get_target(cr);
  // cairo may still hold pending drawing, so it is flushed before the pixels are touched directly;
  // the mark_dirty at the end tells it that they changed.
  cairo_surface_flush(s);
  // The seen bounds are fixed numbers, so the surface must be at least 1320 px wide and have more
  // than 140 rows.
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  // cairo gives the stride in bytes; dividing by 4 turns it into steps of one 32-bit pixel.
  const int stride = cairo_image_surface_get_stride(s) / 4;
  auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  // The blend grows evenly with distance and is full from kEase on: 15 px gives 0.25, 60 px and
  // more give 1.
  auto ease = [](int dist) { return std::min(1.0, dist / static_cast<double>(kEase)); };
  for (int y = 0; y < h; ++y) {
    uint32_t* row = px + static_cast<size_t>(y) * stride;
    double sum[3] = {0, 0, 0};
    for (int x = kSeenX0; x < kSeenX1; ++x)
      for (int c = 0; c < 3; ++c) sum[c] += (row[x] >> (16 - 8 * c)) & 0xff;
    uint32_t mean = 0xff000000u;
    // Averages the 1040 seen columns and puts each channel back at the shift it was read from. The
    // sum is complete before the row is altered, so faded pixels never enter it.
    for (int c = 0; c < 3; ++c) mean |= static_cast<uint32_t>(std::lround(sum[c] / (kSeenX1 - kSeenX0))) << (16 - 8 * c);
    for (int x = 0; x < w; ++x) {
      // Distance starts at 1 on the first column outside: x 279 and x 1320 both give 1, and x 250
      // gives 30, half way to the mean.
      int dist = x < kSeenX0 ? kSeenX0 - x : x >= kSeenX1 ? x - kSeenX1 + 1 : 0;
      // Below the seen area the seen columns fade too. Row 760 starts with distance 1, and from
      // row 819 on the whole row is its mean colour.
      if (y >= kSeenY1) dist = std::max(dist, y - kSeenY1 + 1);
      if (dist > 0) row[x] = MixPixel(row[x], mean, ease(dist));
    }
  }
  // This pass has to follow the one above, because row 140 must already be faded at its sides
  // before it is carried upward. Rows 0 to 80 become exact copies of it.
  const uint32_t* top = px + static_cast<size_t>(kSeenY0) * stride;
  for (int y = 0; y < kSeenY0; ++y) {
    uint32_t* row = px + static_cast<size_t>(y) * stride;
    for (int x = 0; x < w; ++x) row[x] = MixPixel(row[x], top[x], ease(kSeenY0 - y));
  }
  cairo_surface_mark_dirty(s);
}

void Reef(cairo_t* cr, bool menu) {
  // The calls below share this one generator, so adding, removing or moving a random draw shifts
  // the numbers that later ones get and changes the picture.
  Rng rng(menu ? 701 : 101);
  WaterGradient(cr, kW, kH, menu ? Hex(0x9ff0ff) : Hex(0x86e6fa), menu ? Hex(0x2c8fd6) : Hex(0x1d84bf));
  LightRays(cr, kW, kH, 9, menu ? 0.3 : 0.22, Hex(0xffffff), rng);
  FarHills(cr, kW, kFloor - 60, 120, Hex(0x4fb6d8), rng);
  FarHills(cr, kW, kFloor - 20, 70, Hex(0x3fa3cc), rng);
  // Painted before the haze and the sand, so both go over this coral and set it back from the near
  // scenery.
  for (double x : {60.0, 250.0, 1330.0, 1520.0}) BranchCoral(cr, x, kFloor + 10, rng.Range(180, 260), Hex(0x7ed0d8), rng);
  Haze(cr, kW, kH, Hex(0x6fd2f0), 0.25);
  SandFloor(cr, kW, kH, kFloor, Hex(0xf7dc9b), Hex(0xd9a865), rng);
  // Near scenery sits mostly outside the play view or low on the floor, away from the action.
  Rock(cr, 180, kFloor + 30, 260, 150, Hex(0x8a94a8), rng);
  Rock(cr, 1450, kFloor + 40, 300, 170, Hex(0x8a94a8), rng);
  BranchCoral(cr, 120, kFloor + 40, 300, Hex(0xff7fa6), rng);
  BranchCoral(cr, 330, kFloor + 50, 220, Hex(0xffa64d), rng);
  BranchCoral(cr, 1290, kFloor + 45, 240, Hex(0xff7fa6), rng);
  BranchCoral(cr, 1530, kFloor + 50, 280, Hex(0xb58cff), rng);
  BrainCoral(cr, 470, kFloor + 24, 70, 50, Hex(0xf2a65a));
  BrainCoral(cr, 1130, kFloor + 30, 56, 40, Hex(0xd98cff));
  for (double x : {40.0, 380.0, 1200.0, 1580.0}) Seaweed(cr, x, kFloor + 60, rng.Range(160, 240), 26, Hex(0x5fcf6a), x);
  SeaStar(cr, 700, kFloor + 70, 26, Hex(0xff6f61), 0.3);
  SeaStar(cr, 980, kFloor + 110, 20, Hex(0xffb347), 1.1);
  if (!menu) {
    BubbleColumn(cr, 520, kFloor, 40, rng);
    BubbleColumn(cr, 1160, kFloor, 80, rng);
  } else {
    // The menu picture is not calmed at its sides, so its bubbles spread over the full width
    // instead of rising in two columns.
    for (int i = 0; i < 30; ++i) DrawBubble(cr, rng.Range(0, kW), rng.Range(0, kFloor), rng.Range(3, 12), 0.8);
  }

}

void KelpForest(cairo_t* cr) {
  Rng rng(202);
  WaterGradient(cr, kW, kH, Hex(0x9fe8c8), Hex(0x17604f));
  LightRays(cr, kW, kH, 8, 0.2, Hex(0xf4ffd0), rng);
  for (int i = 0; i < 10; ++i)
    Kelp(cr, rng.Range(0, kW), kFloor - 20, rng.Range(400, 620), Hex(0x4f9a6a), rng.Range(0, 6));
  // Goes over the ten stalks above but not the kelp further down, which keeps its full colour and
  // reads as near.
  Haze(cr, kW, kH, Hex(0x5fbf9a), 0.45);
  FarHills(cr, kW, kFloor - 10, 60, Hex(0x4a9a7a), rng);
  SandFloor(cr, kW, kH, kFloor, Hex(0xd9d59a), Hex(0x9f9d5f), rng);
  Rock(cr, 160, kFloor + 40, 300, 190, Hex(0x6f8a70), rng);
  Rock(cr, 1460, kFloor + 40, 280, 160, Hex(0x6f8a70), rng);
  // The last argument comes from x, here 0.6, 3, 13 and 15.6, so the stalks differ in it without
  // another random draw.
  for (double x : {60.0, 300.0, 1300.0, 1560.0}) Kelp(cr, x, kFloor + 50, rng.Range(560, 760), Hex(0x6cc46a), x * 0.01);
  for (double x : {450.0, 800.0, 1150.0}) Seaweed(cr, x, kFloor + 60, rng.Range(90, 130), 20, Hex(0x7ed957), x);
  BubbleColumn(cr, 620, kFloor, 60, rng);
  BubbleColumn(cr, 1020, kFloor, 100, rng);

}

void Cave(cairo_t* cr) {
  Rng rng(303);
  WaterGradient(cr, kW, kH, Hex(0x6b4aa8), Hex(0x150a33));
  LightRays(cr, kW, kH, 5, 0.12, Hex(0xd9c8ff), rng);
  FarHills(cr, kW, kFloor - 40, 150, Hex(0x3a2a6a), rng);
  for (int i = 0; i < 10; ++i)
    GlowPlant(cr, rng.Range(0, kW), kFloor - 20, rng.Range(60, 140), Hex(0x4a3a7a), Hex(0x7ff6ff), rng);
  Haze(cr, kW, kH, Hex(0x3a2a70), 0.35);
  // Cave roof and walls frame the view from outside it.
  cairo_save(cr);
  // The outline runs along the top edge, down the right side to y 330, back to the left in jagged
  // teeth and closes up the left side.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, kW, 0);
  cairo_line_to(cr, kW, 330);
  double x = kW;
  while (x > 0) {
    double step = rng.Range(50, 110);
    // Teeth between x 380 and 1220 hang no lower than y 70, above the first seen row 140; those at
    // the sides may reach 260.
    double drip = x > 380 && x < 1220 ? rng.Range(20, 70) : rng.Range(80, 260);
    // Each step adds a tip half way along and a notch at its end. From x 1600 a step of 80 puts
    // the tip at 1560 and the notch at 1520.
    cairo_line_to(cr, x - step * 0.5, drip);
    cairo_line_to(cr, x - step, rng.Range(8, 30));
    x -= step;
  }
  cairo_line_to(cr, 0, 330);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x24163f));
  // Keeps the path so that the same outline can be stroked in the darker colour.
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0x120a24));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The wall ellipses are centred 60 px outside the picture with a radius of 300, so their fill
  // reaches x 240 and 1360 and stays clear of the seen columns 280 to 1319.
  for (double wx : {-60.0, kW + 60})
    DrawShaded(cr, [&](cairo_t* k) { EllipsePath(k, wx, 420, 300, 520); }, Hex(0x2e1d52),
               {.outline = 2, .shadow = 0.05, .highlight = 0});
  SandFloor(cr, kW, kH, kFloor, Hex(0x5c4a86), Hex(0x2a1f4a), rng);
  Rock(cr, 230, kFloor + 40, 320, 200, Hex(0x4a3a72), rng);
  Rock(cr, 1400, kFloor + 40, 340, 220, Hex(0x4a3a72), rng);
  const Color glows[] = {Hex(0x7ff6ff), Hex(0xff8ff0), Hex(0xb6ff7a)};
  for (int i = 0; i < 12; ++i) {
    // Six plants go to the left and six to the right, which leaves the middle to the three small
    // ones below.
    double gx = i < 6 ? rng.Range(20, 390) : rng.Range(1210, 1580);
    GlowPlant(cr, gx, kFloor + rng.Range(40, 120), rng.Range(80, 200), Hex(0x5a4a8a), glows[i % 3], rng);
  }
  for (double gx : {560.0, 900.0, 1080.0})
    GlowPlant(cr, gx, kFloor + 50, 50, Hex(0x5a4a8a), glows[static_cast<int>(gx) % 3], rng);
  BubbleColumn(cr, 700, kFloor, 120, rng);

}

void Ruins(cairo_t* cr) {
  Rng rng(404);
  WaterGradient(cr, kW, kH, Hex(0xffb48f), Hex(0x2f2a5e));
  LightRays(cr, kW, kH, 7, 0.2, Hex(0xffe0b0), rng);
  // A far skyline of the sunken city.
  for (int i = 0; i < 9; ++i) {
    // Buildings stand 190 px apart, each moved by up to 30, so the third starts between 350 and
    // 410. Their rectangles run 20 px below the floor's edge, where the sand is painted over them
    // later.
    double bx = i * 190 + rng.Range(-30, 30), bw = rng.Range(80, 150), bh = rng.Range(160, 320);
    SetColor(cr, Hex(0x8a6a8f));
    cairo_rectangle(cr, bx, kFloor - bh, bw, bh + 20);
    cairo_fill(cr);
    // Buildings 0, 3 and 6 get a dome: with y pointing down, the arc from pi to two pi is the
    // upper half circle, as wide as the building.
    if (i % 3 == 0) {
      cairo_arc(cr, bx + bw / 2, kFloor - bh, bw / 2, kPi, 2 * kPi);
      cairo_fill(cr);
    }
  }
  Haze(cr, kW, kH, Hex(0xc98a9a), 0.35);
  Arch(cr, 800, kFloor + 10, 260, 330, Hex(0xb89a8a));
  Column(cr, 560, kFloor + 10, 60, 260, Hex(0xc9ad9a), true, rng);
  Column(cr, 1060, kFloor + 10, 60, 220, Hex(0xc9ad9a), true, rng);
  // The skyline lies under both hazes, the arch and its two columns under this one only, and what
  // follows under neither, which gives three depths.
  Haze(cr, kW, kH, Hex(0xb07a8f), 0.25);
  SandFloor(cr, kW, kH, kFloor, Hex(0xd9b49a), Hex(0x8a6a7a), rng);
  Column(cr, 150, kFloor + 50, 90, 520, Hex(0xe0c8b0), false, rng);
  Column(cr, 1450, kFloor + 50, 90, 460, Hex(0xe0c8b0), true, rng);
  Column(cr, 330, kFloor + 60, 80, 180, Hex(0xe0c8b0), true, rng);
  for (double bx : {600.0, 1240.0})
    DrawShaded(cr, [&](cairo_t* k) { RoundedRectPath(k, bx, kFloor + 50, 110, 50, 6); }, Hex(0xc9ad9a),
               {.outline = 2, .shadow = 0.1, .highlight = 0.2});
  for (double x : {40.0, 260.0, 1350.0, 1570.0}) Seaweed(cr, x, kFloor + 60, rng.Range(140, 220), 24, Hex(0x6aa86a), x);
  BubbleColumn(cr, 900, kFloor, 90, rng);

}

void BossRoom(cairo_t* cr) {
  Rng rng(505);
  WaterGradient(cr, kW, kH, Hex(0x8a2a22), Hex(0x1a0606));
  LightRays(cr, kW, kH, 5, 0.1, Hex(0xffb080), rng);
  FarHills(cr, kW, kFloor - 40, 200, Hex(0x4a1414), rng);
  // Far vents breathe faint smoke.
  for (double vx : {300.0, 1250.0}) {
    // Each puff sits 14 px further right, 60 px higher and 14 px larger than the last; the sixth
    // is at y 140 with radius 130. The rock comes afterwards and covers what lies behind it.
    for (int i = 0; i < 6; ++i) DrawGlow(cr, vx + i * 14, kFloor - 200 - i * 60, 60 + i * 14, Color{0.3, 0.1, 0.1, 0.35});
    Rock(cr, vx, kFloor - 20, 200, 240, Hex(0x3a1a1a), rng);
    DrawGlow(cr, vx, kFloor - 250, 50, Color{1, 0.5, 0.1, 0.6});
  }
  Haze(cr, kW, kH, Hex(0x6a1a14), 0.3);
  SandFloor(cr, kW, kH, kFloor, Hex(0x4a3a3a), Hex(0x1f1414), rng);
  // Lava cracks across the floor: a wide glow, then the bright seam.
  for (int i = 0; i < 6; ++i) {
    double x = rng.Range(0, kW), y = rng.Range(kFloor + 40, kH - 40);
    cairo_move_to(cr, x, y);
    // Five segments, each 30 to 70 px to the right, make a crack 150 to 350 px wide.
    for (int k = 0; k < 5; ++k) cairo_rel_line_to(cr, rng.Range(30, 70), rng.Range(-18, 18));
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 1, 0.35, 0.05, 0.35);
    cairo_set_line_width(cr, 16);
    // One path is stroked three times from wide to narrow, 16, 5 and 2 px, so each brighter line
    // lies on the darker one. The last stroke drops the path, so the next crack starts afresh.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 0.6, 0.1, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1, 0.95, 0.6, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  Rock(cr, 150, kFloor + 50, 330, 260, Hex(0x3a2222), rng);
  Rock(cr, 1470, kFloor + 50, 330, 280, Hex(0x3a2222), rng);
  // Drawn after the rocks, so the sparks float in front of them; their centres stay above the
  // floor's edge.
  for (int i = 0; i < 40; ++i)
    DrawGlow(cr, rng.Range(0, kW), rng.Range(0, kFloor), rng.Range(3, 7), Color{1, 0.6, 0.2, rng.Range(0.4, 0.9)});

}

void Loading(cairo_t* cr) {
  Rng rng(606);
  WaterGradient(cr, kW, kH, Hex(0x3a86c8), Hex(0x081a42));
  LightRays(cr, kW, kH, 6, 0.14, Hex(0xcfeaff), rng);
  FarHills(cr, kW, kH - 120, 80, Hex(0x0f2f5f), rng);
  FarHills(cr, kW, kH - 60, 50, Hex(0x0a2450), rng);
  // There is no sand here, so the bubbles use the full height, unlike those of the menu.
  for (int i = 0; i < 70; ++i) DrawBubble(cr, rng.Range(0, kW), rng.Range(0, kH), rng.Range(3, 16), rng.Range(0.4, 0.9));

}

}  // namespace

void BuildBackdropSheets(std::vector<Sheet>& out) {
  struct Entry {
    const char* name;
    void (*draw)(cairo_t*);
  };
  // Lambdas without captures convert to the plain function pointer in Entry; one that captures
  // would not compile. In the tank scenes the comma runs the drawing first, since CalmOutside
  // works on finished pixels.
  const Entry entries[] = {
      {"bg_world1", [](cairo_t* cr) { Reef(cr, false), CalmOutside(cr); }},
      {"bg_world2", [](cairo_t* cr) { KelpForest(cr), CalmOutside(cr); }},
      {"bg_world3", [](cairo_t* cr) { Cave(cr), CalmOutside(cr); }},
      {"bg_world4", [](cairo_t* cr) { Ruins(cr), CalmOutside(cr); }},
      {"bg_bossroom", [](cairo_t* cr) { BossRoom(cr), CalmOutside(cr); }},
      {"bg_menu", [](cairo_t* cr) { Reef(cr, true); }},
      {"bg_loading", Loading},
  };
  // Each backdrop gets a sheet of its own under the same name as its single sprite, with the pivot
  // in the centre.
  for (const auto& e : entries)
    NewSheet(out, e.name, {.palette = false}).Add({e.name, static_cast<int>(kW), static_cast<int>(kH), 0.5, 0.5, 100, e.draw});
}

}  // namespace aq
