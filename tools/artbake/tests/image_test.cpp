// Straight-alpha conversion, edge bleed, posterize and the PNG encoder.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "atlas_check.h"
#include "image.h"
#include "paint.h"
#include "quantize.h"
#include "rng.h"

namespace aq {
namespace {

// Runs the pixel steps on small pictures built in memory: turning a cairo surface into
// straight-alpha RGBA, spreading colour into clear pixels, rounding colour to steps, and writing
// PNG. The first three are checked in place through the Image's bytes, four per pixel with alpha
// last. The round-trip tests go through disk instead: encoded bytes are written to a shared
// scratch directory, loaded again and compared with the source pixels. Random pictures take fixed
// seeds, and some cases reuse a file name, so each load has to follow its own write.
std::string TempPath(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / "artbake_tests";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

TEST(Unpremultiply, AntialiasedEdgesKeepTheirColour) {
  // A colour drawn with soft edges must stay that colour at every alpha, or edges go dark.
  const Color colours[] = {Hex(0xff0000), Hex(0x20c0ff), Hex(0xffffff), Hex(0x7f3f10)};
  for (Color c : colours) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    cairo_t* cr = cairo_create(s);
    SetColor(cr, c);
    // Centre 20 and radius 13.3 span about 6.7 to 33.3, so the picture has a clear margin, a solid
    // middle and a rim of partly covered pixels.
    cairo_arc(cr, 20, 20, 13.3, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_destroy(cr);
    Image img(40, 40);
    CopyUnpremultiplied(s, img, 0, 0);
    cairo_surface_destroy(s);
    int partial = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const uint8_t* p = img.At(x, y);
        if (p[3] == 0) {
          // The bytes are unsigned, so a zero sum means all three channels are zero.
          EXPECT_EQ(p[0] + p[1] + p[2], 0);
          continue;
        }
        if (p[3] < 255) ++partial;
        // Premultiplied storage loses precision at low alpha; above 32 the error is a few levels.
        int tol = p[3] >= 32 ? 4 : 128;
        // One stored level at alpha 32 is worth 255 / 32, about 8 straight levels, so rounding by
        // half a level costs about 4. At alpha 1 half a level is about 128, which gives the looser
        // bound.
        EXPECT_NEAR(p[0], c.r * 255, tol) << x << "," << y << " a=" << int(p[3]);
        EXPECT_NEAR(p[1], c.g * 255, tol) << x << "," << y << " a=" << int(p[3]);
        EXPECT_NEAR(p[2], c.b * 255, tol) << x << "," << y << " a=" << int(p[3]);
      }
    }
    EXPECT_GT(partial, 20);  // the circle really has soft edges
  }
}

TEST(Unpremultiply, WritesAtTheOffset) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 2);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgba(cr, 0, 1, 0, 0.5);
  cairo_paint(cr);
  cairo_destroy(cr);
  Image img(5, 4);
  // The 2x2 surface lands on columns 3-4 and rows 2-3, the bottom right corner of the 5x4 image.
  // The clear pixels checked at (2, 2) and (4, 1) sit just left of it and just above it.
  CopyUnpremultiplied(s, img, 3, 2);
  cairo_surface_destroy(s);
  EXPECT_EQ(img.At(2, 2)[3], 0);
  EXPECT_EQ(img.At(3, 2)[3], 128);
  // Half-transparent green is stored as about 128 in both green and alpha; dividing the alpha back
  // out must give full 255.
  EXPECT_EQ(img.At(4, 3)[1], 255);
  EXPECT_EQ(img.At(4, 1)[3], 0);
}

TEST(BleedEdges, ColoursTransparentNeighboursOnly) {
  Image img(7, 7);
  uint8_t* c = img.At(3, 3);
  c[0] = 200, c[1] = 100, c[2] = 50, c[3] = 255;
  BleedEdges(img, 0, 0, 7, 7, 1);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 7; ++x) {
      const uint8_t* p = img.At(x, y);
      // The ring is all eight neighbours, diagonals included.
      bool ring = std::abs(x - 3) <= 1 && std::abs(y - 3) <= 1 && !(x == 3 && y == 3);
      // Bled pixels gain colour but stay at alpha 0, so the picture looks the same when drawn
      // unfiltered.
      EXPECT_EQ(p[3], (x == 3 && y == 3) ? 255 : 0);
      if (ring) {
        EXPECT_EQ(p[0], 200);
        EXPECT_EQ(p[2], 50);
      } else if (!(x == 3 && y == 3)) {
        EXPECT_EQ(p[0] + p[1] + p[2], 0) << x << "," << y;
      }
    }
  }
}

