// The breeder (three sizes), the gekko, the star catcher and the grub grubber, each with swim,
// turn, eat and die clips and the grub grubber's leap. The two swimmers share the guppy's
// anatomy; the two floor dwellers are drawn here. Art faces left; the engine mirrors it.

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "art.h"
#include "fish_draw.h"
#include "paint.h"

namespace aq {
namespace {

// Greys a colour as a creature dies (t 0 alive .. 1 dead).
Color Fade(Color c, double t) { return Mix(c, Hex(0x9a9aa6), 0.65 * t); }

void AddSwimmer(Sheet& s, const std::string& prefix, const FishLook& look, int w, int h, int bakePpu) {
  const double cx = w / 2.0, cy = h / 2.0;
  s.AddAnim(prefix + "swim", 10, w, h, 200, 12, true, [=](cairo_t* cr, int i, int n) {
    const double a = 2 * kPi * i / n;
    FishPose p;
    p.tailSwing = std::sin(a) * 0.32;
    p.finFlap = std::sin(a + 1.2);
    DrawFish(cr, look, p, cx, cy);
  }, 0.5, 0.5, bakePpu);
  s.AddAnim(prefix + "turn", 5, w, h, 200, 12, false, [=](cairo_t* cr, int i, int n) {
    FishPose p;
    p.scaleX = std::cos(kPi * i / (n - 1));
    p.tailSwing = 0.25 * std::sin(kPi * i / (n - 1));
    p.lookX = 0;
    DrawFish(cr, look, p, cx, cy);
  }, 0.5, 0.5, bakePpu);
  s.AddAnim(prefix + "eat", 5, w, h, 200, 12, false, [=](cairo_t* cr, int i, int) {
    static const double kMouth[] = {0.3, 0.9, 1.0, 0.4, 0.0};
    FishPose p;
    p.mouth = kMouth[i];
    p.tailSwing = 0.2 * std::sin(kPi * i / 2);
    DrawFish(cr, look, p, cx, cy);
  }, 0.5, 0.5, bakePpu);
  s.AddAnim(prefix + "die", 5, w, h, 200, 10, false, [=](cairo_t* cr, int i, int n) {
    const double t = static_cast<double>(i) / (n - 1);
    FishPose p;
    p.scaleY = std::cos(kPi * t);
    p.tilt = 0.15 * std::sin(kPi * t);
    p.dead = t;
    p.mouth = 0.3 * t;
    DrawFish(cr, look, p, cx, cy);
  }, 0.5, 0.5, bakePpu);
}

FishLook Breeder(double total, double hue) {
  FishLook b;
  b.tail = 0.5;
  b.length = total / (1 + b.tail * 0.9);
  b.height = 0.62;  // a round, expecting belly
  b.tailSpread = 0.9;
  b.body = Mix(Hex(0xf27ab8), Hex(0xc45ad8), hue);
  b.belly = Hex(0xffe3f1);
  b.fin = Mix(Hex(0xb04aa8), Hex(0x7a3ab8), hue);
  b.spots = Mix(Hex(0xd4559a), Hex(0x9a40b0), hue);
  b.eye = 1.2;
  return b;
}

FishLook Gekko() {
  FishLook g;
  g.tail = 0.5;
  g.length = 230 / (1 + g.tail * 0.9);
  g.height = 0.5;
  g.tailSpread = 0.7;
  g.body = Hex(0x9fd43a);
  g.belly = Hex(0xf3f7b0);
  g.fin = Hex(0xe0892a);
  g.spots = Hex(0x4f8a1e);
  g.iris = Hex(0x7a3a0a);
  g.spikyFin = true;
  g.eye = 1.05;
  return g;
}

// ---- Star catcher: a round floor dweller with a wide mouth turned up to catch what falls ----

struct CatcherPose {
  double step = 0;   // shuffle of the little feet, radians
  double mouth = 0;  // 0 ready .. 1 wide open
  double dead = 0;
};

void DrawCatcher(cairo_t* cr, double cx, double cy, const CatcherPose& p) {
  const Color body = Fade(Hex(0x4a9ee0), p.dead), belly = Fade(Hex(0xbfe6ff), p.dead);
  const Color foot = Fade(Hex(0x2f6fb0), p.dead), lip = Fade(Hex(0xffb03a), p.dead);
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 6 * p.dead);
  // Feet first, under the body.
  for (int k = -1; k <= 1; k += 2) {
    const double lift = 4 * std::max(0.0, std::sin(p.step + (k > 0 ? kPi : 0)));
    DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, k * 22, 30 - lift, 12, 7); }, foot,
               {.outline = 2.5, .shadow = 0.1, .highlight = 0.3});
  }
  auto dome = [](cairo_t* c) { EllipsePath(c, 0, 8, 44, 28); };
  DrawShaded(cr, dome, body, {.outline = 3.5, .shadow = 0.14, .highlight = 0.55});
  DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, 0, 20, 28, 12); }, belly, Ink(body), 0);
  // Spots on the back.
  for (auto [x, y, r] : {std::tuple{-26.0, 0.0, 4.0}, {24.0, 4.0, 3.5}, {-14.0, 16.0, 3.0}, {16.0, 18.0, 3.0}})
    DrawFlat(cr, [=](cairo_t* c) { EllipsePath(c, x, y, r, r); }, Lighter(body, 0.35), 0);
  // The mouth: a wide scoop along the top, opening wider to catch.
  const double open = 6 + 14 * p.mouth;
  auto mouth = [open](cairo_t* c) {
    cairo_move_to(c, -30, -12);
    cairo_curve_to(c, -20, -12 + open, 20, -12 + open, 30, -12);
    cairo_curve_to(c, 18, -16, -18, -16, -30, -12);
    cairo_close_path(c);
  };
  DrawFlat(cr, mouth, Hex(0x5a1030), lip, 4.0);
  DrawFlat(cr, [open](cairo_t* c) { EllipsePath(c, 0, -12 + open * 0.6, 10, std::max(2.0, open * 0.25)); },
           Hex(0xff6a8a), Hex(0xb03a5a), 1.2);
  // Eyes on stalks at either side, so it looks up at the stars.
  for (int k = -1; k <= 1; k += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, k * 26, -8);
    cairo_line_to(cr, k * 32, -26);
    StrokeOutlined(cr, 5, body, Ink(body), 2);
    if (p.dead > 0.5) DrawDeadEye(cr, k * 32, -30, 8);
    else DrawEye(cr, k * 32, -30, 8, -k * 0.2, -0.6, 0, Hex(0x1c2340));
  }
  cairo_restore(cr);
}

