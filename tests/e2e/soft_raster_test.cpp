// Our software painter against SDL's own copies: the same frames of real scenes (a busy tank with
// turned, mirrored, tinted and fading sprites, the shop bar's sliced art, the menu, texts) come
// out the same, up to where nearest sampling rounds an edge pixel the other way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "aqsim/bot.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_shot.h"
#include "support/scene_test.h"

namespace aq::test {
namespace {

struct Difference {
  double share = 0;    // of the pixels that show something, those off by more than the tolerance
  double meanAbs = 0;  // mean of the largest channel difference over those pixels, 0-255
};

int Worst(uint32_t p, uint32_t q) {
  int worst = 0;
  for (int shift : {24, 16, 8})
    worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255)));
  return worst;
}

// Compares two frames over the pixels where either differs from `blank` (everything, without one).
// With a reach, a pixel matches when one within that many pixels of it in the other frame does:
// turned pictures are sampled at slightly different phases by the two painters.
Difference Compare(const SoftwareTarget& a, const SoftwareTarget& b, int tolerance,
                   const SoftwareTarget* blank = nullptr, int reach = 0) {
  Difference d;
  long off = 0, sum = 0, ink = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const uint32_t p = a.Pixel(x, y), q = b.Pixel(x, y);
      if (blank && p == blank->Pixel(x, y) && q == blank->Pixel(x, y)) continue;
      ++ink;
      int best = Worst(p, q);
      for (int dy = -reach; dy <= reach && best > tolerance; ++dy)
        for (int dx = -reach; dx <= reach && best > tolerance; ++dx)
          best = std::min(best, Worst(p, b.Pixel(x + dx, y + dy)));
      sum += best;
      off += best > tolerance;
    }
  if (ink == 0) return d;
  d.share = static_cast<double>(off) / ink;
  d.meanAbs = static_cast<double>(sum) / ink;
  return d;
}

struct FrameCase {
  const char* name;
  const char* scene;
  double seconds;  // of bot play before the frame is taken
  int w, h;
};

class SoftRasterFrames : public SceneTest, public ::testing::WithParamInterface<FrameCase> {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    std::string error;
    ASSERT_TRUE(InitHeadlessSdl(error)) << error;
    if (!Assets::GetSprite("bg_world1")) Assets::Load();
  }
};

TEST_P(SoftRasterFrames, MatchSdlCopies) {
  const FrameCase& c = GetParam();
  ASSERT_TRUE(LoadScene(c.scene));
  // A played scene has the variety: fish of every size turning, coins, food, shots, popups.
  sim::Bot bot(sim::BotOptions{3, true});
  for (int i = 0; i < static_cast<int>(c.seconds * 60); ++i) {
    bot.Step(engine(), 1.0 / 60.0);
    engine().RunFrame(1.0 / 60.0);
  }
  SoftwareTarget ours(c.w, c.h), sdl(c.w, c.h);
  ASSERT_TRUE(ours.Ok() && sdl.Ok());
  sdl.Renderer().UseSoftRaster(nullptr);
  ours.Draw(engine());
  sdl.Draw(engine());
  ASSERT_NE(ours.Renderer().Raster(), nullptr);
  EXPECT_GT(ours.Renderer().Raster()->PixelsTouched(), static_cast<uint64_t>(c.w) * c.h) << "painted the frame";
  // SDL clips a scaled copy by rescaling its source rectangle, so over a backdrop larger than the
  // window its nearest pixel drifts by one here and there; ours maps from the unclipped quad.
  const Difference d = Compare(ours, sdl, 24);
  EXPECT_LT(d.share, 0.02) << "mean difference " << d.meanAbs;
  EXPECT_LT(d.meanAbs, 2.0);
  if (const char* dir = std::getenv("AQ_RASTER_SHOTS")) {
    std::string error;
    ours.SavePng(std::string(dir) + "/" + c.name + "_ours.png", error);
    sdl.SavePng(std::string(dir) + "/" + c.name + "_sdl.png", error);
  }
}