TEST(BleedEdges, EachPassGrowsOneRingInsideTheRectangle) {
  Image img(9, 9);
  uint8_t* c = img.At(4, 4);
  c[0] = 90, c[3] = 255;
  BleedEdges(img, 1, 1, 7, 7, 2);  // two rings fit: 2..6
  EXPECT_EQ(img.At(2, 2)[0], 90);
  EXPECT_EQ(img.At(6, 4)[0], 90);
  // This pixel is inside the rectangle, which covers 1..7, so only the pass count keeps it clear.
  EXPECT_EQ(img.At(1, 1)[0], 0);  // three rings out
  EXPECT_EQ(img.At(0, 4)[0], 0);  // outside the rectangle
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(img.At(x, y)[3], (x == 4 && y == 4) ? 255 : 0);
}

TEST(BleedEdges, AveragesNeighboursAndLeavesEmptyRegionAlone) {
  Image img(3, 1);
  img.At(0, 0)[0] = 100, img.At(0, 0)[3] = 255;
  // The faint alpha of 10 shows that neighbours count equally: weighting by alpha would give about
  // 104 instead of 151.
  img.At(2, 0)[0] = 201, img.At(2, 0)[3] = 10;
  // There is only one clear pixel to fill, so the passes after the first must leave its value
  // alone.
  BleedEdges(img, 0, 0, 3, 1, 4);
  EXPECT_EQ(img.At(1, 0)[0], 151);  // (100 + 201) / 2 rounded
  Image empty(4, 4);
  // With no visible pixel there is no colour to spread, whatever the pass count.
  BleedEdges(empty, 0, 0, 4, 4, 3);
  for (uint8_t v : empty.rgba) EXPECT_EQ(v, 0);
}

TEST(Posterize, RoundsColourButNotAlpha) {
  struct Case {
    uint8_t in;
    int step;
    uint8_t out;
  };
  // Halves round up and the result is capped at 255: 254 / 4 is 63.5, which goes to 64 * 4 = 256
  // and is held at 255, while 253 goes down to 252. Step 1 changes nothing.
  const Case cases[] = {{0, 4, 0}, {1, 4, 0}, {2, 4, 4}, {5, 4, 4}, {253, 4, 252}, {254, 4, 255},
                        {255, 4, 255}, {9, 6, 12}, {8, 6, 6}, {77, 1, 77}};
  for (const auto& c : cases) {
    Image img(1, 1);
    uint8_t* p = img.At(0, 0);
    p[0] = p[1] = p[2] = c.in;
    // 37 is no multiple of 4 or 6, so rounding alpha by mistake would show.
    p[3] = 37;
    Posterize(img, c.step);
    EXPECT_EQ(p[0], c.out) << int(c.in) << " step " << c.step;
    EXPECT_EQ(p[2], c.out);
    EXPECT_EQ(p[3], 37);
  }
}

TEST(EncodePng, RoundTripsThroughAnIndependentDecoder) {
  struct Size {
    int w, h;
  };
  for (Size sz : {Size{1, 1}, Size{3, 1}, Size{1, 5}, Size{37, 23}, Size{256, 9}}) {
    Image img(sz.w, sz.h);
    Rng rng(sz.w * 131 + sz.h);
    for (int y = 0; y < sz.h; ++y) {
      for (int x = 0; x < sz.w; ++x) {
        uint8_t* p = img.At(x, y);
        // Opaque or clear pixels decode exactly; random colour exercises every filter type.
        bool clear = rng.Next() % 4 == 0;
        // Clear pixels must be black because premultiplied storage cannot keep a colour at alpha
        // 0, and the whole buffer is compared below.
        for (int i = 0; i < 3; ++i) p[i] = clear ? 0 : static_cast<uint8_t>(rng.Next());
        p[3] = clear ? 0 : 255;
      }
    }
    for (int level : {0, 6}) {
      std::string path = TempPath("rt_" + std::to_string(sz.w) + "x" + std::to_string(sz.h) + ".png");
      ASSERT_TRUE(WriteBytes(path, EncodePng(img, level)));
      Image back;
      ASSERT_TRUE(LoadPng(path, back)) << path;
      ASSERT_EQ(back.width, sz.w);
      ASSERT_EQ(back.height, sz.h);
      EXPECT_EQ(back.rgba, img.rgba) << sz.w << "x" << sz.h << " level " << level;
    }
  }
}

