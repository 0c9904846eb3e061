// Frame figures of a busy tank: the simulation with the frame's draw list (BM_BusyTankFrame), and
// painting that frame into the software target at 1280 x 720 and 2340 x 1080 (BM_TankRender),
// read beside a plain copy of a frame of the same size (BM_FrameCopy); BM_TankWindow shows the
// same frame through the game's window renderer. They keep the tank's numbers between measured
// frames, outside the timing.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "busy_tank.h"
#include "platform/camera.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_shot.h"

namespace {

constexpr int kUpkeepFrames = 60;

void Report(benchmark::State& state, aq::bench::BusyTank& tank) {
  const aq::bench::BusyTankCounts c = tank.Count();
  state.counters["creatures"] = c.guppies + c.carnivores + c.breeders + c.ultravores;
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
  tank.Warm();
  aq::bench::FrameAllocations allocations;
  aq::bench::TimeFrames(state, tank, allocations, kUpkeepFrames);
  Report(state, tank);
  state.counters["allocs_per_frame"] = allocations.PerFrame();
}
BENCHMARK(BM_BusyTankFrame)->Unit(benchmark::kMillisecond);

// The same budget for a world-4 tank: breeders giving birth, carnivores and ultravores hunting.
void BM_BusyTankFrameWorld4(benchmark::State& state) {
  aq::bench::BusyTank tank(7, 1280, 720, aq::bench::BusyWorld::Four);
  if (!tank.Ok()) {
    state.SkipWithError("no tank scene");
    return;
  }
  tank.Warm();
  aq::bench::FrameAllocations allocations;
  aq::bench::TimeFrames(state, tank, allocations, kUpkeepFrames);
  Report(state, tank);
  state.counters["allocs_per_frame"] = allocations.PerFrame();
}
BENCHMARK(BM_BusyTankFrameWorld4)->Unit(benchmark::kMillisecond);

// Unmeasured paints until what the tank shows has been resampled at least once.
void Warm(aq::bench::BusyTank& tank, aq::SoftwareTarget& target, int& frame) {
  for (int i = 0; i < 600; ++i) {
    tank.Frame();
    if (++frame % kUpkeepFrames == 0) tank.Upkeep();
    target.Renderer().Draw(tank.list);
  }
}

void BM_TankRender(benchmark::State& state) {
  std::string error;
  if (!aq::InitHeadlessSdl(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  aq::bench::BusyTank tank(7, w, h);
  aq::SoftwareTarget target(w, h);
  if (!tank.Ok() || !target.Ok()) {
    state.SkipWithError("no tank scene or no software target");
    return;
  }
  // The first paints load the sheets, shape the texts and resample what the creatures show at
  // this size: not part of a steady frame.
  int frame = 0;
  Warm(tank, target, frame);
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
  // The whole process at its peak: engine, busy tank, sheets, texts and the target.
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) state.counters["peak_rss_mb"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK(BM_TankRender)->Args({1280, 720})->Args({2340, 1080})->Unit(benchmark::kMillisecond);

// The busiest late-game frame painted in software at a phone's 2340 x 1080: the world-4 tank
// (more creatures on screen than the boss room), inside 4 ms.
void BM_TankRenderWorld4(benchmark::State& state) {
  std::string error;
  if (!aq::InitHeadlessSdl(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  constexpr int w = 2340, h = 1080;
  aq::bench::BusyTank tank(7, w, h, aq::bench::BusyWorld::Four);
  aq::SoftwareTarget target(w, h);
  if (!tank.Ok() || !target.Ok()) {
    state.SkipWithError("no tank scene or no software target");
    return;
  }
  int frame = 0;
  Warm(tank, target, frame);
  for (auto _ : state) {
    state.PauseTiming();
    tank.Frame();
    if (++frame % kUpkeepFrames == 0) tank.Upkeep();
    state.ResumeTiming();
    target.Renderer().Draw(tank.list);
    SDL_RenderFlush(target.Renderer().Raw());
  }
  Report(state, tank);
}
BENCHMARK(BM_TankRenderWorld4)->Unit(benchmark::kMillisecond);

// The memory-bandwidth floor of a frame: one copy of a whole 32-bit frame of the same size, to
// read BM_TankRender as a multiple of it. The copies walk a ring of frames larger than the
// caches, so each one goes to memory as a frame on its way to the screen does.
void BM_FrameCopy(benchmark::State& state) {
  const size_t bytes = static_cast<size_t>(state.range(0)) * static_cast<size_t>(state.range(1)) * 4;
  constexpr size_t kRingBytes = size_t{256} << 20;
  const size_t frames = std::max<size_t>(2, kRingBytes / bytes);
  std::vector<unsigned char> ring(frames * bytes, 0x5a);
  size_t i = 0;
  for (auto _ : state) {
    unsigned char* from = ring.data() + (i % frames) * bytes;
    unsigned char* to = ring.data() + ((i + frames / 2) % frames) * bytes;
    std::memcpy(to, from, bytes);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
    ++i;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_FrameCopy)->Args({1280, 720})->Args({2340, 1080})->Unit(benchmark::kMillisecond);

// Kilobytes of this process's memory of its own (heap, stacks, driver buffers), without mapped
// files such as the GL driver's libraries; 0 where /proc is missing.
long AnonKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long kb = 0;
  while (status >> key) {
    if (key == "RssAnon:") return status >> kb ? kb : 0;
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

// The same busy tank through the game's own window path: a hidden window with the renderer SDL
// picks (OpenGL on this machine's driver), so what a real frame holds can be seen: the sheets
// as textures, and the process's own memory with the driver's share measured before the tank.
// Run it alone for its peak: bench/startup.sh does.
void BM_TankWindow(benchmark::State& state) {
  std::string error;
  if (!aq::InitHeadlessSdl(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("aqbench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
  SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!sdl) {
    state.SkipWithError((std::string("no window renderer: ") + SDL_GetError()).c_str());
    if (window) SDL_DestroyWindow(window);
    return;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl, &info);
  {
    aq::SdlRenderer renderer(sdl);
    SDL_RenderClear(sdl);
    SDL_RenderPresent(sdl);
    const long driverKb = AnonKb();
    aq::bench::BusyTank tank(7, 1280, 720);
    if (!tank.Ok()) {
      state.SkipWithError("no tank scene");
    } else {
      long peakKb = 0;
      int frame = 0;
      for (auto _ : state) {
        state.PauseTiming();
        tank.Frame();
        if (++frame % kUpkeepFrames == 0) tank.Upkeep();
        state.ResumeTiming();
        renderer.Draw(tank.list);
        SDL_RenderPresent(sdl);
        state.PauseTiming();
        peakKb = std::max(peakKb, AnonKb());
        state.ResumeTiming();
      }
      Report(state, tank);
      state.SetLabel(info.name);
      state.counters["texture_mb"] = static_cast<double>(renderer.SheetTextureBytes()) / (1 << 20);
      state.counters["driver_anon_mb"] = driverKb / 1024.0;
      state.counters["peak_anon_mb"] = peakKb / 1024.0;
      rusage usage{};
      if (getrusage(RUSAGE_SELF, &usage) == 0) state.counters["peak_rss_mb"] = usage.ru_maxrss / 1024.0;
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
}
BENCHMARK(BM_TankWindow)->Unit(benchmark::kMillisecond);

}  // namespace
