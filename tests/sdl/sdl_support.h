#pragma once
// Shared set-up for the SDL backend suites: SDL started headless, a sprite sheet of plain colours
// the tests draw, and pixel helpers on the software target.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets.h"
#include "platform/render.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_shot.h"
#include "support/scene_test.h"

namespace aq::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

inline Rgb RgbOf(uint32_t rgba) {
  return {static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xFF), static_cast<int>((rgba >> 8) & 0xFF)};
}
inline bool Near(Rgb a, Rgb b, int tol = 6) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
inline std::string Str(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

constexpr Rgb kGreen{0, 200, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kYellow{255, 255, 0};

// Starts SDL the way the backend does without a display; fails the test when it cannot.
inline void StartSdl() {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  ASSERT_TRUE(Fonts::Init(std::string(AQ_ASSET_DIR) + "/fonts")) << "fonts";
  ASSERT_TRUE(InitHeadlessSdl(error)) << error;
}

// A sheet drawn here (plain colours with gaps, so no filtering bleeds between sprites), loaded
// once per process through the engine's own atlas reader.
inline void LoadTestSheet() {
  static bool loaded = false;
  if (loaded) return;
  namespace fs = std::filesystem;
  static const fs::path dir = fs::temp_directory_path() / ("aq_sdltest_sheet_" + std::to_string(::getpid()));
  fs::create_directories(dir / "sprites");
  // The sheet is read when drawn, so it stays until the process ends.
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(dir, ec);
  });
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 128, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, 0);
  auto fill = [&](int x, int y, int w, int h, Rgb c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(
        s, &r, SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b), 255));
  };
  fill(0, 0, 80, 45, kGreen);  // backdrop: 8 x 4.5 units at 10 px a unit
  fill(90, 0, 20, 20, kRed);   // a 0.2-unit square
  fill(120, 0, 20, 20, kRed);  // halves: red left, blue right
  fill(140, 0, 20, 20, kBlue);
  fill(170, 0, 16, 16, kWhite);
  fill(200, 0, 30, 30, kMagenta);  // sliced: magenta 10-px frame around yellow
  fill(210, 10, 10, 10, kYellow);
  fill(0, 60, 20, 40, kRed);  // tall: red bottom half, blue top half (image rows run down)
  fill(0, 60, 20, 20, kBlue);
  ASSERT_EQ(IMG_SavePNG(s, (dir / "sprites" / "sdltest.png").c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  std::ofstream atlas(dir / "sprites" / "sdltest.atlas");
  atlas << "image sdltest.png 256 128\n"
        << "sprite sdltest_backdrop 0 0 80 45 0.5 0.5 10\n"
        << "sprite sdltest_red 90 0 20 20 0.5 0.5 100\n"
        << "sprite sdltest_halves 120 0 40 20 0.5 0.5 100\n"
        << "sprite sdltest_white 170 0 16 16 0.5 0.5 100\n"
        << "sprite sdltest_sliced 200 0 30 30 0.5 0.5 100\n"
        << "border sdltest_sliced 10 10 10 10\n"
        << "sprite sdltest_tall 0 60 20 40 0.5 0.5 100\n";
  atlas.close();
  Assets::Load(dir.string());
  loaded = true;
}

// A scene test with SDL up and the test sheet loaded.
class SdlSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartSdl());
    ASSERT_NO_FATAL_FAILURE(LoadTestSheet());
  }

  SpriteRenderer* AddSprite(const std::string& name, std::string_view sprite, Vec2 pos,
                            std::string_view layer = "Default", int order = 0) {
    SceneObject& o = CreateObject(name);
    o.transform.localPosition = pos;
    auto* r = o.AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayer(layer);
    r->sortingOrder = order;
    EXPECT_NE(r->sprite, nullptr) << sprite;
    return r;
  }

  static Rgb At(const SoftwareTarget& t, Vec2 p) {
    return RgbOf(t.Pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))));
  }
};

}  // namespace aq::test
