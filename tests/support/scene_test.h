#pragma once
// The fixture for behaviour tests: a headless engine with a fixed seed and a temporary save.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/date.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace aq::test {

class SceneTest : public ::testing::Test {
 protected:
  // Override before SetUp runs (in the test's constructor) to change the seed.
  uint64_t seed = 12345;
  // Set in the test's constructor to pin the wall clock the game reads (ages, store days) for the
  // whole test; every test ends with the real clock back.
  std::optional<DateTime> pinnedNow;

  void SetUp() override {
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    saveDir = fs::temp_directory_path() / ("aqtest_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(saveDir);
    fs::create_directories(saveDir);
    HeadlessOptions o;
    o.seed = seed;
    o.prefsPath = (saveDir / "prefs.db").string();
    app = std::make_unique<HeadlessApp>(o);
    if (pinnedNow) SetFakeNow(pinnedNow);
  }
  void TearDown() override {
    SetFakeNow(std::nullopt);
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(saveDir, ec);
  }

  Engine& engine() { return app->GetEngine(); }
  // Builds a registered scene now, as a load at the end of a frame would.
  bool LoadScene(const std::string& name) { return engine().LoadSceneNow(name); }
  SceneObject* Spawn(const std::string& templateName, Vec2 pos = {}) { return Instantiate(templateName, pos); }

  void StepFrames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine().RunFrame(dt);
  }
  void StepSeconds(double seconds, double dt = 1.0 / 60.0) {
    const int n = static_cast<int>(seconds / dt + 0.5);
    StepFrames(n, dt);
  }
  // Physics steps: one 0.02 s frame runs exactly one.
  void StepPhysics(int steps) { StepFrames(steps, Engine::kFixedStep); }

  // Pointer input at world points (delivered at the start of the next frame).
  void Press(Vec2 world) { engine().Input().QueuePress(Camera::WorldToScreen(world)); }
  void Move(Vec2 world) { engine().Input().QueueMove(Camera::WorldToScreen(world)); }
  void Release(Vec2 world) { engine().Input().QueueRelease(Camera::WorldToScreen(world)); }
  void PressScreen(Vec2 px) { engine().Input().QueuePress(px); }
  void MoveScreen(Vec2 px) { engine().Input().QueueMove(px); }
  void ReleaseScreen(Vec2 px) { engine().Input().QueueRelease(px); }
  // Press, one frame, release, one frame.
  void Tap(Vec2 world) {
    Press(world);
    StepFrames(1);
    Release(world);
    StepFrames(1);
  }

  // How many times a clip was started since the test began (or since ClearSounds).
  int PlayedCount(const std::string& clip) const {
    int n = 0;
    for (const auto& s : Mixer::Played()) n += s.clip == clip ? 1 : 0;
    return n;
  }
  void ClearSounds() { Mixer::ClearPlayed(); }

  std::filesystem::path saveDir;
  std::unique_ptr<HeadlessApp> app;
};

}  // namespace aq::test
