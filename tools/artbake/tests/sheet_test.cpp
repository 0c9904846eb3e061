// Packing and writing one sheet: layout rules, the atlas text and clean padding.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "atlas_check.h"
#include "paint.h"
#include "sheet.h"

namespace aq {
namespace {

std::string TempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / "artbake_tests" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Paints the whole surface and more, so any clip failure would show in the padding.
void Flood(cairo_t* cr) {
  cairo_reset_clip(cr);  // a frame cannot escape its cell even if it drops the clip
  cairo_set_source_rgba(cr, 0.9, 0.3, 0.1, 1);
  cairo_rectangle(cr, -50, -50, 1000, 1000);
  cairo_fill(cr);
}

TEST(Sheet, PacksFramesWithoutOverlapAndWithCleanPadding) {
  Sheet s("packtest", 128);
  int n = 0;
  for (int w : {10, 30, 60, 124, 7, 1}) {
    for (int h : {1, 9, 40}) s.Add({std::string("f") += std::to_string(n++), w, h, 0.5, 0.5, 200, Flood});
  }
  std::string dir = TempDir("pack");
  BakeStats st = s.Bake(dir);
  ASSERT_TRUE(st.ok) << st.error;
  EXPECT_LE(st.width, 128);
  EXPECT_EQ(st.frames, n);
  int sheets = 0, sprites = 0;
  auto bad = CheckDirectory(dir, &sheets, &sprites);
  EXPECT_TRUE(bad.empty()) << bad[0];
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(sprites, n);
  // Every frame's interior is fully painted, so no frame was cut short.
  Atlas a;
  std::string err;
  ASSERT_TRUE(ParseAtlas(Slurp(dir + "/packtest.atlas"), a, err)) << err;
  Image img;
  ASSERT_TRUE(LoadPng(dir + "/packtest.png", img));
  for (const auto& sp : a.sprites)
    for (int y = sp.y; y < sp.y + sp.h; ++y)
      for (int x = sp.x; x < sp.x + sp.w; ++x) ASSERT_EQ(img.At(x, y)[3], 255) << sp.name;
}

TEST(Sheet, WritesPivotsBordersAndClipsAsGiven) {
  Sheet s("fmt", 256);
  s.Add({"btn", 40, 20, 0.5, 0.5, 100, Flood});
  s.Add({"odd", 8, 8, 0.125, 1, 200, Flood});
  s.AddAnim("spin", 3, 12, 12, 200, 12.5, false, [](cairo_t* cr, int i, int n) { Flood(cr); });
  s.AddBorder("btn", 5, 6, 7, 8);
  std::string dir = TempDir("fmt");
  ASSERT_TRUE(s.Bake(dir).ok);
  std::string text = Slurp(dir + "/fmt.atlas");
  EXPECT_EQ(text.rfind("image fmt.png ", 0), 0u);
  EXPECT_NE(text.find(" 40 20 0.5 0.5 100\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 8 8 0.125 1 200\n"), std::string::npos) << text;
  EXPECT_NE(text.find("border btn 5 6 7 8\n"), std::string::npos) << text;
  EXPECT_NE(text.find("clip spin 12.5 0 spin_0 spin_1 spin_2\n"), std::string::npos) << text;
  EXPECT_TRUE(CheckDirectory(dir).empty());
}

TEST(Sheet, RejectsBadFramesAndBorders) {
  Sheet s("bad", 64);
  s.Add({"a", 4, 4, 0.5, 0.5, 200, Flood});
  EXPECT_THROW(s.Add({"a", 4, 4, 0.5, 0.5, 200, Flood}), std::runtime_error);
  EXPECT_THROW(s.Add({"wide", 61, 4, 0.5, 0.5, 200, Flood}), std::runtime_error);
  EXPECT_THROW(s.Add({"flat", 4, 0, 0.5, 0.5, 200, Flood}), std::runtime_error);
  s.Add({"fits", 60, 4, 0.5, 0.5, 200, Flood});
  s.AddBorder("nobody", 1, 1, 1, 1);
  BakeStats st = s.Bake(TempDir("bad"));
  EXPECT_FALSE(st.ok);
  EXPECT_NE(st.error.find("nobody"), std::string::npos);
}

// A filled rectangle in design px, for frames whose content sits at a known place.
DrawFn Box(double x, double y, double w, double h) {
  return [=](cairo_t* cr) {
    cairo_set_source_rgba(cr, 0.2, 0.6, 0.9, 1);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
  };
}

Atlas Read(const std::string& dir, const std::string& name) {
  Atlas a;
  std::string err;
  EXPECT_TRUE(ParseAtlas(Slurp(dir + "/" + name + ".atlas"), a, err)) << err;
  return a;
}

const AtlasSprite& Find(const Atlas& a, const std::string& name) {
  for (const auto& s : a.sprites)
    if (s.name == name) return s;
  static AtlasSprite none;
  ADD_FAILURE() << "no sprite " << name;
  return none;
}

TEST(Sheet, IdenticalFramesShareOneRectangle) {
  Sheet s("share", 256);
  s.Add({"a", 20, 20, 0.5, 0.5, 200, Box(2, 2, 10, 10)});
  s.Add({"b", 20, 20, 0.5, 0.5, 200, Box(2, 2, 10, 10)});
  s.Add({"moved", 20, 20, 0.5, 0.5, 200, Box(3, 2, 10, 10)});
  s.Add({"bigger", 21, 20, 0.5, 0.5, 200, Box(2, 2, 10, 10)});  // same drawing, other size
  std::string dir = TempDir("share");
  BakeStats st = s.Bake(dir);
  ASSERT_TRUE(st.ok) << st.error;
  EXPECT_EQ(st.frames, 4);
  EXPECT_EQ(st.storedFrames, 3);
  Atlas at = Read(dir, "share");
  const AtlasSprite &a = Find(at, "a"), &b = Find(at, "b"), &m = Find(at, "moved"), &g = Find(at, "bigger");
  EXPECT_TRUE(a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h);
  EXPECT_FALSE(m.x == a.x && m.y == a.y);
  EXPECT_FALSE(g.x == a.x && g.y == a.y);
  EXPECT_TRUE(CheckDirectory(dir).empty());
}

TEST(Sheet, TrimmedClipsKeepTheirDrawingWhereItWas) {
  // Three frames of a clip move a box right; their crop is the union, and the pivot moves so
  // the box keeps its offset from it. A frame outside any clip keeps its size.
  Sheet s("trim", 512);
  s.SetTrimClips(true);
  s.AddAnim("walk", 3, 100, 80, 200, 10, true, [](cairo_t* cr, int i, int) { Box(20 + 10 * i, 30, 10, 10)(cr); });
  s.Add({"still", 100, 80, 0.5, 0.5, 200, Box(20, 30, 10, 10)});
  std::string dir = TempDir("trim");
  ASSERT_TRUE(s.Bake(dir).ok);
  Atlas at = Read(dir, "trim");
  for (const char* n : {"walk_0", "walk_1", "walk_2"}) {
    const AtlasSprite& f = Find(at, n);
    EXPECT_EQ(f.w, 30) << n;
    EXPECT_EQ(f.h, 10) << n;
    // The old pivot sat 50 px right of the left edge and 40 px up from the bottom; the box's
    // left edge was 30 px left of it and its bottom on its level.
    EXPECT_NEAR(f.pivotX * f.w, 30, 0.01) << n;
    EXPECT_NEAR(f.pivotY * f.h, 0, 0.01) << n;
  }
  const AtlasSprite& still = Find(at, "still");
  EXPECT_EQ(still.w, 100);
  EXPECT_EQ(still.h, 80);
  EXPECT_DOUBLE_EQ(still.pivotX, 0.5);
  EXPECT_TRUE(CheckDirectory(dir).empty());
}

TEST(Sheet, BakePpuScalesThePixelsButNotTheWorldSize) {
  Sheet s("dense", 256);
  s.SetTrueColour(1);
  FrameDef f{"half", 100, 60, 0.5, 0.5, 200, Box(0, 0, 50, 60)};
  f.bakePpu = 100;
  s.Add(f);
  std::string dir = TempDir("dense");
  ASSERT_TRUE(s.Bake(dir).ok);
  const AtlasSprite sp = Find(Read(dir, "dense"), "half");
  EXPECT_EQ(sp.w, 50);
  EXPECT_EQ(sp.h, 30);
  EXPECT_EQ(sp.pixelsPerUnit, 100);
  EXPECT_DOUBLE_EQ(static_cast<double>(sp.w) / sp.pixelsPerUnit, 100.0 / 200);
  Image img;
  ASSERT_TRUE(LoadPng(dir + "/dense.png", img));
  EXPECT_EQ(img.At(sp.x + 12, sp.y + 15)[3], 255);  // the box drew over the left half only
  EXPECT_EQ(img.At(sp.x + 37, sp.y + 15)[3], 0);
}

TEST(Sheet, WritesAPaletteUnlessToldTrueColour) {
  struct Case {
    bool palette;
    uint8_t colourType;
  };
  for (Case c : {Case{true, 3}, Case{false, 6}}) {
    Sheet s("kind", 128);
    if (!c.palette) s.SetTrueColour(1);
    s.Add({"dot", 30, 30, 0.5, 0.5, 200, [](cairo_t* cr) {
      DrawShaded(cr, [](cairo_t* k) { EllipsePath(k, 15, 15, 12, 12); }, Hex(0x40c0ff));
    }});
    std::string dir = TempDir(c.palette ? "palette" : "truecolour");
    BakeStats st = s.Bake(dir);
    ASSERT_TRUE(st.ok);
    EXPECT_EQ(st.colours > 0, c.palette);
    std::string png = Slurp(dir + "/kind.png");
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(static_cast<uint8_t>(png[25]), c.colourType);
    EXPECT_TRUE(CheckDirectory(dir).empty());
  }
}

TEST(Sheet, UnwritableDirectoryIsReported) {
  Sheet s("nowhere", 64);
  s.Add({"a", 4, 4, 0.5, 0.5, 200, Flood});
  BakeStats st = s.Bake("/nonexistent-dir-for-artbake/x");
  EXPECT_FALSE(st.ok);
  EXPECT_FALSE(st.error.empty());
}

}  // namespace
}  // namespace aq
