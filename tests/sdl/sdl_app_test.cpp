// The whole backend as the game runs it: a window on SDL's offscreen driver with its real
// renderer (batched geometry when it is accelerated), the loop, resizing and quitting.
#include "platform/sdl/sdl_app.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_renderer.h"
#include "sdl/sdl_support.h"

namespace aq::test {
namespace {

class SdlAppLoop : public ::testing::TestWithParam<const char*> {};

// With the driver SDL picks, and forced onto SDL's software renderer (a machine without a GPU),
// where our own painter fills the window.
TEST_P(SdlAppLoop, OpensDrawsTheWorldResizesAndQuits) {
  if (*GetParam()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_NO_FATAL_FAILURE(LoadTestSheet());
  const auto dir = std::filesystem::temp_directory_path() / ("aq_sdlapp_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    SdlApp app;
    SdlAppOptions o;
    o.width = 640;
    o.height = 360;
    o.vsync = false;
    o.prefsPath = (dir / "prefs.db").string();
    o.scene = "no such scene";
    ASSERT_TRUE(app.Init(o));
    // The environment may force the software renderer on every window (the sanitizer run does).
    const char* forced = std::getenv("SDL_RENDER_DRIVER");
    const bool software = std::string(GetParam()) == "software" || (forced && std::string(forced) == "software");
    EXPECT_EQ(app.Software(), software);
    EXPECT_NE(Find("No Scene"), nullptr) << "an empty registry shows a note instead of a black window";
    EXPECT_EQ(Camera::ScreenWidth(), 640);

    // The nose (blue half) of a turned, quarter-turned sprite points up on screen.
    SceneObject& fish = app.GetEngine().CreateObject("Fish", nullptr);
    fish.transform.localPosition = {1, 0.5f};
    fish.transform.localRotation = 90;
    fish.transform.localTurned = true;
    auto* r = fish.AddComponent<SpriteRenderer>();
    r->SetSprite("sdltest_halves");
    Rgb up, down;
    int drawn = 0;
    app.onDrawn = [&](SDL_Renderer* sdl) {
      const Vec2 c = Camera::WorldToScreen({1, 0.5f});
      const float q = 0.1f * Camera::PixelsPerUnit();
      auto read = [&](Vec2 p) {
        SDL_Rect px{static_cast<int>(p.x), static_cast<int>(p.y), 1, 1};
        uint32_t argb = 0;
        SDL_RenderReadPixels(sdl, &px, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        return Rgb{static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                   static_cast<int>(argb & 0xFF)};
      };
      up = read(c - Vec2{0, q});
      down = read(c + Vec2{0, q});
      ++drawn;
    };
    ASSERT_TRUE(app.Step());
    EXPECT_GT(app.FirstFrameMs(), 0.0);
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(Near(up, kBlue, 24)) << Str(up);
    EXPECT_TRUE(Near(down, kRed, 24)) << Str(down);

    // An unchanged frame is not painted or shown again; a change is.
    ASSERT_TRUE(app.Step());
    EXPECT_FALSE(app.Drew());
    EXPECT_EQ(drawn, 1);
    fish.transform.localPosition = {1.2f, 0.5f};
    ASSERT_TRUE(app.Step());
    EXPECT_TRUE(app.Drew());
    fish.transform.localPosition = {1, 0.5f};
    ASSERT_TRUE(app.Step());

    SDL_SetWindowSize(app.Window(), 800, 600);
    for (int i = 0; i < 5 && Camera::ScreenWidth() != 800; ++i) ASSERT_TRUE(app.Step());
    EXPECT_EQ(Camera::ScreenWidth(), 800);
    EXPECT_EQ(Camera::ScreenHeight(), 600);
    EXPECT_TRUE(Near(up, kBlue, 24)) << "still right after the resize: " << Str(up);

    // The next scene's first frame frees the sheet textures only the last scene drew.
    const int testSheet = Assets::GetSprite("sdltest_halves")->sheet;
    if (!app.Software()) {
      EXPECT_TRUE(app.Renderer()->HasSheet(testSheet));
    }
    if (const SceneDef* next = Scenes::AtIndex(0); next && !app.Software()) {
      app.onDrawn = nullptr;
      ASSERT_TRUE(app.GetEngine().LoadSceneNow(next->name));
      ASSERT_TRUE(app.Step());
      EXPECT_FALSE(app.Renderer()->HasSheet(testSheet)) << next->name;
    }

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(app.Step());
  }
  std::filesystem::remove_all(dir);
  Camera::SetScreenSize(1280, 720);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

INSTANTIATE_TEST_SUITE_P(, SdlAppLoop, ::testing::Values("", "software"),
                         [](const auto& info) { return *info.param ? std::string(info.param) : std::string("Picked"); });

}  // namespace
}  // namespace aq::test
