/*
 * Runs a tank scene on a headless app and holds its population near fixed numbers, so that frames
 * stay comparable. The constructor loads the scene, empties the alien schedule, places the pets
 * and fills the rest through Upkeep, then lets it settle. After that the caller mixes Frame with
 * Upkeep, whose Keep methods count what is there and create what is short; guppies, coins and food
 * over their number are destroyed. Pets are placed once and not replaced. Ok stays false if the
 * scene did not load, so it must be checked first.
 */
#include "busy_tank.h"

#include <algorithm>
#include <vector>

#include "aliens/alien_cs.h"
#include "fish/breeder.h"
#include "fish/guppy.h"
#include "fish/oscar.h"
#include "fish/ultravore.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/random.h"
#include "tank/food_cs.h"
#include "tank/money_cs.h"
#include "tank/scene_manager_adventure.h"

namespace aq::bench {
namespace {

HeadlessOptions Options(uint64_t seed, int w, int h) {
  HeadlessOptions o;
  o.seed = seed;
  o.screenWidth = w;
  o.screenHeight = h;
  return o;
}

Vec2 Anywhere() { return {Random::Range(-3.0f, 3.0f), Random::Range(-1.4f, 1.2f)}; }

// Floats where it is put: food and coins that neither sink nor leave.
void Float(SceneObject* o) {
  // A null object or one without a Body is passed over, so the result of Instantiate can go
  // straight in.
  if (auto* b = o ? o->GetComponent<Body>() : nullptr) b->SetGravityScale(0.0f);
}

constexpr const char* kPets[] = {"stinky", "clyde", "itchy", "gash"};  // two collectors, two fighters
constexpr const char* kAliens[] = {"smallsylv", "sylv", "sylv"};

}  // namespace

BusyTankCounts BusyTank::Want(BusyWorld world) {
  BusyTankCounts c;
  // World Four changes the mix but not the total: 44 + 5 + 8 + 3 = 60, as with the default 54 + 6.
  // The other numbers keep their defaults.
  if (world == BusyWorld::Four) {
    c.guppies = 44;
    c.carnivores = 5;
    c.breeders = 8;
    c.ultravores = 3;
  }
  return c;
}

BusyTank::BusyTank(uint64_t seed, int w, int h, BusyWorld world, std::span<const char* const> pets)
    : app_(Options(seed, w, h)), world_(world), want_(Want(world)) {
  if (pets.empty()) pets = kPets;
  Engine& e = app_.GetEngine();
  e.onRender = [this](Engine& engine) {
    // Checked at each render, so buildList can be switched between frames; while it is off, list
    // keeps its last contents.
    if (buildList) list.Build(engine);
  };
  if (!e.LoadSceneNow(world == BusyWorld::Four ? "Adventure_Tank4_5" : "Adventure_Tank1_5")) return;
  app_.Frame();
  // The schedule would bring more aliens and switch the tank to fighting: this tank feeds.
  if (auto* tank = FindObject<SceneManager_Adventure>()) {
    tank->enemies.clear();
    tank->enemiesSpawnTime.clear();
    tank->enemiesSpawned.clear();
    tank->money = 100000;
  }
  for (const char* pet : pets) Instantiate(pet, Anywhere());
  want_.pets = static_cast<int>(pets.size());
  Upkeep();
  // Settle: every creature's routines and repeating calls under way.
  for (int i = 0; i < 120; ++i) app_.Frame();
  // The settling frames ran without upkeep, so what was lost in them is put back here.
  Upkeep();
  ok_ = true;
}

void BusyTank::Frame() { app_.Frame(); }

void BusyTank::Warm(int frames) {
  for (int i = 1; i <= frames; ++i) {
    app_.Frame();
    if (i % 60 == 0) Upkeep();
  }
  // Covers a frame count that is no multiple of 60: after Warm(100) the last 40 frames would
  // otherwise go without upkeep.
  Upkeep();
}

void BusyTank::Upkeep() {
  const BusyTankCounts& want = want_;
  KeepGuppies(want.guppies);
  KeepCarnivores(want.carnivores);
  KeepBreeders(want.breeders);
  KeepUltravores(want.ultravores);
  KeepCoins(want.coins);
  KeepFood(want.food);
  KeepAliens(want.aliens);
}

void BusyTank::KeepBreeders(int want) {
  int n = 0;
  for (Breeder_CS* b : FindAll<Breeder_CS>()) {
    // A fish with FishStatus 2 does not count, so a replacement is made even while it is still in
    // the scene. Count uses the same test.
    if (b->FishStatus == 2) continue;
    ++n;
    if (b->HungryMeter < 12.0f) b->HungryMeter = Random::Range(15.0f, 30.0f);
  }
  // n carries on from the fish counted above, so the states alternate: n = 5 gives 3, n = 6 gives
  // 2.
  for (; n < want; ++n)
    if (SceneObject* o = Instantiate("breeder", Anywhere()))
      // Medium or large: they give birth every 30 s, a first one within 10 s.
      if (Animator* a = o->GetComponent<Animator>()) a->SetInteger("State", 2 + n % 2);
}

void BusyTank::KeepUltravores(int want) {
  int n = 0;
  for (Ultravore_CS* u : FindAll<Ultravore_CS>()) {
    if (u->FishStatus == 2) continue;
    ++n;
    if (u->HungryMeter < 12.0f) u->HungryMeter = Random::Range(24.0f, 34.0f);
  }
  for (; n < want; ++n) Instantiate("ultravore", Anywhere());
}

void BusyTank::KeepGuppies(int want) {
  int n = 0;
  std::vector<SceneObject*> extra;
  for (Guppy_CS* g : FindAll<Guppy_CS>()) {
    if (g->FishStatus == 2) continue;
    // The surplus is only gathered here and destroyed after the loop, so no object is removed
    // while FindAll is being walked.
    if (++n > want) {
      extra.push_back(&g->Object());
      continue;
    }
    if (g->HungryMeter < 12.0f) g->HungryMeter = Random::Range(15.0f, 30.0f);
    // World 1: grown ones only, so the carnivores leave them alone. World 4: a third stay small
    // for the hunters.
    const bool keepSmall = world_ == BusyWorld::Four && n % 3 == 0;
    // n is the guppy's place in this walk, not a fixed identity, so one left small at place 3 may
    // be grown at a later upkeep if it has moved to place 4. Only small ones change: place 4 gives
    // kMedium, place 5 kMedium + 1.
    if (g->FishState == guppy_state::kSmall && !keepSmall) g->FishState = guppy_state::kMedium + n % 2;
  }
  for (SceneObject* o : extra) Destroy(o);
  for (; n < want; ++n) {
    SceneObject* o = Instantiate("guppy", Anywhere());
    if (auto* g = o ? o->GetComponent<Guppy_CS>() : nullptr) g->FishState = guppy_state::kMedium + n % 3;
  }
}

void BusyTank::KeepCarnivores(int want) {
  int n = 0;
  for (Oscar_CS* c : FindAll<Oscar_CS>()) {
    if (c->FishStatus == 2) continue;
    ++n;
    if (c->HungryMeter < 12.0f) c->HungryMeter = Random::Range(24.0f, 34.0f);
  }
  for (; n < want; ++n) Instantiate("oscar", Anywhere());
}

void BusyTank::KeepCoins(int want) {
  std::vector<SceneObject*> extra;
  int n = 0;
  for (Money_CS* m : FindAll<Money_CS>()) {
    if (m->Clicked) continue;
    // Kept coins are floated too, because those that appeared since the last upkeep were not made
    // here and may still have gravity.
    if (++n > want) extra.push_back(&m->Object());
    else Float(&m->Object());
  }
  for (SceneObject* o : extra) Destroy(o);
  constexpr const char* kKinds[] = {"silver", "gold", "diamond"};
  for (; n < want; ++n) Float(Instantiate(kKinds[n % 3], Anywhere()));
}

void BusyTank::KeepFood(int want) {
  // Pets that drop food (Zorf) would pile it up: what is over goes.
  std::vector<SceneObject*> extra;
  int n = 0;
  for (Food_CS* f : FindAll<Food_CS>())
    if (++n > want) extra.push_back(&f->Object());
  for (SceneObject* o : extra) Destroy(o);
  n = std::min(n, want);
  // Only pieces made here are floated; food already in the tank is left as it is.
  for (; n < want; ++n) {
    SceneObject* f = Instantiate("food_1", Anywhere());
    if (f) f->SetTag("Food");
    Float(f);
  }
}

void BusyTank::KeepAliens(int want) {
  int n = 0;
  for (Alien_CS* a : FindAll<Alien_CS>()) {
    if (a->isDeath) continue;
    ++n;
    a->forceCantAttack = true;
    // Health is set back at each upkeep, so damage does not add up from one to the next.
    a->heathPoint = 1000000;
  }
  for (; n < want; ++n)
    if (SceneObject* o = Instantiate(kAliens[n % 3], Anywhere()))
      if (auto* a = o->GetComponent<Alien_CS>()) {
        // Set at creation as well, or a new alien could attack until the next upkeep.
        a->forceCantAttack = true;
        a->heathPoint = 1000000;
      }
}

BusyTankCounts BusyTank::Count() const {
  BusyTankCounts c;
  // The struct's defaults are the wanted numbers, so without this reset 54 living guppies would be
  // reported as 108.
  c.guppies = c.carnivores = c.coins = c.food = c.aliens = 0;
  for (Guppy_CS* g : FindAll<Guppy_CS>()) c.guppies += g->FishStatus != 2;
  for (Oscar_CS* o : FindAll<Oscar_CS>()) c.carnivores += o->FishStatus != 2;
  c.breeders = c.ultravores = 0;
  for (Breeder_CS* b : FindAll<Breeder_CS>()) c.breeders += b->FishStatus != 2;
  for (Ultravore_CS* u : FindAll<Ultravore_CS>()) c.ultravores += u->FishStatus != 2;
  // Clicked coins are included here, though KeepCoins passes over them, so this can be above the
  // wanted number.
  c.coins = static_cast<int>(FindAll<Money_CS>().Count());
  c.food = static_cast<int>(FindAll<Food_CS>().Count());
  for (Alien_CS* a : FindAll<Alien_CS>()) c.aliens += !a->isDeath;
  c.pets = static_cast<int>(CountWithTag("Pet"));
  return c;
}

}  // namespace aq::bench
