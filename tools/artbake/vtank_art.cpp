// The virtual tank's own pictures: its four home-tank backdrops (1600 x 900 px, 100 px a unit, of
// which the middle 800 x 450 is the play view; the floor's edge 640 px from the top like every
// tank backdrop), the pet screen's boards and the
// pets button's icon.

#include <cmath>

#include "art.h"
#include "paint.h"
#include "scenery.h"
#include "ui_kit.h"

namespace aq {

namespace {

// The play view in the middle is x 400 to 1200 and y 225 to 675; scenery placed beyond that shows
// only where more of the backdrop is visible.
constexpr double kW = 1600, kH = 900, kFloor = 640;
const Color kInkBlue = Hex(0x173a63);

// A little castle of rounded stones, a home-tank ornament.
void Castle(cairo_t* cr, double cx, double baseY, double s, Color stone) {
  const Shade sh{.outline = 2.5, .shadow = 0.08, .shadowTone = 0.2, .highlight = 0.25};
  // Sizes are multiples of s, measured up from the base. The towers come first so that the body,
  // reaching 0.5 s to each side, covers their inner edges at 0.37 s and hides the join.
  for (double dx : {-0.55, 0.55})
    DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, cx + dx * s - 0.18 * s, baseY - 1.25 * s, 0.36 * s, 1.25 * s, 6); },
               Darker(stone, 0.06), sh);
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, cx - 0.5 * s, baseY - 0.85 * s, s, 0.85 * s, 8); }, stone, sh);
  // Three battlements per tower, 0.1 s wide at steps of 0.15 s, which leaves gaps of 0.05 s. Their
  // feet sit 0.03 s below the tower's top at 1.25 s, so no seam opens.
  for (double dx : {-0.55, 0.55})
    for (int k = 0; k < 3; ++k)
      DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, cx + dx * s - 0.2 * s + k * 0.15 * s, baseY - 1.38 * s, 0.1 * s, 0.16 * s, 3); },
                 stone, sh);
  // The door and a window, dark water behind.
  DrawFlat(cr, [&](cairo_t* c) {
    cairo_move_to(c, cx - 0.16 * s, baseY);
    cairo_line_to(c, cx - 0.16 * s, baseY - 0.3 * s);
    // With y pointing down, the angles from pi to 2 pi run over the top and form the door's arch,
    // starting where the left side ends.
    cairo_arc(c, cx, baseY - 0.3 * s, 0.16 * s, M_PI, 2 * M_PI);
    cairo_line_to(c, cx + 0.16 * s, baseY);
    cairo_close_path(c);
  }, Hex(0x1d3f5e), 2.5);
  for (double dx : {-0.55, 0.55})
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, cx + dx * s, baseY - 0.9 * s, 0.07 * s, 0.1 * s); }, Hex(0x1d3f5e), 2);
}

// A half-sunk treasure chest with its lid ajar.
void Chest(cairo_t* cr, double cx, double baseY, double s) {
  const Shade sh{.outline = 3, .shadow = 0.1, .highlight = 0.3};
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, cx - s, baseY - 0.8 * s, 2 * s, 0.8 * s, 8); }, Hex(0xa0612e), sh);
  DrawShaded(cr, [&](cairo_t* c) {
    // The lid turns about the box's top left corner. The negative angle lifts its right end, by
    // about 2 s * sin(0.25) = 0.49 s. Cairo transforms path points as they are added, so the
    // restore drops the rotation but leaves the path turned.
    cairo_save(c);
    cairo_translate(c, cx - s, baseY - 0.8 * s);
    cairo_rotate(c, -0.25);
    RoundedRectPath(c, 0, -0.55 * s, 2 * s, 0.55 * s, 12);
    cairo_restore(c);
  }, Hex(0xb87338), sh);
  for (double dx : {-0.55, 0.55})
    DrawFlat(cr, [&](cairo_t* c) { cairo_rectangle(c, cx + dx * s - 0.08 * s, baseY - 0.8 * s, 0.16 * s, 0.8 * s); },
             Hex(0xf2c14e), 2);
  // The coins come last, over box and lid. Odd ones sit 8 px higher; that step is in pixels and
  // does not grow with s.
  for (int i = 0; i < 5; ++i)
    DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, cx - 0.6 * s + i * 0.3 * s, baseY - 0.86 * s - (i % 2) * 8, 0.14 * s, 0.1 * s); },
               Hex(0xffd447), {.outline = 2, .shadow = 0.1, .highlight = 0.7});
}