INSTANTIATE_TEST_SUITE_P(, SoftRasterFrames,
                         ::testing::Values(FrameCase{"MenuAtLaunch", "01_Main Menu", 0.2, 1280, 720},
                                           FrameCase{"TankWithLesson", "Adventure_Tank1_1", 2.5, 1280, 720},
                                           FrameCase{"PlayedTankOnAPhone", "Adventure_Tank1_3", 75.0, 2340, 1080},
                                           FrameCase{"PlayedTankOnATablet", "Adventure_Tank1_5", 120.0, 1024, 768},
                                           FrameCase{"PetSelection", "03_Pet Chosse", 1.0, 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

// A creature growing frame by frame is a new resampled picture every frame: the painter keeps
// what it holds within its budget, and a picture it dropped paints right when it is back.
TEST_F(SoftRasterFrames, AGrowingCreatureKeepsTheResampledPicturesWithinTheirBudget) {
  SceneObject& o = CreateObject("Fish");
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite("mediumswim_0");
  ASSERT_NE(r->sprite, nullptr);
  SoftwareTarget ours(640, 360), sdl(640, 360);
  sdl.Renderer().UseSoftRaster(nullptr);
  const SoftRaster* raster = ours.Renderer().Raster();
  ASSERT_NE(raster, nullptr);
  size_t most = 0;
  for (int i = 0; i <= 240; ++i) {
    o.transform.localScale = Vec2{1.0f, 1.0f} * (1.0f + i * 0.015f);
    ours.Draw(engine());
    most = std::max(most, raster->ScaledBytes());
  }
  EXPECT_LE(most, raster->ScaledBudget());
  EXPECT_GT(most, raster->ScaledBudget() / 2) << "the growth did fill the budget";
  o.transform.localScale = {1.0f, 1.0f};  // the first size: dropped long ago
  ours.Draw(engine());
  sdl.Draw(engine());
  EXPECT_LT(Compare(ours, sdl, 24, nullptr, 1).share, 0.02);
}

// One sprite at several turns, mirrored or not, plain or tinted and half faded, over a stretched
// 9-slice and under a line: each lands where SDL puts it.
TEST_F(SoftRasterFrames, TurnedMirroredTintedAndSlicedPiecesLandWhereSdlPutsThem) {
  for (float rotation : {0.0f, 30.0f, 90.0f, 180.0f, 270.0f, -45.0f})
    for (bool turned : {false, true})
      for (bool tinted : {false, true}) {
        SCOPED_TRACE("rotation " + std::to_string(rotation) + (turned ? " turned" : "") + (tinted ? " tinted" : ""));
        engine().Clear();
        SoftwareTarget blank(640, 360);
        blank.Draw(engine());
        SceneObject& o = CreateObject("Fish");
        o.transform.localPosition = {0.4f, -0.3f, 0.0f};
        o.transform.localRotation = rotation;
        o.transform.localTurned = turned;
        o.transform.localScale = {1.6f, 1.6f};
        auto* r = o.AddComponent<SpriteRenderer>();
        r->SetSprite("mediumswim_0");
        ASSERT_NE(r->sprite, nullptr);
        if (tinted) {
          r->color = {0.47f, 0.82f, 0.17f, 1.0f};
          r->materialColor = {1.0f, 1.0f, 1.0f, 0.5f};
        }
        SceneObject& bar = CreateObject("Bar");
        bar.transform.localPosition = {-1.0f, 1.0f, 0.0f};
        auto* b = bar.AddComponent<SpriteRenderer>();
        b->SetSprite("ui_money_counter");
        b->SetSortingLayer("Background");
        b->drawSize = {3.0f, 0.9f};
        auto* line = CreateObject("Line").AddComponent<LineRenderer>();
        line->SetPosition(0, {-3.0f, 1.5f});
        line->SetPosition(1, {2.0f, -1.0f});
        line->width = 0.08f;
        line->color = {1.0f, 0.2f, 0.2f, 0.7f};
        SoftwareTarget ours(640, 360), sdl(640, 360);
        sdl.Renderer().UseSoftRaster(nullptr);
        ours.Draw(engine());
        sdl.Draw(engine());
        // Turned pieces are sampled another way, and an upright quad keeps its rounded size where
        // SDL rounds each edge: either lands within a pixel.
        const Difference d = Compare(ours, sdl, 24, &blank, 1);
        EXPECT_LT(d.share, 0.02) << "mean difference " << d.meanAbs;
        EXPECT_GT(ours.Renderer().Raster()->PixelsTouched(), 20000u);
      }
}

}  // namespace
}  // namespace aq::test
