// Frame budgets of a busy tank: the simulation with the frame's draw list (BM_BusyTankFrame, 1 ms
// on one core), and painting that frame at 1280 x 720 into the software target (BM_TankRender,
// 4 ms). Both keep the tank's numbers between measured frames, outside the timing.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "busy_tank.h"
#include "platform/camera.h"
#include "platform/sdl/sdl_shot.h"

namespace {

constexpr int kUpkeepFrames = 60;

void Report(benchmark::State& state, aq::bench::BusyTank& tank) {
  const aq::bench::BusyTankCounts c = tank.Count();
  state.counters["creatures"] = c.guppies + c.carnivores;
  state.counters["coins"] = c.coins;
  state.counters["food"] = c.food;
  state.counters["pets"] = c.pets;
  state.counters["aliens"] = c.aliens;
  state.counters["items"] = static_cast<double>(tank.list.Items().size());
  state.counters["batches"] = static_cast<double>(tank.list.Batches().size());
}

void BM_BusyTankFrame(benchmark::State& state) {
  aq::bench::BusyTank tank;
  if (!tank.Ok()) {
    state.SkipWithError("no tank scene");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    tank.Frame();
    if (++frame % kUpkeepFrames == 0) {
      state.PauseTiming();
      tank.Upkeep();
      state.ResumeTiming();
    }
  }
  Report(state, tank);
}
BENCHMARK(BM_BusyTankFrame)->Unit(benchmark::kMillisecond);

void BM_TankRender(benchmark::State& state) {
  std::string error;
  if (!aq::InitHeadlessSdl(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  aq::bench::BusyTank tank(7, 1280, 720);
  aq::SoftwareTarget target(1280, 720);
  if (!tank.Ok() || !target.Ok()) {
    state.SkipWithError("no tank scene or no software target");
    return;
  }
  // The first paint loads the sheets and shapes the texts: not part of a frame.
  tank.Frame();
  target.Renderer().Draw(tank.list);
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tank.Frame();  // a new frame to paint: everything has moved
    if (++frame % kUpkeepFrames == 0) tank.Upkeep();
    state.ResumeTiming();
    target.Renderer().Draw(tank.list);
    SDL_RenderFlush(target.Renderer().Raw());
  }
  Report(state, tank);
  if (const aq::SoftRaster* r = target.Renderer().Raster()) {
    state.counters["mpixels"] = static_cast<double>(r->PixelsTouched()) / 1e6;
    state.counters["sheet_mb"] = static_cast<double>(r->SheetBytes()) / (1 << 20);
  }
  // The whole process at its peak: engine, busy tank, sheets, texts and the 1280 x 720 target.
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) state.counters["peak_rss_mb"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(BM_TankRender)->Unit(benchmark::kMillisecond);

}  // namespace