// A gravel bed of round pebbles over the sand's edge: the look of a kept tank.
void Gravel(cairo_t* cr, double topY, Color a, Color b, Rng& rng) {
  for (int i = 0; i < 420; ++i) {
    // Squaring the roll crowds the pebbles near topY and thins them out downwards: a roll of 0.5
    // adds 50 px, not 100. The largest y is topY + 240, so with topY = 650 they stay on the 900 px
    // canvas.
    const double x = rng.Range(0, kW), y = topY + rng.Range(-6, 40) + std::pow(rng.Range(0, 1), 2.0) * 200;
    const double r = rng.Range(3, 7);
    // Two pebbles in three take colour a, as i % 3 is zero only for every third one.
    DrawFlat(cr, [&](cairo_t* c) { EllipsePath(c, x, y, r * 1.3, r); }, i % 3 ? a : b, Darker(a, 0.35), 1.5);
  }
}

void HomeTank(cairo_t* cr) {
  // One seeded generator runs through the whole scene, so adding, dropping or moving a step that
  // draws from it changes the random shapes after it. Painting goes from back to front; the haze
  // comes after the hills and before the sand, so it fades only the distance.
  Rng rng(1101);
  WaterGradient(cr, kW, kH, Hex(0x9ee9ff), Hex(0x2a8fd0));
  LightRays(cr, kW, kH, 8, 0.2, Hex(0xffffff), rng);
  FarHills(cr, kW, kFloor - 40, 80, Hex(0x5bbde0), rng);
  Haze(cr, kW, kH, Hex(0x7bd6f2), 0.2);
  SandFloor(cr, kW, kH, kFloor, Hex(0xf5e0a8), Hex(0xd8b070), rng);
  Gravel(cr, kFloor + 10, Hex(0xf07f6b), Hex(0x7fb8f0), rng);
  // Inside the play view (its middle 800 x 450 px), so even a square tablet sees them, and low,
  // away from the fish.
  Castle(cr, 1075, kFloor + 40, 70, Hex(0xc9c2b8));
  Chest(cr, 545, kFloor + 48, 26);
  for (double x : {90.0, 470.0, 1150.0, 1540.0}) Seaweed(cr, x, kFloor + 70, rng.Range(150, 230), 24, Hex(0x4fcf6a), x);
  // Shares x = 1075 with the castle and is placed at y 595, above the top of the castle's body at
  // 620.5; move the two together.
  BubbleColumn(cr, 1075, kFloor - 45, 60, rng);
  BubbleColumn(cr, 1240, kFloor, 90, rng);
}

void SunsetLagoon(cairo_t* cr) {
  Rng rng(1202);
  WaterGradient(cr, kW, kH, Hex(0xffd6a0), Hex(0x2f7fb8));
  LightRays(cr, kW, kH, 10, 0.28, Hex(0xfff1c9), rng);
  // Hills go from far to near: the first range is placed 50 px higher than the second, which is
  // then painted over it.
  FarHills(cr, kW, kFloor - 70, 110, Hex(0x6aa7c9), rng);
  FarHills(cr, kW, kFloor - 20, 60, Hex(0x5a96bd), rng);
  Haze(cr, kW, kH, Hex(0xf6b98a), 0.15);
  SandFloor(cr, kW, kH, kFloor, Hex(0xfbe3b0), Hex(0xe0a86a), rng);
  for (double x : {110.0, 1480.0}) BranchCoral(cr, x, kFloor + 45, rng.Range(240, 300), Hex(0xff8a5c), rng);
  BrainCoral(cr, 420, kFloor + 30, 80, 56, Hex(0xffc46b));
  BrainCoral(cr, 1220, kFloor + 36, 64, 46, Hex(0xff9ec4));
  SeaStar(cr, 640, kFloor + 80, 28, Hex(0xff6f61), 0.5);
  SeaStar(cr, 1010, kFloor + 120, 22, Hex(0xffe06b), 1.3);
  for (double x : {260.0, 1340.0}) Seaweed(cr, x, kFloor + 70, rng.Range(140, 200), 22, Hex(0x63c96d), x);
  BubbleColumn(cr, 820, kFloor, 120, rng);
}

