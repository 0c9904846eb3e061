// A paused tank in the game's own window, loop and all (SDL's offscreen driver): the share of a
// core the game's thread spends while the screen holds still. Run it in a process of its own
// (bench/budgets.sh does): the window brings SDL up and down.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/engine.h"
#include "platform/sdl/sdl_app.h"
#include "platform/time.h"

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_PausedTankWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const auto dir = std::filesystem::temp_directory_path() / ("aqbench_window_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    aq::SdlApp app;
    aq::SdlAppOptions o;
    o.prefsPath = (dir / "prefs.db").string();
    o.scene = "Adventure_Tank1_5";
    if (!app.Init(o)) {
      state.SkipWithError("no window");
    } else {
      for (int i = 0; i < 120; ++i) app.Step();  // the tank under way
      aq::Time::SetScale(0.0f);
      for (int i = 0; i < 10; ++i) app.Step();  // the pause reaches the screen
      double cpu = 0, wall = 0;
      int steps = 0, shown = 0;
      for (auto _ : state) {
        const double c0 = ThreadCpuSeconds();
        const auto w0 = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - w0 < std::chrono::seconds(2)) {
          app.Step();
          ++steps;
          shown += app.Drew();
        }
        cpu += ThreadCpuSeconds() - c0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
      }
      state.counters["core_percent"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
      state.counters["loops_per_s"] = wall > 0 ? steps / wall : 0.0;
      state.counters["shown_per_s"] = wall > 0 ? shown / wall : 0.0;
      state.SetLabel(app.Software() ? "software" : "gpu");
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PausedTankWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
