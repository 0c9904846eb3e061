// Run-time textures: clear at birth, clamped and rounded bytes, row 0 at the bottom, exact PNG
// round trips, and web colour text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/colour_parse.h"
#include "platform/png.h"
#include "platform/random.h"
#include "platform/texture.h"

namespace aq::test {
namespace {

TEST(Texture, StartsClearAndStoresChannelsClampedAndRounded) {
  Texture t(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(t.GetPixel(x, y), Color::Clear());
  struct Case {
    float in;
    int byte;
  };
  // Scaling is by 255 and rounds to nearest: 0.5 gives 127.5 and is stored as 128, while 0.498
  // gives 126.99 and is stored as 127, where truncation would give 126.
  const Case cases[] = {{-0.5f, 0}, {0.0f, 0}, {0.2f, 51}, {0.5f, 128}, {0.498f, 127}, {1.0f, 255}, {3.0f, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    t.SetPixel(1, 1, {c.in, c.in, c.in, c.in});
    for (int ch = 0; ch < 4; ++ch) EXPECT_EQ(t.PixelBytes(1, 1)[ch], c.byte);
    // Reading returns the stored byte over 255, not the value written: 0.498 comes back as
    // 127/255, and 3.0 as 1.
    EXPECT_FLOAT_EQ(t.GetPixel(1, 1).r, c.byte / 255.0f);
  }
  // Outside the picture: reads are clear, writes go nowhere.
  t.SetPixel(3, 0, Color::White());
  t.SetPixel(-1, 0, Color::White());
  EXPECT_EQ(t.GetPixel(3, 0), Color::Clear());
  // A negative width becomes zero instead of wrapping to a huge size.
  EXPECT_EQ(Texture(-4, 3).Width(), 0);
}

TEST(Texture, SpritesCountRowsFromTheBottomAtAHundredPixelsAUnit) {
  auto t = std::make_shared<Texture>(40, 30);
  t->name = "texture_test_rows";
  // The rectangle is x, y, width, height with y measured up from the bottom edge. In a picture 30
  // high, y 0 and height 10 give sheet row 30 - 0 - 10 = 20; the cut at y 20 below gives row 0.
  const Sprite* bottom = CutSprite(t, {0, 0, 20, 10});
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->y, 20);  // sheets count rows from the top
  EXPECT_EQ(bottom->h, 10);
  EXPECT_EQ(bottom->pivot.x, 0.5f);
  EXPECT_EQ(bottom->pivot.y, 0.5f);
  // 20 pixels at a hundred to the unit make 0.2 units.
  EXPECT_FLOAT_EQ(bottom->WorldSize().x, 0.2f);
  const Sprite* top = CutSprite(t, {20, 20, 20, 10});
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->y, 0);
  EXPECT_EQ(top->x, 20);
  EXPECT_EQ(top->sheet, bottom->sheet);  // one sheet however many cuts
  EXPECT_EQ(Assets::Sheets()[static_cast<size_t>(top->sheet)].texture, t);
  // Rectangles reaching outside give nothing.
  EXPECT_EQ(CutSprite(t, {30, 0, 20, 10}), nullptr);
  // A start one row below the picture is refused, not clipped to the part inside, and a null
  // texture gives null too.
  EXPECT_EQ(CutSprite(t, {0, -1, 5, 5}), nullptr);
  EXPECT_EQ(CutSprite(nullptr, {0, 0, 1, 1}), nullptr);
}

TEST(Png, RoundTripsEveryByteThroughAFile) {
  Rng rng(99);
  Texture t(37, 23);  // odd sizes: no row padding hides a slip
  for (int y = 0; y < t.Height(); ++y)
    for (int x = 0; x < t.Width(); ++x)
      for (int c = 0; c < 4; ++c) t.PixelBytes(x, y)[c] = static_cast<uint8_t>(rng.Range(0, 256));
  // Straight alpha: colour under a clear or faint pixel survives.
  t.PixelBytes(0, 0)[0] = 200, t.PixelBytes(0, 0)[3] = 0;
  // Multiplying by alpha on the way out would lose these colours: 200 at alpha 0 becomes 0, and 77
  // at alpha 1 of 255 rounds to 0.
  t.PixelBytes(1, 0)[1] = 77, t.PixelBytes(1, 0)[3] = 1;
  const auto dir = std::filesystem::temp_directory_path() / "aq_png_test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "round.png").string();
  ASSERT_TRUE(SavePng(path, t));
  // A finished save must leave no temporary file beside the picture.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  Texture back;
  ASSERT_TRUE(LoadPng(path, back));
  EXPECT_TRUE(back.SamePixels(t));
  EXPECT_EQ(back.PixelBytes(0, 0)[0], 200);

  // Truncated or foreign data fails and leaves the texture as it was.
  std::vector<uint8_t> bytes = EncodePng(t);
  // The encoded data has to be long enough for its first half to be a real partial file, not just
  // a few stray bytes.
  ASSERT_GT(bytes.size(), 100u);
  Texture keep(2, 2);
  keep.SetPixel(0, 0, Color::White());
  const std::vector<std::vector<uint8_t>> bad = {
      {}, {1, 2, 3}, std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2)};
  for (const auto& b : bad) {
    EXPECT_FALSE(DecodePng(b, keep));
    EXPECT_EQ(keep.Width(), 2);
    EXPECT_EQ(keep.GetPixel(0, 0), Color::White());
  }
  EXPECT_FALSE(LoadPng((dir / "missing.png").string(), keep));
  // Saving does not create missing folders; it reports failure.
  EXPECT_FALSE(SavePng((dir / "no_such_folder" / "x.png").string(), t));
  std::filesystem::remove_all(dir);
}

TEST(ColourText, ReadsHashAndThreeFourSixOrEightHexDigits) {
  struct Case {
    const char* text;
    bool ok;
    Color want;
  };
  // In the short forms each digit is doubled, so the 8 in #0F08 means 0x88, and a missing alpha
  // means 1. Five or seven digits, a missing hash and surrounding spaces are refused. "#-12" has a
  // valid length, so it must fail on the minus sign, which a general number parser might accept.
  const Case cases[] = {
      {"#FFF", true, {1, 1, 1, 1}},
      {"#f00", true, {1, 0, 0, 1}},
      {"#0F08", true, {0, 1, 0, 0x88 / 255.0f}},
      {"#FF8000", true, {1, 0x80 / 255.0f, 0, 1}},
      {"#11223344", true, {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f}},
      {"#aBcDeF", true, {0xab / 255.0f, 0xcd / 255.0f, 0xef / 255.0f, 1}},
      {"", false, {}},
      {"#", false, {}},
      {"FFFFFF", false, {}},
      {"#FFFFF", false, {}},
      {"#FFFFFFF", false, {}},
      {"#GGGGGG", false, {}},
      {" #FFF", false, {}},
      {"#FFF ", false, {}},
      {"red", false, {}},
      {"#-12", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The starting value matches none of the expected colours, so a refused text that still wrote
    // to the output would be noticed.
    Color out{0.25f, 0.25f, 0.25f, 0.25f};
    EXPECT_EQ(ParseHtmlColor(c.text, out), c.ok);
    const Color want = c.ok ? c.want : Color{0.25f, 0.25f, 0.25f, 0.25f};
    EXPECT_FLOAT_EQ(out.r, want.r);
    EXPECT_FLOAT_EQ(out.g, want.g);
    EXPECT_FLOAT_EQ(out.b, want.b);
    EXPECT_FLOAT_EQ(out.a, want.a);
  }
}

}  // namespace
}  // namespace aq::test