void MoonlitTank(cairo_t* cr) {
  Rng rng(1303);
  WaterGradient(cr, kW, kH, Hex(0x4a6fbf), Hex(0x101f4d));
  LightRays(cr, kW, kH, 6, 0.14, Hex(0xcfe0ff), rng);
  FarHills(cr, kW, kFloor - 30, 90, Hex(0x22376e), rng);
  SandFloor(cr, kW, kH, kFloor, Hex(0x9aa3c8), Hex(0x5d6691), rng);
  // The rocks come before the plants, so the plants at x 380 and 1250 stand in front of them.
  Rock(cr, 380, kFloor + 50, 260, 150, Hex(0x56608a), rng);
  Rock(cr, 1260, kFloor + 50, 280, 150, Hex(0x56608a), rng);
  for (double x : {120.0, 380.0, 1250.0, 1520.0})
    GlowPlant(cr, x, kFloor + 60, rng.Range(160, 240), Hex(0x2e6e6a), Hex(0x7cf3e0), rng);
  // The twinkles keep to y 560 or above, 80 px clear of the floor line.
  for (int i = 0; i < 24; ++i) DrawTwinkle(cr, rng.Range(300, 1300), rng.Range(40, kFloor - 80), rng.Range(4, 9), 0.5);
  BubbleColumn(cr, 700, kFloor, 100, rng);
}

void SunkenShip(cairo_t* cr) {
  Rng rng(1404);
  WaterGradient(cr, kW, kH, Hex(0x8fe0e0), Hex(0x16707f));
  LightRays(cr, kW, kH, 7, 0.2, Hex(0xeaffff), rng);
  FarHills(cr, kW, kFloor - 50, 90, Hex(0x3f9fab), rng);
  Haze(cr, kW, kH, Hex(0x6cc9cf), 0.3);
  SandFloor(cr, kW, kH, kFloor, Hex(0xe8d9a4), Hex(0xbf9f66), rng);
  // The wreck's hull lies low on the left, its mast leaning out of the view.
  DrawShaded(cr, [](cairo_t* c) {
    // The hull reaches x 470, so only its right end comes into the play view, which starts at 400.
    cairo_move_to(c, 20, kFloor + 40);
    cairo_curve_to(c, 60, kFloor - 120, 360, kFloor - 150, 470, kFloor - 60);
    cairo_line_to(c, 440, kFloor + 50);
    cairo_close_path(c);
  }, Hex(0x7a5134), {.outline = 3, .shadow = 0.08, .highlight = 0.2});
  // The middle two portholes are raised 14 px to follow the hull's curved top: the comparison
  // counts as 1 for k = 1 and 2, and as 0 otherwise.
  for (int k = 0; k < 4; ++k)
    DrawFlat(cr, [k](cairo_t* c) { EllipsePath(c, 130 + k * 80, kFloor - 60 - (k == 1 || k == 2) * 14, 16, 16); },
             Hex(0x2b3f4a), 2.5);
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, 250, kFloor - 120);
    cairo_line_to(c, 120, 120);
    cairo_line_to(c, 140, 112);
    cairo_line_to(c, 272, kFloor - 124);
    cairo_close_path(c);
  }, Hex(0x8a6040), {.outline = 2.5, .shadow = 0.05, .highlight = 0.1});
  Chest(cr, 1110, kFloor + 48, 28);
  Column(cr, 1300, kFloor + 50, 90, 300, Hex(0xb9b4a4), true, rng);
  for (double x : {560.0, 1050.0, 1560.0}) Seaweed(cr, x, kFloor + 70, rng.Range(130, 200), 22, Hex(0x5fcf8a), x);
  BubbleColumn(cr, 900, kFloor, 80, rng);
}

