// A crowded tank: N guppies swimming in a real tank scene, a quarter of them grown enough to
// drop coins, with a few food pieces for the hungry ones to chase. One benchmark iteration is
// one frame of the loop (physics steps, hooks, timers, routines, animators).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "fish/guppy.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "tank/food_cs.h"
#include "tank/scene_manager_adventure.h"

// Counts heap allocations, so the benchmark can report how many a frame makes in steady state.
static std::atomic<uint64_t> g_allocations{0};
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kFoodPieces = 10;
constexpr int kUpkeepFrames = 120;

void KeepFood() {
  for (int n = static_cast<int>(aq::FindAll<aq::Food_CS>().Count()); n < kFoodPieces; ++n) {
    aq::SceneObject* f = aq::Instantiate("food_1", {aq::Random::Range(-3.0f, 3.0f), aq::Random::Range(-1.5f, 1.2f)});
    if (f) f->GetComponent<aq::Body>()->SetGravityScale(0.0f);
  }
}

// Between measured frames: nobody starves, eaten food comes back, dropped coins are cleared.
void Upkeep() {
  for (aq::Guppy_CS* g : aq::FindAll<aq::Guppy_CS>())
    if (g->HungryMeter < 12.0f) g->HungryMeter = aq::Random::Range(15.0f, 40.0f);
  std::vector<aq::SceneObject*> coins;
  for (aq::SceneObject* c : aq::FindAllWithTag("Money")) coins.push_back(c);
  for (aq::SceneObject* c : coins) aq::Destroy(c);
  KeepFood();
}

void BM_CrowdFrame(benchmark::State& state) {
  aq::HeadlessOptions o;
  o.seed = 7;
  aq::HeadlessApp app(o);
  aq::Engine& engine = app.GetEngine();
  if (!engine.LoadSceneNow("Adventure_Tank1_3")) {
    state.SkipWithError("no tank scene");
    return;
  }
  const int n = static_cast<int>(state.range(0));
  std::vector<aq::Guppy_CS*> guppies;
  for (int i = 0; i < n; ++i) {
    aq::SceneObject* g = aq::Instantiate("guppy", {aq::Random::Range(-3.0f, 3.0f), aq::Random::Range(-1.5f, 1.2f)});
    guppies.push_back(g->GetComponent<aq::Guppy_CS>());
  }
  app.Frame();
  // No aliens: the tank's schedule (handed over at creation) would bring them after a minute, and
  // by the long runs of the small case they would have eaten the whole crowd.
  if (auto* tank = aq::FindObject<aq::SceneManager_Adventure>()) {
    tank->enemies.clear();
    tank->enemiesSpawnTime.clear();
    tank->enemiesSpawned.clear();
  }
  // A spread of sizes and hunger, so wandering, chasing and coin drops all happen.
  for (int i = 0; i < n; ++i) {
    guppies[static_cast<size_t>(i)]->HungryMeter = aq::Random::Range(15.0f, 40.0f);
    if (i % 4 == 0) guppies[static_cast<size_t>(i)]->FishState = aq::guppy_state::kMedium;
  }
  KeepFood();
  for (int i = 0; i < 300; ++i) app.Frame();  // settle: every repeating call and routine running

  int frame = 0;
  uint64_t measuredAllocations = 0;
  for (auto _ : state) {
    const uint64_t before = g_allocations.load(std::memory_order_relaxed);
    app.Frame();
    measuredAllocations += g_allocations.load(std::memory_order_relaxed) - before;
    if (++frame % kUpkeepFrames == 0) {
      state.PauseTiming();
      Upkeep();
      state.ResumeTiming();
    }
  }
  state.counters["guppies"] = static_cast<double>(aq::FindAll<aq::Guppy_CS>().Count());
  // Turns and bites start routines and coins are created: a few allocations a frame, none per step.
  state.counters["allocs_per_frame"] = static_cast<double>(measuredAllocations) / std::max(frame, 1);
  state.SetComplexityN(n);
}
BENCHMARK(BM_CrowdFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
