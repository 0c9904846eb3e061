#pragma once
// A busy tank for the frame benchmarks: Tank 1-5 holding 60 creatures (guppies of every grown
// size and a few carnivores), 30 coins, 10 food pieces, 4 pets and 3 aliens, with the game's
// own behaviours running. Between measured frames Upkeep puts the numbers back: eaten food and
// collected coins return, extra coins and newborn guppies go, nobody starves, the aliens swim
// without eating and cannot be killed. The world-4 variant is Tank 4-5: breeders giving birth,
// a third of the guppies small, and carnivores and ultravores hunting them and each other, so the
// hunters and the births run for real while Upkeep refills what they ate.
#include <cstdint>
#include <span>

#include "platform/draw_list.h"
#include "platform/headless/headless.h"

namespace aq::bench {

enum class BusyWorld { One, Four };

struct BusyTankCounts {
  int guppies = 54;
  int carnivores = 6;
  int breeders = 0;
  int ultravores = 0;
  int coins = 30;
  int food = 10;
  int aliens = 3;
  int pets = 4;
};

class BusyTank {
 public:
  // With no pets named: two collectors and two fighters.
  explicit BusyTank(uint64_t seed = 7, int screenW = 1280, int screenH = 720, BusyWorld world = BusyWorld::One,
                    std::span<const char* const> pets = {});
  // What Upkeep keeps the tank at.
  static BusyTankCounts Want(BusyWorld world);
  bool Ok() const { return ok_; }
  Engine& GetEngine() { return app_.GetEngine(); }
  // One frame of the loop; with drawList set, its render phase builds the frame's draw list.
  void Frame();
  void Upkeep();
  // Frames with upkeep between them, unmeasured, until every pool the game keeps has grown to
  // what this tank needs: what follows is a steady frame.
  void Warm(int frames = 600);
  // What the tank holds right now, counted by tag and class.
  BusyTankCounts Count() const;
  DrawList list;
  bool buildList = true;

 private:
  void KeepGuppies(int want);
  void KeepCarnivores(int want);
  void KeepCoins(int want);
  void KeepFood(int want);
  void KeepAliens(int want);
  void KeepBreeders(int want);
  void KeepUltravores(int want);
  HeadlessApp app_;
  BusyWorld world_;
  BusyTankCounts want_;
  bool ok_ = false;
};

}  // namespace aq::bench