TEST(EncodePng, SemiTransparentPixelsSurviveWithinPremultiplyRounding) {
  Image img(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      uint8_t* p = img.At(x, y);
      p[0] = 250, p[1] = 128, p[2] = 3;
      // Alpha runs from 64 to 244, so no row is fully clear or opaque. At 64 half a stored level
      // is about 2, inside the tolerance of 3.
      p[3] = static_cast<uint8_t>(64 + y * 12);
    }
  }
  std::string path = TempPath("alpha.png");
  ASSERT_TRUE(WriteBytes(path, EncodePng(img, 6)));
  Image back;
  ASSERT_TRUE(LoadPng(path, back));
  for (size_t i = 0; i < img.rgba.size(); ++i) {
    if (i % 4 == 3)
      EXPECT_EQ(back.rgba[i], img.rgba[i]);
    else
      EXPECT_NEAR(back.rgba[i], img.rgba[i], 3);
  }
}

TEST(EncodePng, OpaquePicturesDropAlphaAndStillRoundTrip) {
  struct Case {
    bool opaque;
    uint8_t colourType;
  };
  for (Case c : {Case{true, 2}, Case{false, 6}}) {
    Image img(33, 17);
    Rng rng(11);
    for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(rng.Next());
    // A single clear pixel must be enough to keep the alpha channel; its colour is zeroed so the
    // exact comparison still holds.
    if (!c.opaque) img.At(5, 5)[3] = 0, img.At(5, 5)[0] = img.At(5, 5)[1] = img.At(5, 5)[2] = 0;
    std::vector<uint8_t> png = EncodePng(img, 9);
    // Byte 25 follows the 8-byte signature, 8 bytes of chunk length and type, 8 of width and
    // height, and the bit depth.
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], c.colourType);  // IHDR colour type
    std::string path = TempPath(c.opaque ? "rgb.png" : "rgba.png");
    ASSERT_TRUE(WriteBytes(path, png));
    Image back;
    ASSERT_TRUE(LoadPng(path, back));
    EXPECT_EQ(back.rgba, img.rgba);
  }
}

TEST(EncodePng, IndexedImagesRoundTripWithTheirAlpha) {
  // Palettes of several sizes, with alpha only in the first entries (a short tRNS chunk), in
  // every entry, or none at all.
  struct Case {
    int colours;
    int translucent;  // entries 0 .. translucent-1 carry alpha below 255
  };
  for (Case c : {Case{1, 1}, Case{2, 0}, Case{16, 3}, Case{256, 256}, Case{256, 40}}) {
    IndexedImage q;
    q.width = 29;
    q.height = 13;
    Rng rng(c.colours * 7 + c.translucent);
    for (int i = 0; i < c.colours; ++i) {
      // The ramp starts at 0 and stays below 255: three translucent entries get 0, 84 and 169.
      const uint8_t a = i < c.translucent ? static_cast<uint8_t>(i * 254 / std::max(c.translucent, 1)) : 255;
      for (int k = 0; k < 3; ++k) q.palette.push_back(a == 0 ? 0 : static_cast<uint8_t>(rng.Next()));
      q.palette.push_back(a);
    }
    for (int i = 0; i < q.width * q.height; ++i) q.index.push_back(static_cast<uint8_t>(rng.Next() % c.colours));
    std::vector<uint8_t> png = EncodePng(q, 9);
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], 3);
    std::string path = TempPath("indexed_" + std::to_string(c.colours) + ".png");
    ASSERT_TRUE(WriteBytes(path, png));
    Image back;
    ASSERT_TRUE(LoadPng(path, back)) << c.colours;
    // The expected pixels come from looking up each index in the palette, without the encoder.
    const Image want = Expand(q);
    for (size_t i = 0; i < want.rgba.size(); i += 4) {
      ASSERT_EQ(back.rgba[i + 3], want.rgba[i + 3]) << c.colours << " colours, pixel " << i / 4;
      // The reader stores premultiplied, so faint pixels lose colour precision.
      const int tol = want.rgba[i + 3] == 255 ? 0 : want.rgba[i + 3] >= 32 ? 4 : 255;
      // Below alpha 32 a tolerance of 255 accepts any colour, so only alpha is really tested
      // there.
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(back.rgba[i + k], want.rgba[i + k], tol) << c.colours << " colours";
    }
  }
  // A 2x2 image needs four indices; a mismatch is reported as an empty result.
  IndexedImage broken;
  broken.width = broken.height = 2;
  broken.palette = {1, 2, 3, 255};
  broken.index = {0, 0, 0};  // one pixel short
  EXPECT_TRUE(EncodePng(broken, 9).empty());
}

TEST(EncodePng, SameImageSameBytes) {
  Image img(50, 20);
  Rng rng(5);
  for (auto& v : img.rgba) v = static_cast<uint8_t>(rng.Next() % 7);
  EXPECT_EQ(EncodePng(img, 6), EncodePng(img, 6));
}

}  // namespace
}  // namespace aq
