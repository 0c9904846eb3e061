#pragma once
// Every heap allocation the process makes, counted, so frame benchmarks can show how many a
// steady frame makes.
#include <cstdint>

#include <benchmark/benchmark.h>

namespace aq::bench {
uint64_t Allocations();
// With AQ_ALLOC_TRACE set in the environment, every allocation made between Trace(true) and
// Trace(false) prints its call stack to stderr: where a steady frame still allocates.
void Trace(bool on);
}  // namespace aq::bench

namespace aq::bench {
// Allocations made inside measured frames only (not in the upkeep between them).
class FrameAllocations {
 public:
  void Start() {
    before_ = Allocations();
    Trace(true);
  }
  void Stop() {
    Trace(false);
    total_ += Allocations() - before_;
    ++frames_;
  }
  double PerFrame() const { return frames_ ? static_cast<double>(total_) / static_cast<double>(frames_) : 0.0; }

 private:
  uint64_t before_ = 0, total_ = 0, frames_ = 0;
};
}  // namespace aq::bench

namespace aq::bench {
// The benchmark loop over a busy scene's frames: each frame timed and its allocations counted;
// every `upkeepEvery` frames the scene is kept busy (restocked, cleared) outside the timing.
template <class Scene>
void TimeFrames(benchmark::State& state, Scene& scene, FrameAllocations& allocations, int upkeepEvery) {
  int frame = 0;
  for (auto _ : state) {
    allocations.Start();
    scene.Frame();
    allocations.Stop();
    if (++frame % upkeepEvery == 0) {
      state.PauseTiming();
      scene.Upkeep();
      state.ResumeTiming();
    }
  }
}
}  // namespace aq::bench