void AddStarCatcher(Sheet& s) {
  constexpr int w = 120, h = 100;
  const double cx = w / 2.0, cy = h / 2.0 + 4;
  s.AddAnim("starcatcherswim", 10, w, h, 200, 12, true, [=](cairo_t* cr, int i, int n) {
    DrawCatcher(cr, cx, cy, {.step = 2 * kPi * i / n});
  }, 0.5, 0.5, 0);
  s.AddAnim("starcatcherturn", 5, w, h, 200, 12, false, [=](cairo_t* cr, int i, int n) {
    DrawCatcher(cr, cx, cy, {.step = kPi * i / (n - 1)});
  }, 0.5, 0.5, 0);
  s.AddAnim("starcatchereat", 5, w, h, 200, 12, false, [=](cairo_t* cr, int i, int) {
    static const double kMouth[] = {0.4, 0.8, 1.0, 1.0, 0.9};
    DrawCatcher(cr, cx, cy, {.mouth = kMouth[i]});
  }, 0.5, 0.5, 0);
  s.AddAnim("starcatcherdie", 5, w, h, 200, 10, false, [=](cairo_t* cr, int i, int n) {
    const double t = static_cast<double>(i) / (n - 1);
    DrawCatcher(cr, cx, cy, {.mouth = 0.3 * t, .dead = t});
  }, 0.5, 0.5, 0);
}

// ---- Grub grubber: a fat crawling grub with jaws ----

struct GrubPose {
  double crawl = 0;  // radians
  double jaw = 0;    // 0 shut .. 1 open
  double rear = 0;   // 0 flat .. 1 head raised for the leap
  double turn = 1;   // 1 faces left, -1 right
  double dead = 0;
};

