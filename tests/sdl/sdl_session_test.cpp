// The game keeps its session's input beside the save, and a replay of it in the window runs the
// very same frames from its own copy of the save, leaving the player's save alone.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_app.h"
#include "platform/session_record.h"
#include "platform/time.h"
#include "sdl/sdl_support.h"

namespace aq::test {
namespace {

namespace fs = std::filesystem;

// What each frame saw: the frame time, a random draw, the pointer and a saved value.
std::string g_trail;

class Witness final : public Behaviour {
 public:
  void Frame() override {
    InputRouter& in = Engine::Current().Input();
    char line[128];
    std::snprintf(line, sizeof line, "%llu %.6f %.5f %d %.1f,%.1f %d %dx%d|",
                  static_cast<unsigned long long>(Time::FrameCount()), Time::UnscaledDelta(), Random::Value(),
                  in.PointerHeld() ? 1 : 0, in.PointerScreen().x, in.PointerScreen().y, Prefs::GetInt("shells"),
                  Camera::ScreenWidth(), Camera::ScreenHeight());
    g_trail += line;
  }
};

const bool g_registered = [] {
  Scenes::Register({"Session Witness", -1, [](Scene& s) { s.Create("Witness").AddComponent<Witness>(); }});
  return true;
}();

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SdlSession, KeptBesideTheSaveAndReplayedToTheSameFrames) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_NO_FATAL_FAILURE(LoadTestSheet());
  ASSERT_TRUE(g_registered);
  const fs::path dir = fs::temp_directory_path() / ("aq_sdlsession_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string save = (dir / "prefs.db").string();
  ASSERT_TRUE(Prefs::Open(save));
  Prefs::SetInt("shells", 77);
  Prefs::Close();

  SdlAppOptions o;
  o.width = 640;
  o.height = 360;
  o.vsync = false;
  o.prefsPath = save;
  o.scene = "Session Witness";
  constexpr int kFrames = 24;
  std::string live;
  {
    SdlApp app;
    ASSERT_TRUE(app.Init(o));
    g_trail.clear();
    for (int i = 0; i < kFrames; ++i) {
      if (i == 3) PushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);
      if (i == 5) PushMouse(SDL_MOUSEMOTION, 180, 90);
      if (i == 9) PushMouse(SDL_MOUSEBUTTONUP, 181, 91);
      if (i == 14) SDL_SetWindowSize(app.Window(), 800, 450);
      ASSERT_TRUE(app.Step());
    }
    live = g_trail;
  }
  const fs::path current = fs::path(SessionPathBeside(save, false));
  ASSERT_TRUE(fs::exists(current));
  EXPECT_NE(live.find(" 1 180.0,90.0 77 640x360|"), std::string::npos) << "the drag reached the scene: " << live;
  EXPECT_NE(live.find(" 800x450|"), std::string::npos) << "the window was resized: " << live;
  const std::string recorded = Slurp(current);

  // Shown again, with the save changed since: the replay starts from its own copy.
  ASSERT_TRUE(Prefs::Open(save));
  Prefs::SetInt("shells", 5);
  Prefs::Close();
  std::string why;
  SdlAppOptions r = o;
  r.scene.clear();
  r.replay = ReadSession(current.string(), why);
  ASSERT_TRUE(r.replay) << why;
  EXPECT_EQ(r.replay->frames, static_cast<uint64_t>(kFrames));
  {
    SdlApp app;
    ASSERT_TRUE(app.Init(r));
    g_trail.clear();
    PushMouse(SDL_MOUSEBUTTONDOWN, 300, 300);  // the viewer's own clicks are not the session's
    for (int i = 0; i < kFrames; ++i) ASSERT_TRUE(app.Step());
    EXPECT_EQ(g_trail.substr(0, live.size()), live);
  }
  Camera::SetScreenSize(1280, 720);
  EXPECT_EQ(Slurp(current), recorded) << "a replay keeps no session of its own";
  ASSERT_TRUE(Prefs::Open(save));
  EXPECT_EQ(Prefs::GetInt("shells"), 5) << "a replay never writes the player's save";
  Prefs::Close();

  // The next session moves this one aside.
  {
    SdlApp app;
    ASSERT_TRUE(app.Init(o));
    ASSERT_TRUE(app.Step());
  }
  EXPECT_EQ(Slurp(SessionPathBeside(save, true)), recorded);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace aq::test
