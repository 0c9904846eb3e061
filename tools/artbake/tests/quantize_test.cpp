// The palette quantizer: what it must never change (which pixels are clear, opaque or neither),
// how close it stays on real art, and what dithering buys on a smooth ramp.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "paint.h"
#include "quantize.h"
#include "rng.h"

namespace aq {
namespace {

// A soft glow, a shaded blob and an outline over a clear background: the mix a sprite sheet has.
Image Art(int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  DrawGlow(cr, w * 0.3, h * 0.5, h * 0.45, Color{1, 0.9, 0.4, 0.8});
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, w * 0.6, h * 0.5, w * 0.25, h * 0.35); }, Hex(0x4fbf5a));
  DrawEye(cr, w * 0.55, h * 0.45, h * 0.1, -0.5, 0);
  cairo_destroy(cr);
  Image img(w, h);
  CopyUnpremultiplied(s, img, 0, 0);
  cairo_surface_destroy(s);
  return img;
}

int Kind(uint8_t a) { return a == 0 ? 0 : a == 255 ? 2 : 1; }

TEST(Quantize, KeepsClearOpaqueAndSoftPixelsApartAndStaysClose) {
  const Image img = Art(160, 120);
  for (double dither : {0.0, 0.6}) {
    IndexedImage q = Quantize(img, {.colours = 256, .clearColours = 12, .dither = dither});
    ASSERT_LE(q.Colours(), 256);
    Image back = Expand(q);
    double sum = 0;
    int visible = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        const uint8_t *p = img.At(x, y), *b = back.At(x, y);
        if (p[3] == 0 || p[3] == 255) {
          ASSERT_EQ(b[3], p[3]) << x << "," << y << " dither " << dither;
        } else if (p[3] >= 16) {
          // Soft pixels may round to opaque near the top, but never vanish or jump far.
          EXPECT_NE(Kind(b[3]), 0) << x << "," << y << " a=" << int(p[3]);
          EXPECT_NEAR(b[3], p[3], 40) << x << "," << y;
        }
        if (p[3] == 0) continue;
        ++visible;
        for (int c = 0; c < 3; ++c) sum += std::abs(p[c] * p[3] / 255.0 - b[c] * b[3] / 255.0);
        sum += std::abs(p[3] - b[3]);
      }
    }
    // Per channel, premultiplied: well under the two levels that a step of posterize 4 would cost.
    EXPECT_LT(sum / visible / 4, 2.0) << "dither " << dither;
  }
}

TEST(Quantize, FewColoursComeBackExactly) {
  Image img(40, 10);
  Rng rng(3);
  const uint8_t colours[][4] = {{255, 0, 0, 255}, {0, 128, 255, 255}, {10, 20, 30, 77}, {255, 255, 255, 1}, {0, 0, 0, 0}};
  for (int i = 0; i < 400; ++i) std::copy_n(colours[rng.Next() % 5], 4, &img.rgba[i * 4]);
  for (double dither : {0.0, 1.0}) {
    Image back = Expand(Quantize(img, {.colours = 16, .clearColours = 2, .dither = dither}));
    EXPECT_EQ(back.rgba, img.rgba) << "dither " << dither;
  }
}

TEST(Quantize, EdgeBleedKeepsItsColourWithoutAlpha) {
  // Clear pixels that carry a colour (the bleed around frames) map to a clear entry of a
  // similar colour, so a filtering renderer still blends edges toward the sprite.
  Image img(4, 1);
  const uint8_t px[][4] = {{200, 40, 40, 255}, {200, 40, 40, 0}, {0, 0, 0, 0}, {30, 60, 220, 0}};
  for (int i = 0; i < 4; ++i) std::copy_n(px[i], 4, &img.rgba[i * 4]);
  Image back = Expand(Quantize(img, {.colours = 8, .clearColours = 4}));
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(back.At(i, 0)[3], 0) << i;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(back.At(i, 0)[c], px[i][c], 8) << i << " channel " << c;
  }
}

TEST(Quantize, DitherHidesBandsOnASmoothRamp) {
  // A grey ramp through 8 entries: without dither it steps in wide flat bands; with it the local
  // average follows the ramp. The ends are left out: no mix of entries reaches below the darkest
  // or above the lightest.
  Image img(256, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 256; ++x) {
      uint8_t* p = img.At(x, y);
      p[0] = p[1] = p[2] = static_cast<uint8_t>(x);
      p[3] = 255;
    }
  auto bandError = [&](double dither) {
    Image back = Expand(Quantize(img, {.colours = 9, .clearColours = 1, .dither = dither}));
    double worst = 0;
    for (int x = 48; x < 208; ++x) {
      double avg = 0;
      for (int y = 0; y < 8; ++y)
        for (int dx = -8; dx < 8; ++dx) avg += back.At(x + dx, y)[1];
      worst = std::max(worst, std::abs(avg / 128 - (x - 0.5)));
    }
    return worst;
  };
  const double flat = bandError(0), dithered = bandError(1);
  EXPECT_GT(flat, 8);
  EXPECT_LT(dithered, flat / 2);
}

TEST(Quantize, SameImageSamePaletteAndIndices) {
  const Image img = Art(90, 70);
  IndexedImage a = Quantize(img, {.dither = 0.6}), b = Quantize(img, {.dither = 0.6});
  EXPECT_EQ(a.palette, b.palette);
  EXPECT_EQ(a.index, b.index);
}

TEST(Quantize, PaletteHasNoRepeatsAndClearEntriesFirst) {
  IndexedImage q = Quantize(Art(120, 90));
  std::set<std::vector<uint8_t>> seen;
  bool pastClear = false;
  for (int i = 0; i < q.Colours(); ++i) {
    std::vector<uint8_t> e(&q.palette[i * 4], &q.palette[i * 4] + 4);
    EXPECT_TRUE(seen.insert(e).second) << "entry " << i << " repeats";
    if (e[3] != 0) pastClear = true;
    if (pastClear) {
      EXPECT_NE(e[3], 0) << "clear entry " << i << " after visible ones";
    }
  }
  EXPECT_EQ(q.palette[3], 0);  // entry 0 is the plain clear pixel of the padding
}

TEST(Quantize, RejectsPaletteSizesOutOfRange) {
  Image img(2, 2);
  const QuantizeOptions bad[] = {{.colours = 1}, {.colours = 257}, {.colours = 8, .clearColours = 0},
                                 {.colours = 8, .clearColours = 8}};
  for (const auto& o : bad) EXPECT_THROW(Quantize(img, o), std::invalid_argument) << o.colours << "/" << o.clearColours;
}

}  // namespace
}  // namespace aq
