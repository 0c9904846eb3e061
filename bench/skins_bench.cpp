// The busy tank with 20 of its fish wearing skins (17 guppies, 3 carnivores): the skin swap runs
// on every one of them each frame, within the busy tank's budget, and the swap allocates nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_count.h"
#include "busy_tank.h"
#include "fish/colored_fish_sprite_manager_skins.h"
#include "fish/guppy.h"
#include "fish/oscar.h"
#include "platform/engine.h"

namespace {

// Skins the first guppies and carnivores that have none yet, up to the counts; returns how many.
int Skin(int guppies, int carnivores) {
  std::vector<aq::SceneObject*> g, c;
  for (auto* f : aq::FindAll<aq::Guppy_CS>())
    if (static_cast<int>(g.size()) < guppies) g.push_back(&f->gameObject());
  for (auto* f : aq::FindAll<aq::Oscar_CS>())
    if (static_cast<int>(c.size()) < carnivores) c.push_back(&f->gameObject());
  int n = 0;
  for (size_t i = 0; i < g.size(); ++i) n += aq::fish_skins::GiveSkin(*g[i], "guppy", static_cast<int>(i % 3));
  for (size_t i = 0; i < c.size(); ++i) n += aq::fish_skins::GiveSkin(*c[i], "oscar", static_cast<int>(i % 2));
  return n;
}

void BM_BusyTankFrameSkinned(benchmark::State& state) {
  aq::bench::BusyTank tank;
  if (!tank.Ok()) {
    state.SkipWithError("no tank scene");
    return;
  }
  const int skinned = Skin(17, 3);
  if (skinned != 20) {
    state.SkipWithError("the skins' layers are missing");
    return;
  }
  tank.Warm();
  int frame = 0;
  aq::bench::FrameAllocations allocations;
  for (auto _ : state) {
    allocations.Start();
    tank.Frame();
    allocations.Stop();
    if (++frame % 60 == 0) {
      state.PauseTiming();
      tank.Upkeep();
      state.ResumeTiming();
    }
  }
  state.counters["skinned"] = skinned;
  state.counters["allocs_per_frame"] = allocations.PerFrame();
  state.counters["items"] = static_cast<double>(tank.list.Items().size());
  state.counters["batches"] = static_cast<double>(tank.list.Batches().size());
}
BENCHMARK(BM_BusyTankFrameSkinned)->Unit(benchmark::kMillisecond);

}  // namespace
