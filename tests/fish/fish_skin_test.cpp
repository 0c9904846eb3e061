// Fish skins: which skin frame replaces which stock frame, how a sheet is built from its layers,
// the file names the skin tool writes under, and skinned fish in a tank.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "fish/colored_fish_sprite_manager.h"
#include "fish/colored_fish_sprite_manager_skins.h"
#include "fish/combined_texture.h"
#include "fish/fish_test.h"
#include "fish/oscar.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "platform/png.h"

namespace aq::test {
namespace {

std::vector<std::string> g_log;
bool Capture(LogLevel, std::string_view line, void*) {
  g_log.emplace_back(line);
  return true;
}

// A sheet whose cell k is filled with the byte k + 1, so a sprite tells which cell it shows.
std::shared_ptr<Texture> NumberedSheet(const std::string& name, int rows, int columns, int cell = 4) {
  auto t = std::make_shared<Texture>(columns * cell, rows * cell);
  t->name = name;
  int k = 0;
  for (int row = rows - 1; row >= 0; --row)
    for (int column = 0; column < columns; ++column, ++k)
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) t->PixelBytes(column * cell + x, row * cell + y)[0] = static_cast<uint8_t>(k + 1);
  return t;
}

// Which cell a sprite shows: the marker byte at its top-left pixel in its sheet.
int CellOf(const Sprite* s) {
  const auto& t = Assets::Sheets()[static_cast<size_t>(s->sheet)].texture;
  return t->PixelBytes(s->x, t->Height() - 1 - s->y)[0] - 1;
}

class FishSkins : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    g_log.clear();
    SetLogSink(Capture, nullptr);
  }
  void TearDown() override {
    SetLogSink(nullptr, nullptr);
    SceneTest::TearDown();
  }
  // A fish with a sprite renderer and a skin whose prepared sheets are numbered cells.
  template <class M>
  M& Fish(int skinNr, int skins, int rows, int columns) {
    SceneObject& o = CreateObject("Skinned (Clone)");
    renderer = o.AddComponent<SpriteRenderer>();
    auto* m = o.AddComponent<M>();
    m->skinNr = skinNr;
    m->rows = rows;
    m->columns = columns;
    m->skinsSwim.resize(static_cast<size_t>(skins));
    m->skinsEat.resize(static_cast<size_t>(skins));
    m->skinsTurn.resize(static_cast<size_t>(skins));
    m->runtimeCombinedTexture_Swim = NumberedSheet("skintest_swim", rows, columns);
    m->runtimeCombinedTexture_Eat = NumberedSheet("skintest_eat", rows, columns);
    m->runtimeCombinedTexture_Turn = NumberedSheet("skintest_turn", rows, columns);
    return *m;
  }
  const Sprite* Stock(const std::string& name) {
    if (const Sprite* s = Assets::GetSprite(name)) return s;
    Sprite s;
    s.name = name;
    s.sheet = 0;
    s.w = s.h = 4;
    return Assets::AddSprite(s);
  }
  SpriteRenderer* renderer = nullptr;
};

