// Grey-scale layers of the skinned fish: for each animation (swim, eat, turn) one sheet per layer
// (body, eyes, fins; the carnivore splits its body into the main colour and belly with spots),
// one row of ten cells at 100 px a unit. The game tints each layer and sums them into a skin.
//
// Each frame is drawn twice: once in the fish's own colours, read as grey, and once with every
// part painted a pure key colour, so each pixel knows which layer it belongs to.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "art.h"
#include "fish_draw.h"
#include "image.h"
#include "paint.h"

namespace aq {
namespace {

constexpr int kColumns = 10;
constexpr double kScale = 0.5;  // the stock art draws at 200 px a unit, the layers at 100

enum Part { kBody, kBody2, kEyes, kFins };

struct SkinFish {
  std::string name;  // file prefix
  FishLook look;
  int w, h;          // stock frame size at 200 px a unit
  bool twoBodies;
};

void Pose(const std::string& anim, int i, FishPose& p) {
  if (anim == "Swim") {
    const double a = 2 * kPi * i / 10;
    p.tailSwing = std::sin(a) * 0.32;
    p.finFlap = std::sin(a + 1.2);
  } else if (anim == "Turn") {
    p.scaleX = std::cos(kPi * i / 4);
    p.tailSwing = 0.25 * std::sin(kPi * i / 4);
    p.lookX = 0;
  } else {
    static const double kMouth[] = {0.3, 0.9, 1.0, 0.4, 0.0};
    p.mouth = kMouth[i];
    p.tailSwing = 0.2 * std::sin(kPi * i / 2);
  }
}

int Frames(const std::string& anim) { return anim == "Swim" ? 10 : 5; }

Image Draw(const SkinFish& f, const FishLook& look, const std::string& anim) {
  const int cw = static_cast<int>(std::lround(f.w * kScale)), ch = static_cast<int>(std::lround(f.h * kScale));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cw * kColumns, ch);
  cairo_t* cr = cairo_create(s);
  for (int i = 0; i < Frames(anim); ++i) {
    cairo_save(cr);
    cairo_rectangle(cr, i * cw, 0, cw, ch);
    cairo_clip(cr);
    cairo_translate(cr, i * cw, 0);
    cairo_scale(cr, kScale, kScale);
    FishPose p;
    Pose(anim, i, p);
    DrawFish(cr, look, p, f.w / 2.0, f.h / 2.0);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(s);
  Image img(cw * kColumns, ch);
  CopyUnpremultiplied(s, img, 0, 0);
  cairo_surface_destroy(s);
  return img;
}

// The look with each part in its key colour: body red, belly and spots yellow (the carnivore's
// second body layer), fins green, eyes and the rest blue or white.
FishLook Keyed(FishLook k) {
  k.body = Hex(0xff0000);
  k.belly = k.spots = Hex(0xffff00);
  k.fin = Hex(0x00ff00);
  k.iris = Hex(0x0000ff);
  return k;
}

Part PartOf(const uint8_t* key, bool twoBodies) {
  const double m = std::max({key[0], key[1], key[2]}) / 255.0;
  if (m < 0.02) return kEyes;
  const double r = key[0] / 255.0 / m, g = key[1] / 255.0 / m, b = key[2] / 255.0 / m;
  struct Proto {
    double r, g, b;
    Part part;
  };
  const Proto protos[] = {{1, 0, 0, kBody}, {1, 1, 0, twoBodies ? kBody2 : kBody}, {0, 1, 0, kFins},
                          {0, 0, 1, kEyes}, {1, 1, 1, kEyes}};
  Part best = kEyes;
  double bestD = 1e9;
  for (const Proto& p : protos) {
    const double d = (r - p.r) * (r - p.r) + (g - p.g) * (g - p.g) + (b - p.b) * (b - p.b);
    if (d < bestD) bestD = d, best = p.part;
  }
  return best;
}

bool Write(const std::string& path, const Image& img) { return WriteBytes(path, EncodePng(img, 9)); }

}  // namespace

bool BakeSkinLayers(const std::string& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  FishLook guppy;
  guppy.length = 120 / (1 + guppy.tail * 0.9);
  guppy.eye = 1.25;
  FishLook oscar;
  oscar.length = 240 / (1 + 0.45 * 0.9);
  oscar.height = 0.58;
  oscar.tail = 0.45;
  oscar.tailSpread = 0.6;
  oscar.teeth = 4;
  oscar.angryBrow = true;
  oscar.eyeSpot = true;
  oscar.eye = 0.9;
  oscar.body = Hex(0xc8c8c8);
  oscar.belly = Hex(0xf0f0f0);
  oscar.fin = Hex(0xa0a0a0);
  oscar.spots = Hex(0x707070);
  const SkinFish fish[] = {{"guppy", guppy, 144, 100, false}, {"oscar", oscar, 270, 196, true}};
  for (const SkinFish& f : fish) {
    // Lighter than the stock colours, so a tint keeps its own brightness.
    FishLook grey = f.look;
    grey.body = Hex(0xe0e0e0);
    grey.belly = Hex(0xffffff);
    grey.fin = Hex(0xc8c8c8);
    grey.spots = Hex(0xa8a8a8);
    for (const std::string anim : {"Swim", "Eat", "Turn"}) {
      const Image shade = Draw(f, grey, anim), key = Draw(f, Keyed(f.look), anim);
      Image layers[4] = {Image(shade.width, shade.height), Image(shade.width, shade.height),
                         Image(shade.width, shade.height), Image(shade.width, shade.height)};
      for (int y = 0; y < shade.height; ++y)
        for (int x = 0; x < shade.width; ++x) {
          const uint8_t* s = shade.At(x, y);
          if (s[3] == 0) continue;
          const double lum = (0.3 * s[0] + 0.59 * s[1] + 0.11 * s[2]) / 255.0;
          // Never pure black: that is the background the game takes out.
          const uint8_t v = static_cast<uint8_t>(std::clamp(std::lround(lum * 255), 1L, 255L));
          uint8_t* o = layers[PartOf(key.At(x, y), f.twoBodies)].At(x, y);
          o[0] = o[1] = o[2] = v;
          o[3] = s[3];
        }
      const std::string base = dir + "/" + f.name + "_";
      bool ok = true;
      if (f.twoBodies) {
        ok = ok && Write(base + "Body1_" + anim + ".png", layers[kBody]);
        ok = ok && Write(base + "Body2_" + anim + ".png", layers[kBody2]);
      } else {
        ok = ok && Write(base + "Body_" + anim + ".png", layers[kBody]);
      }
      ok = ok && Write(base + "Eyes_" + anim + ".png", layers[kEyes]);
      ok = ok && Write(base + "Fins_" + anim + ".png", layers[kFins]);
      if (!ok) return error = "cannot write the skin layers under " + dir, false;
    }
  }
  return true;
}

}  // namespace aq
