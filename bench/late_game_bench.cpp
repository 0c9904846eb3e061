// Frames of the late game, each the simulation with the frame's draw list on one core:
// BM_BusyTankFramePets7, the busy tank with seven of the helper pets (a reviver, a shelterer, a
// leader, a tosser, a breeder, a feeder and a singer) instead of the usual four;
// BM_VirtualTankFrame, "10_Virtual Tank" with all twenty records filled (the bubbulator owned),
// the guppies and carnivores in skins, and seven pets in the virtual slots.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_count.h"
#include "busy_tank.h"
#include "fish/colored_fish_sprite_manager_skins.h"
#include "fish/guppy.h"
#include "fish/oscar.h"
#include "platform/date.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/prefs.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "tank/food_cs.h"

namespace {

using namespace aq;

constexpr int kUpkeepFrames = 60;
constexpr const char* kSevenPets[] = {"angie", "wadsworth", "gumbo", "rhubarb", "prego", "zorf", "meryl"};

void BM_BusyTankFramePets7(benchmark::State& state) {
  bench::BusyTank tank(7, 1280, 720, bench::BusyWorld::One, kSevenPets);
  if (!tank.Ok()) {
    state.SkipWithError("no tank scene");
    return;
  }
  tank.Warm();
  bench::FrameAllocations allocations;
  aq::bench::TimeFrames(state, tank, allocations, kUpkeepFrames);
  const bench::BusyTankCounts c = tank.Count();
  state.counters["creatures"] = c.guppies + c.carnivores;
  state.counters["pets"] = c.pets;
  state.counters["items"] = static_cast<double>(tank.list.Items().size());
  state.counters["allocs_per_frame"] = allocations.PerFrame();
}
BENCHMARK(BM_BusyTankFramePets7)->Unit(benchmark::kMillisecond);

// The virtual tank's twenty records: guppies of the three guppy kinds and carnivores, bought
// over the last weeks, grown and fed.
const DateTime kNow{2027, 3, 4, 9, 0, 0};
constexpr const char* kVirtualPets[] = {"stinky", "clyde", "angie", "prego", "zorf", "meryl", "gumbo"};

void WriteRecords() {
  Prefs::SetInt(keys::kHasBubbulator, 1);
  Prefs::SetInt("7PetLimitUnlocked", 1);
  for (int n = 1; n <= kVirtualFishRecords; ++n) {
    const bool carnivore = n % 5 == 0;
    Prefs::SetString(VirtualFishKey(n, "name"), "Fish " + std::to_string(n));
    Prefs::SetString(VirtualFishKey(n, "home"), "Reef");
    Prefs::SetString(VirtualFishKey(n, "dob"), kNow.AddDays(-(n % 7) - 1).ToString());
    Prefs::SetInt(VirtualFishKey(n, "type"), carnivore ? 2 : 1);
    Prefs::SetInt(VirtualFishKey(n, "prefab"), carnivore ? 0 : n % 2);
    Prefs::SetInt(VirtualFishKey(n, "hidden"), 0);
    Prefs::SetInt(VirtualFishKey(n, "purchasedPrice"), carnivore ? 100 : 25);
    Prefs::SetInt(VirtualFishKey(n, "growth"), 100 + 40 * n);
  }
  for (int n = 0; n < 7; ++n) Prefs::SetString(VirtualPetKey(n), kVirtualPets[n]);
}

class BusyVirtualTank {
 public:
  BusyVirtualTank() : app_(Options()) {
    SetFakeNow(kNow);
    Engine& e = app_.GetEngine();
    e.onRender = [this](Engine& engine) { list.Build(engine); };
    WriteRecords();
    if (!e.LoadSceneNow(std::string(scenes::kVirtualTank))) return;
    for (int i = 0; i < 3; ++i) app_.Frame();
    // Every guppy and carnivore in a skin of its kind.
    int n = 0;
    for (Guppy_CS* f : FindAll<Guppy_CS>()) skinned_ += fish_skins::GiveSkin(f->Object(), "guppy", n++ % 3);
    for (Oscar_CS* f : FindAll<Oscar_CS>()) skinned_ += fish_skins::GiveSkin(f->Object(), "oscar", n++ % 2);
    Upkeep();
    for (int i = 1; i <= 600; ++i) {
      app_.Frame();
      if (i % kUpkeepFrames == 0) Upkeep();
    }
    ok_ = true;
  }
  ~BusyVirtualTank() { SetFakeNow(std::nullopt); }
  bool Ok() const { return ok_; }
  int Skinned() const { return skinned_; }
  void Frame() { app_.Frame(); }
  // Nobody starves; food the fish leave is topped up to a sprinkle.
  void Upkeep() {
    for (Guppy_CS* f : FindAll<Guppy_CS>())
      if (f->HungryMeter < 12.0f) f->HungryMeter = 25.0f;
    for (Oscar_CS* f : FindAll<Oscar_CS>())
      if (f->HungryMeter < 12.0f) f->HungryMeter = 25.0f;
    for (int n = static_cast<int>(FindAll<Food_CS>().Count()); n < 6; ++n)
      Instantiate("VT_Food_pellet", Vec3(static_cast<float>(n) - 2.5f, 1.0f));
  }
  int Fish() const { return static_cast<int>(CountWithTag("VirtualTankFish")); }
  DrawList list;

 private:
  static HeadlessOptions Options() {
    HeadlessOptions o;
    o.seed = 13;
    return o;
  }
  HeadlessApp app_;
  bool ok_ = false;
  int skinned_ = 0;
};

void BM_VirtualTankFrame(benchmark::State& state) {
  BusyVirtualTank tank;
  if (!tank.Ok()) {
    state.SkipWithError("no virtual tank");
    return;
  }
  bench::FrameAllocations allocations;
  aq::bench::TimeFrames(state, tank, allocations, kUpkeepFrames);
  state.counters["fish"] = tank.Fish();
  state.counters["skinned"] = tank.Skinned();
  state.counters["pets"] = static_cast<double>(CountWithTag("Pet"));
  state.counters["items"] = static_cast<double>(tank.list.Items().size());
  state.counters["allocs_per_frame"] = allocations.PerFrame();
}
BENCHMARK(BM_VirtualTankFrame)->Unit(benchmark::kMillisecond);

}  // namespace