TEST_F(FishSkins, TheSwapPicksTheSkinFrameOfTheStockFrame) {
  struct Case {
    const char* name;
    bool carnivore;
    int skinNr;
    const char* stock;
    int cell;  // -1: the stock frame stays
  };
  const Case cases[] = {
      {"guppy eat frame 12: second row, third column", false, 0, "smalleat_12", 12},
      {"guppy swim frame 0: top-left", false, 0, "smallswim_0", 0},
      {"guppy turn frame 29: the last cell", false, 0, "smallturn_29", 29},
      {"past the sheet keeps the stock frame", false, 0, "smallswim_30", -1},
      {"skin -1 shows the stock art", false, -1, "smallswim_3", -1},
      {"a skin number past the arrays", false, 2, "smallswim_3", -1},
      {"a number that does not parse", false, 0, "smallswim_3b", -1},
      {"no number at all", false, 0, "smallswim_", -1},
      {"another animation's frame", false, 0, "mediumswim_3", -1},
      {"carnivore swim frame 43 shows skin frame 3", true, 1, "smallswim_43", 3},
      {"carnivore eat frame 49: its last", true, 1, "smalleat_49", 9},
      {"carnivore frame 39 lies before its skin", true, 1, "smallturn_39", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().Clear();
    ColoredFishSpriteManager_& m = c.carnivore ? Fish<ColoredFishSpriteManager_Oscar>(c.skinNr, 2, 1, 10)
                                               : Fish<ColoredFishSpriteManager_>(c.skinNr, 2, 3, 10);
    StepFrames(1);  // the creation hook cuts the sheets
    const Sprite* stock = Stock(c.stock);
    renderer->sprite = stock;
    m.SkinChoice();
    if (c.cell < 0) {
      EXPECT_EQ(renderer->sprite, stock);
    } else {
      ASSERT_NE(renderer->sprite, stock);
      EXPECT_EQ(CellOf(renderer->sprite), c.cell);
      EXPECT_EQ(renderer->sprite->pixelsPerUnit, 100.0f);
      EXPECT_EQ(renderer->sprite->pivot.x, 0.5f);
      EXPECT_EQ(renderer->sprite->pivot.y, 0.5f);
    }
  }
}

TEST_F(FishSkins, GridsThatCannotBeCutGiveNoSprites) {
  auto& m = Fish<ColoredFishSpriteManager_>(0, 1, 3, 10);
  const auto sheet = NumberedSheet("skintest_grid", 3, 10);
  EXPECT_EQ(m.GenerateSprites(sheet).size(), 30u);
  for (auto [rows, columns] : {std::pair{0, 10}, {3, 0}, {-1, 10}, {3, 41}}) {
    m.rows = rows;
    m.columns = columns;
    EXPECT_TRUE(m.GenerateSprites(sheet).empty()) << rows << " x " << columns;
  }
  EXPECT_TRUE(m.GenerateSprites(nullptr).empty());
}

TEST_F(FishSkins, LayersAreFreedOfBlackTintedAndSummed) {
  auto layer = [](Color c) {
    auto t = std::make_shared<Texture>(2, 1);
    t->SetPixel(0, 0, c);
    t->SetPixel(1, 0, {0, 0, 0, 1});  // pure black: background
    return t;
  };
  auto& m = Fish<ColoredFishSpriteManager_>(0, 1, 1, 1);
  // (0, 0, 1/255) is not black and keeps its alpha.
  Texture faint = ColoredFishSpriteManager_::RemoveBlackBackground(*layer({0, 0, 1 / 255.0f, 0.5f}));
  EXPECT_EQ(faint.PixelBytes(0, 0)[3], 128);
  EXPECT_EQ(faint.PixelBytes(1, 0)[3], 0);

  const auto sheet = m.GenerateCombinedTexture(
      {layer({0.5f, 0.5f, 0.5f, 0.6f}), layer({1, 1, 1, 0.6f}), layer({0.2f, 0.2f, 0.2f, 1})},
      {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 0.5f}});
  ASSERT_NE(sheet, nullptr);
  const uint8_t* p = sheet->PixelBytes(0, 0);
  EXPECT_EQ(p[0], 128 + 51);  // red from body and fins
  EXPECT_EQ(p[1], 255);       // 255 (eyes) + 51 (fins) saturates
  EXPECT_EQ(p[2], 51);
  EXPECT_EQ(p[3], 255);       // 0.6 + 0.6 + 0.5 clamps
  EXPECT_EQ(sheet->PixelBytes(1, 0)[3], 0);  // all three backgrounds gone

  // Layers of another size build nothing and say so.
  g_log.clear();
  auto wide = std::make_shared<Texture>(3, 1);
  EXPECT_EQ(m.GenerateCombinedTexture({layer({1, 1, 1, 1}), wide, layer({1, 1, 1, 1})}, {}), nullptr);
  EXPECT_FALSE(g_log.empty());
}