// A board in the tank's sea-glass colours: a sandy rim with shell bolts round a pale face.
void Board(Sheet& s, const char* name, Color rim, Color face, double faceAlpha) {
  const int n = 256;
  s.Add({name, n, n, 0.5, 0.5, kUiPpu, [=](cairo_t* cr) {
           DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, 1.5, 1.5, n - 3, n - 3, 44); }, rim,
                      {.outline = 3, .shadow = 0.03, .shadowTone = 0.2, .highlight = 0});
           cairo_save(cr);
           RoundedRectPath(cr, 6, 5, n - 12, n - 14, 40);
           cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
           cairo_set_line_width(cr, 3);
           cairo_stroke(cr);
           cairo_restore(cr);
           cairo_save(cr);
           RoundedRectPath(cr, 20, 20, n - 40, n - 40, 26);
           cairo_pattern_t* g = cairo_pattern_create_linear(0, 20, 0, n - 20);
           const Color lt = Lighter(face, 0.3);
           cairo_pattern_add_color_stop_rgba(g, 0, lt.r, lt.g, lt.b, faceAlpha);
           cairo_pattern_add_color_stop_rgba(g, 1, face.r, face.g, face.b, faceAlpha);
           cairo_set_source(cr, g);
           // The path is kept here so that the outline below follows the filled shape exactly.
           cairo_fill_preserve(cr);
           cairo_pattern_destroy(g);
           SetColor(cr, Ink(rim));
           cairo_set_line_width(cr, 3);
           cairo_stroke(cr);
           cairo_restore(cr);
           // Little scallop shells at the corners instead of bolts.
           for (double bx : {12.0, n - 12.0})
             for (double by : {12.0, n - 12.0}) {
               DrawShaded(cr, [&](cairo_t* c) {
                 // Each shell is a fan. The move sets its lower point, cairo_arc itself adds the
                 // line from there to the start of the arc, and the arc passes over the top.
                 cairo_move_to(c, bx, by + 5);
                 cairo_arc(c, bx, by + 1, 7, M_PI * 1.05, M_PI * 1.95);
                 cairo_close_path(c);
               }, Hex(0xffb3c1), {.outline = 1.5, .shadow = 0.15, .highlight = 0.6});
             }
         }});
  // Covers the rim corner (1.5 + 44 = 45.5 px), the face corner (20 + 26 = 46 px) and the shells,
  // so stretching leaves them as drawn.
  s.AddBorder(name, 58, 58, 58, 58);
}

// The pets button's glyph: a smiling clam, white on the round button like the other icons.
void PetsIcon(cairo_t* cr) {
  const Shade glyph{.outline = 3, .shadow = 0.1, .shadowTone = 0.14, .highlight = 0, .ink = kInkBlue};
  // The two halves end at y 36 and 38. The 2 px gap is narrower than the 3 px outline, so the
  // outlines merge into the line of the mouth.
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, 8, 36);
    cairo_curve_to(c, 8, 14, 56, 14, 56, 36);
    cairo_close_path(c);
  }, Hex(0xffffff), glyph);
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, 8, 38);
    cairo_curve_to(c, 10, 56, 54, 56, 56, 38);
    cairo_close_path(c);
  }, Hex(0xe8f4ff), glyph);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, kInkBlue);
  cairo_set_line_width(cr, 2.5);
  // The ribs fan out upwards: each foot has 0.35 of its tip's offset, so for dx = 14 the line goes
  // from x 36.9 to 46.
  for (double dx : {-14.0, 0.0, 14.0}) {
    cairo_move_to(cr, 32 + dx * 0.35, 33);
    cairo_line_to(cr, 32 + dx, 22);
    cairo_stroke(cr);
  }
  for (double ex : {24.0, 40.0}) DrawEye(cr, ex, 44, 4.5, 0, 0);
}

}  // namespace

void BuildVirtualTankSheets(std::vector<Sheet>& out) {
  struct Entry {
    const char* name;
    void (*draw)(cairo_t*);
  };
  const Entry backdrops[] = {
      {"bg_vtank1", HomeTank}, {"bg_vtank2", SunsetLagoon}, {"bg_vtank3", MoonlitTank}, {"bg_vtank4", SunkenShip}};
  for (const auto& e : backdrops)
    NewSheet(out, e.name, {.palette = false}).Add({e.name, static_cast<int>(kW), static_cast<int>(kH), 0.5, 0.5, 100, e.draw});

  // Boards are stretched: true colour, so their gradients stay smooth.
  Sheet& ui = NewSheet(out, "vtank_ui", {.palette = false}, 1024);
  Board(ui, "vt_panel", Hex(0x3fb2b8), Hex(0xd8f6f2), 1.0);
  Board(ui, "vt_panel_dark", Hex(0x2f7f95), Hex(0x0f3347), 0.9);
  ui.Add({"vt_icon_pets", 64, 64, 0.5, 0.5, kUiPpu, PetsIcon});
}

}  // namespace aq
