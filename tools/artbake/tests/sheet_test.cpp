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

TEST(Sheet, UnwritableDirectoryIsReported) {
  Sheet s("nowhere", 64);
  s.Add({"a", 4, 4, 0.5, 0.5, 200, Flood});
  BakeStats st = s.Bake("/nonexistent-dir-for-artbake/x");
  EXPECT_FALSE(st.ok);
  EXPECT_FALSE(st.error.empty());
}

}  // namespace
}  // namespace aq