TEST_F(FishSkins, ABadColourLogsAndLeavesTheLayerWhite) {
  for (const char* bad : {"FFFFFF", "#12345", "blue", ""}) {
    SCOPED_TRACE(bad);
    g_log.clear();
    auto& m = Fish<ColoredFishSpriteManager_>(0, 1, 1, 1);
    m.gameObject().name = "Koi";
    auto grey = std::make_shared<Texture>(1, 1);
    grey->SetPixel(0, 0, {0.4f, 0.4f, 0.4f, 1});
    m.bodyTexture_Swim = m.bodyTexture_Eat = m.bodyTexture_Turn = grey;
    m.eyesTexture_Swim = m.eyesTexture_Eat = m.eyesTexture_Turn = std::make_shared<Texture>(1, 1);
    m.finsTexture_Swim = m.finsTexture_Eat = m.finsTexture_Turn = std::make_shared<Texture>(1, 1);
    m.bodyColorHex = bad;
    m.GenerateSkins();
    ASSERT_GE(g_log.size(), 2u);
    EXPECT_EQ(g_log[0], std::string("Invalid hex color code: ") + bad);
    EXPECT_EQ(g_log[1], "Koi");
    ASSERT_NE(m.runtimeCombinedTexture_Swim, nullptr);
    EXPECT_EQ(m.runtimeCombinedTexture_Swim->GetPixel(0, 0), grey->GetPixel(0, 0));  // untinted
    EXPECT_EQ(m.skinsSwim[0].sprites.size(), 1u);  // and cut into the fish's skin
  }
}

TEST(SkinFiles, NamesKeepOnlySafeCharacters) {
  struct Case {
    const char* name;
    const char* base;
  };
  const Case cases[] = {
      {"Guppy Blue(Clone)", "Guppy Blue"},
      {"  Oscar (Clone)  ", "Oscar"},
      {"../../etc/x", ".._.._etc_x"},
      {"", "fish"},
      {"   ", "fish"},
      {"(Clone)", "fish"},
      {"a\\b:c*d", "a_b_c_d"},
      {"fish\tname", "fish_name"},
      {"\xe9\xad\x9a koi", "_ koi"},  // one "_" for a whole character
      {"ok.name-1_2", "ok.name-1_2"},
  };
  for (const Case& c : cases) EXPECT_EQ(ColoredFishSpriteManager_::FileBase(c.name), c.base) << c.name;
}

// The combiner of the virtual tank: near-black goes, parts sit at the output's top edge.
TEST(CombinedTexture, TakesOutNearBlackAndAlignsAtTheTop) {
  Texture body(2, 1), eyes(2, 1), fins(2, 1);
  body.SetPixel(0, 0, {0.05f, 0.05f, 0.05f, 1});
  body.SetPixel(1, 0, {0.05f, 0.2f, 0.05f, 1});
  Texture a = CombinedTexture_CS::RemoveBlackBackground(body);
  EXPECT_EQ(a.PixelBytes(0, 0)[3], 0);
  EXPECT_EQ(a.PixelBytes(1, 0)[3], 255);
  Texture output(3, 3);
  const Texture out = CombinedTexture_CS::CombineTextures(a, eyes, fins, output);
  EXPECT_EQ(out.Height(), 3);
  EXPECT_EQ(out.PixelBytes(1, 2)[1], 51);  // the top row holds the picture
  EXPECT_EQ(out.GetPixel(1, 0), Color::Clear());  // rows below stay as a new texture starts
  EXPECT_EQ(out.GetPixel(2, 2), Color::Clear());  // beyond the parts' width
}

class SkinnedTank : public FishTest {};

