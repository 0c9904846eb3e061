// The boss room at its busiest (BM_BossRoomFrame, inside the busy tank's budget on one core): the
// boss, six of its brood (one of every kind, Bilaterus with its eight segments), four energy
// balls, ten fish and four pets, with the game's own behaviours running and the frame's draw
// list built. Between measured frames the numbers are put back: nobody dies, eaten fish return,
// balls that burst are thrown again, and the boss brings no more than the six.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_count.h"
#include "aliens/alien_cs.h"
#include "aliens/cyrax_cs.h"
#include "fish/guppy.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/random.h"
#include "platform/time.h"
#include "tank/scene_manager_adventure.h"
#include "tank/tank_table.h"

namespace {

using namespace aq;

constexpr int kUpkeepFrames = 60;
constexpr int kFish = 10;
constexpr int kBalls = 4;
constexpr const char* kBrood[] = {"smallsylv", "sylv", "brute", "destructor", "psychosquid", "bilaterus"};
constexpr const char* kPets[] = {"stinky", "niko", "itchy", "prego"};

Vec2 Anywhere() { return {Random::Range(-2.8f, 2.8f), Random::Range(-1.3f, 1.0f)}; }

class BusyBossRoom {
 public:
  BusyBossRoom() : app_(Options()) {
    Engine& e = app_.GetEngine();
    e.onRender = [this](Engine& engine) { list.Build(engine); };
    if (!e.LoadSceneNow(std::string(kBossRoomScene))) return;
    if (SceneObject* schedule = Find("AlienSchedule")) Destroy(schedule);
    app_.Frame();
    if (SceneObject* boss = Instantiate("cyrax", Vec3(0.0f, 0.2f)))
      if (auto* c = boss->GetComponent<Cyrax_CS>()) {
        // The bench places the brood itself; the game-over check stays.
        c->SmallSylvPrefab = nullptr;
        c->ChildAliens.clear();
      }
    for (const char* kind : kBrood) Instantiate(kind, Vec3(Anywhere()));
    for (const char* pet : kPets) Instantiate(pet, Vec3(Anywhere()));
    Upkeep();
    // Settle, with upkeep, until the pools the game keeps have grown to what the room needs.
    for (int i = 1; i <= 600; ++i) {
      app_.Frame();
      if (i % kUpkeepFrames == 0) Upkeep();
    }
    Upkeep();
    ok_ = true;
  }
  bool Ok() const { return ok_; }
  void Frame() { app_.Frame(); }
  void Upkeep() {
    Time::SetScale(1.0f);
    for (Alien_CS* a : FindAll<Alien_CS>()) {
      if (a->isDeath || !a->Enabled()) continue;
      a->heathPoint = 1000000;
      a->forceCantAttack = true;  // they swim, fire and regenerate, but eat no one
    }
    int fish = 0;
    for (Guppy_CS* g : FindAll<Guppy_CS>()) {
      if (g->FishStatus == 2) continue;
      ++fish;
      if (g->HungryMeter < 12.0f) g->HungryMeter = 25.0f;
    }
    for (; fish < kFish; ++fish) Instantiate("guppy", Vec3(Anywhere()));
    std::vector<SceneObject*> extra;
    int balls = 0;
    for (EnergyBall_CS* b : FindAll<EnergyBall_CS>())
      if (++balls > kBalls) extra.push_back(&b->Object());
    for (SceneObject* o : extra) Destroy(o);
    for (; balls < kBalls; ++balls) Instantiate("energyball", Vec3(Anywhere()), Random::Range(-90.0f, 90.0f));
  }
  int Count(const char* what) const {
    if (std::string_view(what) == "aliens") {
      int n = 0;
      for (Alien_CS* a : FindAll<Alien_CS>()) n += !a->isDeath && a->Enabled();
      return n;
    }
    if (std::string_view(what) == "balls") return static_cast<int>(FindAll<EnergyBall_CS>().Count());
    if (std::string_view(what) == "fish") return static_cast<int>(CountWithTag("Fish"));
    return static_cast<int>(CountWithTag("Pet"));
  }
  DrawList list;

 private:
  static HeadlessOptions Options() {
    HeadlessOptions o;
    o.seed = 11;
    return o;
  }
  HeadlessApp app_;
  bool ok_ = false;
};

void BM_BossRoomFrame(benchmark::State& state) {
  BusyBossRoom room;
  if (!room.Ok()) {
    state.SkipWithError("no boss room");
    return;
  }
  aq::bench::FrameAllocations allocations;
  aq::bench::TimeFrames(state, room, allocations, kUpkeepFrames);
  state.counters["aliens"] = room.Count("aliens");
  state.counters["balls"] = room.Count("balls");
  state.counters["fish"] = room.Count("fish");
  state.counters["pets"] = room.Count("pets");
  state.counters["items"] = static_cast<double>(room.list.Items().size());
  state.counters["allocs_per_frame"] = allocations.PerFrame();
}
BENCHMARK(BM_BossRoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
