#pragma once
// The bot in the virtual tank. It knows the tank by its shell counter and the feeding panel (the
// food buttons at the left) with no shop bar. It drops food over a fish whose hunger bubble
// shows, touches the coins its fish drop (they pay in shells), and now and then opens the
// fish-management screen (the three wide buttons at the bottom: feed, fish, backdrop), looks at a
// fish or two in the grid and closes it, pages the backdrops and closes without saving, goes
// shopping in the store (the fourth button of the bar; see bot_store.h), and places a pet by the
// pets button at the top (bot_vtank_pets.h). It never sells a fish unless asked to (sellOne).
#include <cstdint>
#include <vector>

#include "aqsim/bot_store.h"
#include "aqsim/bot_vtank_pets.h"

namespace aq::sim {

struct BotTurn;

class VirtualTankPlay {
 public:
  void Reset();
  // One frame; false when the screen is not the virtual tank.
  bool Step(BotTurn& t);

  bool sellOne = false;  // asked to sell: sells the first fish it looks at, once
  int taps = 0, coinsTouched = 0, feeds = 0, screensOpened = 0, fishSold = 0;
  StoreVisit store;
  int PetsPlaced() const { return pets_.placed; }

 private:
  enum class Visit { None, Manage, Settings, Store, Pets };
  bool InTank(const BotTurn& t);
  void Play(BotTurn& t);
  void Manage(BotTurn& t);
  void Settings(BotTurn& t);
  void TapScreen(BotTurn& t, float x, float y);

  Visit visit_ = Visit::None;
  bool known_ = false;
  int visitStep_ = 0;
  double nextAct_ = 0, nextFeed_ = 0, nextVisit_ = 0;
  int visits_ = 0;
  std::vector<uint64_t> touched_;
  VirtualTankPets pets_;
};

}  // namespace aq::sim