// The template skins: each guppy colouring and the carnivore show their own skin frames, built
// once and shared by every fish in the same skin.
TEST_F(SkinnedTank, SkinnedTemplatesShowTheirOwnColouring) {
  if (!Assets::GetSprite("smallswim_0")) GTEST_SKIP() << "no baked art";
  std::vector<const Texture*> sheets;
  for (int nr = 0; nr < fish_skins::Count("guppy"); ++nr) {
    SceneObject* o = Spawn(fish_skins::TemplateName("guppy", nr), {nr * 1.0f, 0});
    ASSERT_NE(o, nullptr);
    auto* m = o->GetComponent<ColoredFishSpriteManager_>();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->runtimeCombinedTexture_Swim, nullptr) << "layers missing under " << Assets::Dir();
    sheets.push_back(m->runtimeCombinedTexture_Swim.get());
  }
  SceneObject* twin = Spawn(fish_skins::TemplateName("guppy", 1), {0, 1});
  SceneObject* oscar = Spawn(fish_skins::TemplateName("oscar", 0), {0, -1});
  ASSERT_NE(oscar, nullptr);
  StepSeconds(0.5);
  EXPECT_NE(sheets[0], sheets[1]);
  EXPECT_NE(sheets[1], sheets[2]);
  EXPECT_EQ(twin->GetComponent<ColoredFishSpriteManager_>()->runtimeCombinedTexture_Swim.get(), sheets[1]);
  for (SceneObject* o : FindAllWithTag("Fish")) {
    const Sprite* s = o->GetComponent<SpriteRenderer>()->sprite;
    ASSERT_NE(s, nullptr);
    const SpriteSheet& sheet = Assets::Sheets()[static_cast<size_t>(s->sheet)];
    EXPECT_NE(sheet.texture, nullptr) << o->name << " shows " << s->name;
    EXPECT_EQ(sheet.name.rfind("fish_", 0), 0u) << sheet.name;  // what the bot knows fish by
  }
  EXPECT_NE(oscar->GetComponent<Oscar_CS>(), nullptr);
  // Numbers a kind has no skin for add nothing.
  SceneObject& plain = CreateObject("plain");
  EXPECT_FALSE(fish_skins::GiveSkin(plain, "guppy", 3));
  EXPECT_FALSE(fish_skins::GiveSkin(plain, "guppy", -1));
  EXPECT_FALSE(fish_skins::GiveSkin(plain, "ultravore", 0));
  EXPECT_EQ(plain.GetComponent<ColoredFishSpriteManager_>(), nullptr);
}

}  // namespace
}  // namespace aq::test

#ifdef AQ_SKIN_TOOL
namespace aq::test {
namespace {

// The development tool writes the three sheets under the data folder, each through a temporary
// file, and says where; a folder it cannot write into is reported as a failure.
TEST_F(FishSkins, TheSkinToolWritesTheThreeSheets) {
  auto& m = Fish<ColoredFishSpriteManager_>(0, 1, 1, 1);
  m.gameObject().name = "../Koi(Clone)";
  auto grey = std::make_shared<Texture>(2, 2);
  grey->SetPixel(1, 1, {0.5f, 0.5f, 0.5f, 1});
  m.bodyTexture_Swim = m.bodyTexture_Eat = m.bodyTexture_Turn = grey;
  m.eyesTexture_Swim = m.eyesTexture_Eat = m.eyesTexture_Turn = std::make_shared<Texture>(2, 2);
  m.finsTexture_Swim = m.finsTexture_Eat = m.finsTexture_Turn = std::make_shared<Texture>(2, 2);
  m.bodyColorHex = "#FF0000";
  m.dataFolder = saveDir.string();
  g_log.clear();
  m.CombineTexturesDevOnly();
  for (const char* anim : {"Swim", "Eat", "Turn"}) {
    const std::string path = saveDir.string() + "/runtimeCombinedTextures/.._Koi_" + anim + "Texture.png";
    Texture back;
    ASSERT_TRUE(LoadPng(path, back)) << path;
    EXPECT_EQ(back.GetPixel(1, 1), (Color{128 / 255.0f, 0, 0, 1}));
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "Texture saved to: " + path), g_log.end());
  }
  // A data folder that is a file: nothing can be written under it.
  const std::string blocked = (saveDir / "blocked").string();
  std::ofstream(blocked) << "x";
  m.dataFolder = blocked;
  g_log.clear();
  EXPECT_FALSE(m.SaveTextureToFile(*grey, "x.png"));
  EXPECT_EQ(g_log.back(), "Failed to save texture: " + blocked + "/runtimeCombinedTextures/x.png");
}

}  // namespace
}  // namespace aq::test
#endif
