// Fish sheets: the guppy in its five looks, the carnivore and the ultravore, each with swim, turn,
// eat and die clips. Art faces left; the engine mirrors it to face right.

#include <cmath>
#include <string>

#include "art.h"
#include "fish_draw.h"
#include "paint.h"

namespace aq {

namespace {

struct Kind {
  std::string prefix;  // "small" gives smallswim, smallturn, smalleat, smalldie
  FishLook look;
  int w, h;
  int bakePpu;  // the big fish bake at fewer px a unit; their shapes are broad enough to keep
};

void AddKind(Sheet& s, const Kind& k) {
  // A crown needs headroom, so the king sits lower in its frame; the pivot follows the body.
  const double cx = k.w / 2.0, cy = k.h / 2.0 + (k.look.crown ? k.h * 0.06 : 0);
  const double pivotY = 1 - cy / k.h;
  const FishLook look = k.look;
  s.AddAnim(k.prefix + "swim", 10, k.w, k.h, 200, 12, true, [=](cairo_t* cr, int i, int n) {
    double a = 2 * kPi * i / n;
    FishPose p;
    p.tailSwing = std::sin(a) * 0.32;
    p.finFlap = std::sin(a + 1.2);
    DrawFish(cr, look, p, cx, cy);
  }, 0.5, pivotY, k.bakePpu);
  s.AddAnim(k.prefix + "turn", 5, k.w, k.h, 200, 12, false, [=](cairo_t* cr, int i, int n) {
    FishPose p;
    p.scaleX = std::cos(kPi * i / (n - 1));
    p.tailSwing = 0.25 * std::sin(kPi * i / (n - 1));
    p.lookX = 0;
    DrawFish(cr, look, p, cx, cy);
  }, 0.5, pivotY, k.bakePpu);
  s.AddAnim(k.prefix + "eat", 5, k.w, k.h, 200, 12, false, [=](cairo_t* cr, int i, int n) {
    static const double kMouth[] = {0.3, 0.9, 1.0, 0.4, 0.0};
    FishPose p;
    p.mouth = kMouth[i];
    p.tailSwing = 0.2 * std::sin(kPi * i / 2);
    DrawFish(cr, look, p, cx, cy);
  }, 0.5, pivotY, k.bakePpu);
  s.AddAnim(k.prefix + "die", 5, k.w, k.h, 200, 10, false, [=](cairo_t* cr, int i, int n) {
    double t = static_cast<double>(i) / (n - 1);
    FishPose p;
    p.scaleY = std::cos(kPi * t);  // rolls belly up
    p.tilt = 0.15 * std::sin(kPi * t);
    p.dead = t;
    p.mouth = 0.3 * t;
    DrawFish(cr, look, p, cx, cy);
  }, 0.5, pivotY, k.bakePpu);
}

FishLook Guppy(double total) {
  FishLook g;
  g.length = total / (1 + g.tail * 0.9);
  return g;
}

}  // namespace

void BuildFishSheets(std::vector<Sheet>& out) {
  // Lengths at 200 px a unit: small 0.6, medium 0.8, large 1.0 units nose to tail tip.
  FishLook small = Guppy(120);
  small.body = Hex(0xffa94d);
  small.fin = Hex(0xff7b54);
  small.eye = 1.25;
  FishLook medium = Guppy(160);
  medium.fin = Hex(0xff5a5a);
  medium.eye = 1.1;
  FishLook large = Guppy(200);
  large.body = Hex(0xff8f2e);
  large.fin = Hex(0xe8455a);
  large.tailSpread = 0.85;
  FishLook king = large;
  king.crown = true;
  king.fin = Hex(0xb64cff);
  king.spots = Hex(0x7a2ab8);
  FishLook star = large;
  star.star = true;
  star.body = Hex(0xffd23a);
  star.belly = Hex(0xfff6c8);
  star.fin = Hex(0xff7ad0);
  star.spots = Hex(0xe0589f);

  FishLook oscar;
  oscar.length = 240 / (1 + 0.45 * 0.9);
  oscar.height = 0.58;
  oscar.tail = 0.45;
  oscar.tailSpread = 0.6;
  oscar.body = Hex(0x4fbf5a);
  oscar.belly = Hex(0xd6f59a);
  oscar.fin = Hex(0x2f8f4a);
  oscar.spots = Hex(0x1f6f3a);
  oscar.iris = Hex(0x8a1a1a);
  oscar.teeth = 4;
  oscar.angryBrow = true;
  oscar.eyeSpot = true;
  oscar.eye = 0.9;

  FishLook ultra;
  ultra.length = 320 / (1 + 0.4 * 0.9);
  ultra.height = 0.62;
  ultra.tail = 0.4;
  ultra.tailSpread = 0.65;
  ultra.body = Hex(0x5a5adf);
  ultra.belly = Hex(0xb0c8ff);
  ultra.fin = Hex(0x3a2aa0);
  ultra.spots = Hex(0x2a1a70);
  ultra.iris = Hex(0xd01a3a);
  ultra.teeth = 6;
  ultra.angryBrow = true;
  ultra.spikyFin = true;
  ultra.eye = 0.75;

  const Kind kinds[] = {
      {"small", small, 144, 100, 0},     {"medium", medium, 188, 128, 0}, {"large", large, 232, 156, 0},
      {"king", king, 232, 180, 0},       {"star", star, 240, 164, 0},     {"oscar", oscar, 270, 196, 160},
      {"ultra", ultra, 352, 264, 150},
  };
  // A guppy grows through the first four looks in one tank, so they share a sheet (and a draw
  // call); the star guppy, the carnivore and the ultravore come on their own.
  auto grows = [](const Kind& k) {
    return k.prefix == "small" || k.prefix == "medium" || k.prefix == "large" || k.prefix == "king";
  };
  Sheet& guppy = NewSheet(out, "fish_guppy", {.trim = true});
  for (const auto& k : kinds)
    if (grows(k)) AddKind(guppy, k);
  for (const auto& k : kinds)
    if (!grows(k)) AddKind(NewSheet(out, "fish_" + k.prefix, {.trim = true}), k);
}

}  // namespace aq
