// The atlas checker is what the bake's own tests trust, so it is tested against hand-made atlases.

#include <gtest/gtest.h>

#include "atlas_check.h"

namespace aq {
namespace {

// One atlas text and its expected verdict; errorHas is looked up in the message only when ok is
// false, so accepted cases leave it empty.
struct ParseCase {
  const char* what;
  const char* text;
  bool ok;
  const char* errorHas;
};

TEST(AtlasParse, AcceptsGoodAndNamesTheBadLine) {
  const ParseCase cases[] = {
      {"minimal", "image a.png 8 8\n", true, ""},
      {"all kinds", "image a.png 64 32\nsprite s 2 2 10 10 0.5 0.25 200\nborder s 2 3 4 5\nclip c 12.5 1 s s\n", true, ""},
      {"blank lines and spaces", "\n  image a.png 8 8  \n\nsprite s 2 2 2 2 0 1 100\n", true, ""},
      {"no image", "sprite s 2 2 2 2 0.5 0.5 200\n", false, "line 1"},
      {"empty text", "", false, "no image"},
      {"second image", "image a.png 8 8\nimage b.png 8 8\n", false, "line 2"},
      {"zero size image", "image a.png 0 8\n", false, "line 1"},
      {"sprite missing field", "image a.png 8 8\nsprite s 2 2 2 2 0.5 0.5\n", false, "line 2"},
      {"sprite non-number", "image a.png 8 8\nsprite s 2 x 2 2 0.5 0.5 200\n", false, "line 2"},
      {"sprite trailing junk in number", "image a.png 8 8\nsprite s 2 2 2 2 0.5 0.5 200px\n", false, "line 2"},
      {"sprite zero width", "image a.png 8 8\nsprite s 2 2 0 2 0.5 0.5 200\n", false, "line 2"},
      {"clip without frames", "image a.png 8 8\nclip c 10 1\n", false, "line 2"},
      {"clip loop not 0 or 1", "image a.png 8 8\nclip c 10 2 f\n", false, "line 2"},
      {"clip zero fps", "image a.png 8 8\nclip c 0 1 f\n", false, "line 2"},
      {"border short", "image a.png 8 8\nborder s 1 2 3\n", false, "line 2"},
      {"unknown kind", "image a.png 8 8\nframe s 1\n", false, "line 2"},
  };
  for (const auto& c : cases) {
    Atlas a;
    std::string err;
    EXPECT_EQ(ParseAtlas(c.text, a, err), c.ok) << c.what << ": " << err;
    if (!c.ok) {
      EXPECT_NE(err.find(c.errorHas), std::string::npos) << c.what << ": " << err;
    }
  }
}

// Neighbouring fields get different values, such as 3 4 10 11 for the rectangle and 1 2 3 4 for
// the border, so two swapped fields would show. The border order is left, bottom, right, top. The
// clip lists f twice because a repeated frame must be kept.
TEST(AtlasParse, ReadsEveryField) {
  Atlas a;
  std::string err;
  ASSERT_TRUE(ParseAtlas("image s.png 64 32\nsprite f 3 4 10 11 0.25 0.75 200\nborder f 1 2 3 4\nclip c 24 0 f f\n", a, err));
  EXPECT_EQ(a.image, "s.png");
  EXPECT_EQ(a.width, 64);
  EXPECT_EQ(a.height, 32);
  ASSERT_EQ(a.sprites.size(), 1u);
  const AtlasSprite& s = a.sprites[0];
  EXPECT_EQ(s.name, "f");
  EXPECT_EQ(s.x, 3);
  EXPECT_EQ(s.y, 4);
  EXPECT_EQ(s.w, 10);
  EXPECT_EQ(s.h, 11);
  EXPECT_DOUBLE_EQ(s.pivotX, 0.25);
  EXPECT_DOUBLE_EQ(s.pivotY, 0.75);
  EXPECT_EQ(s.pixelsPerUnit, 200);
  ASSERT_EQ(a.borders.size(), 1u);
  EXPECT_EQ(a.borders[0].left, 1);
  EXPECT_EQ(a.borders[0].bottom, 2);
  EXPECT_EQ(a.borders[0].right, 3);
  EXPECT_EQ(a.borders[0].top, 4);
  ASSERT_EQ(a.clips.size(), 1u);
  EXPECT_DOUBLE_EQ(a.clips[0].fps, 24);
  EXPECT_FALSE(a.clips[0].loop);
  EXPECT_EQ(a.clips[0].frames, (std::vector<std::string>{"f", "f"}));
}

// Frame a covers pixels 2 to 11 on both axes, so b starts at 12 + gap and gap is the number of
// free pixels between them. A gap of -5 starts b at 7, which overlaps a by 5 pixels.
Atlas TwoSprites(int gap, bool vertical) {
  Atlas a;
  a.image = "t.png";
  a.width = 100;
  a.height = 100;
  a.sprites.push_back({"a", 2, 2, 10, 10, 0.5, 0.5, 200});
  if (vertical)
    a.sprites.push_back({"b", 2, 12 + gap, 10, 10, 0.5, 0.5, 200});
  else
    a.sprites.push_back({"b", 12 + gap, 2, 10, 10, 0.5, 0.5, 200});
  return a;
}

// With gap 4, a's padding takes pixels 12 and 13 and b's takes 14 and 15. With gap 3, b starts at
// 15 and its padding at 13, so both claim pixel 13 and the check must object. The vertical cases
// repeat this on the other axis.
TEST(AtlasCheck, FramesNeedFourPixelsBetweenThemForTwoEachOfPadding) {
  struct Case {
    int gap;
    bool vertical;
    bool ok;
  };
  const Case cases[] = {{4, false, true}, {3, false, false}, {0, false, false}, {-5, false, false},
                        {4, true, true},  {3, true, false},  {50, true, true}};
  for (const auto& c : cases) {
    auto bad = CheckAtlas(TwoSprites(c.gap, c.vertical));
    EXPECT_EQ(bad.empty(), c.ok) << "gap " << c.gap << (c.vertical ? " vertical" : " horizontal");
  }
}

// The third sprite is laid over a, which is 10 by 10 at (2, 2). Position and size must both match
// for it to pass; one pixel of difference in x, w or h makes it a partial overlap. Frame b starts
// at x 32, clear of the pair, so any problem comes from the shared rectangle.
TEST(AtlasCheck, IdenticalFramesMayShareARectangleButNotPartOfOne) {
  struct Case {
    int x, y, w, h;
    bool ok;
  };
  const Case cases[] = {{2, 2, 10, 10, true}, {2, 2, 10, 9, false}, {2, 2, 11, 10, false}, {3, 2, 10, 10, false}};
  for (const auto& c : cases) {
    Atlas a = TwoSprites(20, false);
    a.sprites.push_back({"shared", c.x, c.y, c.w, c.h, 0.5, 0.5, 200});
    EXPECT_EQ(CheckAtlas(a).empty(), c.ok) << c.x << "," << c.y << " " << c.w << "x" << c.h;
  }
}

TEST(AtlasCheck, OverlapFoundWhenSpritesAreFarApartInList) {
  Atlas a;
  a.image = "t.png";
  a.width = a.height = 400;
  // A step of 16 with frames 12 px wide leaves the minimum gap of 4, so the row raises no problem
  // itself.
  for (int i = 0; i < 20; ++i) a.sprites.push_back({std::string("s") += std::to_string(i), 2 + i * 16, 2, 12, 12, 0.5, 0.5, 200});
  a.sprites.push_back({"late", 300, 300, 20, 20, 0.5, 0.5, 200});
  a.sprites.push_back({"wide", 2, 200, 390, 10, 0.5, 0.5, 200});
  a.sprites.push_back({"hit", 380, 205, 10, 10, 0.5, 0.5, 200});  // overlaps "wide" only
  auto bad = CheckAtlas(a);
  // "wide" covers y 200 to 209 and "hit" starts at 205, so they share five rows. Exactly one
  // message is expected, which also shows that none of the other 21 sprites is reported by
  // mistake.
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_NE(bad[0].find("wide"), std::string::npos);
  EXPECT_NE(bad[0].find("hit"), std::string::npos);
}

// These texts all parse; what is wrong with them is left for CheckAtlas to find. A 10 px frame at
// 2 needs 2 + 10 + 2 = 14 px of image, so a width of 13 is one short. Borders of 4 and 5 leave one
// centre pixel of those 10, while 5 and 5 or 6 and 4 leave none.
TEST(AtlasCheck, BoundsClipsAndBorders) {
  struct Case {
    const char* what;
    const char* text;
    const char* problem;  // empty: no problems expected
  };
  const Case cases[] = {
      {"fits with padding", "image t.png 14 14\nsprite a 2 2 10 10 0.5 0.5 200\n", ""},
      {"padding leaves right", "image t.png 13 14\nsprite a 2 2 10 10 0.5 0.5 200\n", "leaves the image"},
      {"padding leaves top", "image t.png 14 14\nsprite a 2 1 10 10 0.5 0.5 200\n", "leaves the image"},
      {"clip names missing frame", "image t.png 14 14\nsprite a 2 2 10 10 0.5 0.5 200\nclip c 10 1 a b\n", "missing frame b"},
      {"duplicate clip", "image t.png 14 14\nsprite a 2 2 10 10 0.5 0.5 200\nclip c 10 1 a\nclip c 10 0 a\n", "duplicate clip"},
      {"duplicate sprite", "image t.png 40 14\nsprite a 2 2 10 10 0.5 0.5 200\nsprite a 20 2 10 10 0.5 0.5 200\n", "duplicate sprite"},
      {"border ok", "image t.png 14 14\nsprite a 2 2 10 10 0.5 0.5 100\nborder a 4 4 5 5\n", ""},
      {"border eats width", "image t.png 14 14\nsprite a 2 2 10 10 0.5 0.5 100\nborder a 5 1 5 1\n", "leaves no centre"},
      {"border eats height", "image t.png 14 14\nsprite a 2 2 10 10 0.5 0.5 100\nborder a 1 6 1 4\n", "leaves no centre"},
      {"negative border", "image t.png 14 14\nsprite a 2 2 10 10 0.5 0.5 100\nborder a -1 1 1 1\n", "leaves no centre"},
      {"border unknown sprite", "image t.png 14 14\nsprite a 2 2 10 10 0.5 0.5 100\nborder b 1 1 1 1\n", "missing sprite b"},
  };
  for (const auto& c : cases) {
    Atlas a;
    std::string err;
    ASSERT_TRUE(ParseAtlas(c.text, a, err)) << c.what << ": " << err;
    auto bad = CheckAtlas(a);
    if (c.problem[0] == 0) {
      EXPECT_TRUE(bad.empty()) << c.what << ": " << (bad.empty() ? "" : bad[0]);
    } else {
      // Each text carries a single fault, so a second message would mean that one fault is
      // reported twice or that a sound part is rejected.
      ASSERT_EQ(bad.size(), 1u) << c.what;
      EXPECT_NE(bad[0].find(c.problem), std::string::npos) << c.what << ": " << bad[0];
    }
  }
}

// Sheets a and b share no name, so together they pass. Sheet c repeats y from a, and that must
// give one problem for the pair, not one for each sheet.
TEST(AtlasCheck, NamesMustBeUniqueAcrossSheets) {
  Atlas a, b, c;
  std::string err;
  ASSERT_TRUE(ParseAtlas("image a.png 40 40\nsprite x 2 2 4 4 0.5 0.5 200\nsprite y 10 2 4 4 0.5 0.5 200\n", a, err));
  ASSERT_TRUE(ParseAtlas("image b.png 40 40\nsprite z 2 2 4 4 0.5 0.5 200\n", b, err));
  ASSERT_TRUE(ParseAtlas("image c.png 40 40\nsprite y 2 2 4 4 0.5 0.5 200\n", c, err));
  EXPECT_TRUE(CheckUniqueNames({a, b}).empty());
  auto bad = CheckUniqueNames({a, b, c});
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_NE(bad[0].find("frame y"), std::string::npos);
}

TEST(AtlasCheck, PaddingMustBeFullyTransparent) {
  Atlas a;
  std::string err;
  ASSERT_TRUE(ParseAtlas("image t.png 12 12\nsprite s 2 2 8 8 0.5 0.5 200\n", a, err));
  // The opaque block covers exactly the sprite's cell, pixels 2 to 9 on both axes, and leaves the
  // two-pixel ring around it at alpha 0. Index 3 of a pixel is its alpha.
  Image img(12, 12);
  for (int y = 2; y < 10; ++y)
    for (int x = 2; x < 10; ++x) img.At(x, y)[3] = 255;
  EXPECT_TRUE(CheckPixels(a, img).empty());
  // Colour without alpha in the padding is fine (that is the edge bleed); alpha is not.
  img.At(0, 5)[0] = 200;
  EXPECT_TRUE(CheckPixels(a, img).empty());
  // Pixel (10, 11) lies in the ring, just past the cell's last column, and the lowest non-zero
  // alpha is enough to fail.
  img.At(10, 11)[3] = 1;
  EXPECT_EQ(CheckPixels(a, img).size(), 1u);
  EXPECT_EQ(CheckPixels(a, Image(12, 13)).size(), 1u);  // size differs from the atlas
}

}  // namespace
}  // namespace aq