void DrawGrub(cairo_t* cr, double cx, double cy, const GrubPose& p) {
  const Color body = Fade(Hex(0xe8c25a), p.dead), band = Fade(Hex(0xb8862e), p.dead);
  const Color head = Fade(Hex(0xd0702e), p.dead), jaw = Fade(Hex(0x6a3a1a), p.dead);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  double sx = p.turn;
  if (std::abs(sx) < 0.18) sx = sx < 0 ? -0.18 : 0.18;
  cairo_scale(cr, sx, p.dead > 0.5 ? -1 : 1);
  cairo_rotate(cr, 0.35 * p.rear);
  // Segments from the tail forward; each bobs a little behind the one before.
  for (int k = 3; k >= 0; --k) {
    const double x = 14 + k * 16, y = 8 - 4 * std::sin(p.crawl - k * 0.9), r = 15 - k * 1.5;
    DrawShaded(cr, [=](cairo_t* c) { EllipsePath(c, x, y, r, r * 0.9); }, k % 2 ? body : Mix(body, band, 0.35),
               {.outline = 3.0, .shadow = 0.14, .highlight = 0.45});
    // Little legs under each segment.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 4, y + r * 0.8);
    cairo_line_to(cr, x - 6 + 3 * std::sin(p.crawl - k), y + r * 0.8 + 7);
    StrokeOutlined(cr, 3, band, Ink(band), 1.2);
  }
  // The head, with jaws that open forward.
  const double jy = -4 * p.rear;
  auto headPath = [jy](cairo_t* c) { EllipsePath(c, -14, jy, 22, 19); };
  DrawShaded(cr, headPath, head, {.outline = 3.5, .shadow = 0.14, .highlight = 0.55});
  const double open = 0.15 + 0.6 * p.jaw;
  for (int k = -1; k <= 1; k += 2) {
    DrawFlat(cr, [=](cairo_t* c) {
      cairo_save(c);
      cairo_translate(c, -32, jy + 4);
      cairo_rotate(c, k * open);
      cairo_move_to(c, 0, 0);
      cairo_curve_to(c, -8, k * 2, -16, k * 6, -18, k * 12);
      cairo_curve_to(c, -12, k * 8, -6, k * 6, 0, k * 5);
      cairo_close_path(c);
      cairo_restore(c);
    }, jaw, Ink(jaw), 2.0);
  }
  if (p.dead > 0.5) {
    DrawDeadEye(cr, -20, jy - 8, 6.5);
    DrawDeadEye(cr, -6, jy - 9, 6.5);
  } else {
    DrawEye(cr, -20, jy - 8, 6.5, -0.6, 0.1 - 0.5 * p.rear, 0, Hex(0x1c2340));
    DrawEye(cr, -6, jy - 9, 6.5, -0.6, 0.1 - 0.5 * p.rear, 0, Hex(0x1c2340));
  }
  // Two stubby feelers.
  for (int k = 0; k < 2; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, -12 + k * 8, jy - 17);
    cairo_curve_to(cr, -14 + k * 8, jy - 26, -20 + k * 10, jy - 30 - 2 * std::sin(p.crawl + k), -24 + k * 10,
                   jy - 30);
    StrokeOutlined(cr, 2.5, head, Ink(head), 1.0);
  }
  cairo_restore(cr);
}

void AddGrubGrubber(Sheet& s) {
  constexpr int w = 170, h = 110;
  const double cx = w / 2.0 - 8, cy = h / 2.0 + 6;
  s.AddAnim("grubgrubberswim", 10, w, h, 200, 12, true, [=](cairo_t* cr, int i, int n) {
    DrawGrub(cr, cx, cy, {.crawl = 2 * kPi * i / n});
  }, 0.5, 0.5, 0);
  s.AddAnim("grubgrubberturn", 5, w, h, 200, 12, false, [=](cairo_t* cr, int i, int n) {
    DrawGrub(cr, cx, cy, {.turn = std::cos(kPi * i / (n - 1))});
  }, 0.5, 0.5, 0);
  s.AddAnim("grubgrubbereat", 5, w, h, 200, 12, false, [=](cairo_t* cr, int i, int) {
    static const double kJaw[] = {0.4, 1.0, 1.0, 0.5, 0.2};
    DrawGrub(cr, cx, cy, {.jaw = kJaw[i]});
  }, 0.5, 0.5, 0);
  s.AddAnim("grubgrubbercrunch", 6, w, h, 200, 12, false, [=](cairo_t* cr, int i, int n) {
    const double t = static_cast<double>(i) / (n - 1);
    DrawGrub(cr, cx, cy, {.jaw = std::sin(kPi * t), .rear = std::sin(kPi * t)});
  }, 0.5, 0.5, 0);
  s.AddAnim("grubgrubberdie", 5, w, h, 200, 10, false, [=](cairo_t* cr, int i, int n) {
    const double t = static_cast<double>(i) / (n - 1);
    DrawGrub(cr, cx, cy, {.jaw = 0.3, .dead = t});
  }, 0.5, 0.5, 0);
}

}  // namespace

void BuildCreatureSheets(std::vector<Sheet>& out) {
  // The breeder grows in one tank, so its three looks share a sheet; it turns deeper purple.
  Sheet& breeder = NewSheet(out, "fish_breeder", {.trim = true});
  AddSwimmer(breeder, "breeder", Breeder(130, 0.0), 160, 116, 0);
  AddSwimmer(breeder, "breedermid", Breeder(170, 0.4), 204, 146, 0);
  AddSwimmer(breeder, "breederbig", Breeder(210, 0.8), 248, 176, 0);
  AddSwimmer(NewSheet(out, "fish_gekko", {.trim = true}), "gekko", Gekko(), 262, 170, 160);
  AddStarCatcher(NewSheet(out, "fish_starcatcher", {.trim = true}));
  AddGrubGrubber(NewSheet(out, "fish_grubgrubber", {.trim = true}));
}

}  // namespace aq
