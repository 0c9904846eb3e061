// A crowded tank: N guppies swimming in a real tank scene, a quarter of them grown enough to
// drop coins, with food sprinkled in as a player feeds. Coins and food fall, pile up on the
// floor and fade away as they do in play. One benchmark iteration is one frame of the loop
// (physics steps, hooks, timers, routines, animators); the run reports the median, the 99th
// percentile and the worst frame over a few thousand frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "alloc_count.h"
#include "fish/guppy.h"
#include "frame_stats.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/random.h"
#include "tank/food_cs.h"
#include "tank/scene_manager_adventure.h"

namespace {

constexpr int kFoodPieces = 10;
constexpr int kUpkeepFrames = 120;
constexpr int kFrames = 3000;

void KeepFood() {
  for (int n = static_cast<int>(aq::FindAll<aq::Food_CS>().Count()); n < kFoodPieces; ++n)
    aq::Instantiate("food_1", {aq::Random::Range(-3.0f, 3.0f), aq::Random::Range(0.5f, 1.2f)});
}

// Between measured frames: nobody starves and eaten food is sprinkled again.
void Upkeep() {
  for (aq::Guppy_CS* g : aq::FindAll<aq::Guppy_CS>())
    if (g->HungryMeter < 12.0f) g->HungryMeter = aq::Random::Range(15.0f, 40.0f);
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
  app.Frame();
  // No aliens: the tank's schedule (handed over at creation) would bring them after a minute, and
  // by the long runs of the small case they would have eaten the whole crowd.
  if (auto* tank = aq::FindObject<aq::SceneManager_Adventure>()) {
    tank->enemies.clear();
    tank->enemiesSpawnTime.clear();
    tank->enemiesSpawned.clear();
  }
  // The crowd arrives over the settle frames, as fish come a few at a time in play: each one's
  // once-a-second checks (coin drops) fall on a frame of their own, not all on one. A spread of
  // sizes and hunger, so wandering, chasing and coin drops all happen.
  constexpr int kSettleFrames = 300;
  int made = 0;
  std::vector<aq::Guppy_CS*> arrived;
  for (int i = 0; i < kSettleFrames; ++i) {
    arrived.clear();
    for (const int due = n * (i + 1) / kSettleFrames; made < due; ++made) {
      aq::SceneObject* o = aq::Instantiate("guppy", {aq::Random::Range(-3.0f, 3.0f), aq::Random::Range(-1.5f, 1.2f)});
      arrived.push_back(o->GetComponent<aq::Guppy_CS>());
    }
    app.Frame();  // their creation hooks set them up; then the spread is given
    for (size_t k = 0; k < arrived.size(); ++k) {
      arrived[k]->HungryMeter = aq::Random::Range(15.0f, 40.0f);
      if ((made - static_cast<int>(arrived.size()) + static_cast<int>(k)) % 4 == 0)
        arrived[k]->FishState = aq::guppy_state::kMedium;
    }
    if (i % kUpkeepFrames == 0) Upkeep();
  }
  // Settle: every repeating call and routine running, the first coins on the floor.
  for (int i = 0; i < kSettleFrames; ++i) {
    app.Frame();
    if (i % kUpkeepFrames == 0) Upkeep();
  }

  aq::bench::FrameTimes times(kFrames);
  int frame = 0;
  aq::bench::FrameAllocations allocations;
  size_t mostCoins = 0;
  for (auto _ : state) {
    allocations.Start();
    times.Start();
    app.Frame();
    times.Stop();
    allocations.Stop();
    if (++frame % kUpkeepFrames == 0) {
      state.PauseTiming();
      Upkeep();
      mostCoins = std::max(mostCoins, aq::FindAllWithTag("Money").Count());
      state.ResumeTiming();
    }
  }
  times.Report(state);
  state.counters["guppies"] = static_cast<double>(aq::FindAll<aq::Guppy_CS>().Count());
  state.counters["most_coins"] = static_cast<double>(mostCoins);
  state.counters["us_per_creature"] = times.Median() * 1000.0 / n;
  state.counters["allocs_per_frame"] = allocations.PerFrame();
  state.SetComplexityN(n);
}
BENCHMARK(BM_CrowdFrame)
    ->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)
    ->Iterations(kFrames)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
