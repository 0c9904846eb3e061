#pragma once
// The bot in the fish store of the virtual tank. It knows the store by its slot cards (each with
// a price and a buy button), reads its shells off the counter in the store's corner, and buys
// what it can afford, the cheaper cards first, a few a visit. A naming dialog it answers by
// tapping the letters of a name on the on-screen keys, then the left of the two wide buttons
// (OK). A notice with one button it reads and closes; an upgrade's question (two buttons) it
// answers yes, since it only comes up when the shells are there.
#include <cstdint>
#include <string>
#include <vector>

namespace aq::sim {

struct BotTurn;

class StoreVisit {
 public:
  // A new visit: the store button was just tapped.
  void Begin(double now);
  // One look; false once the bot has closed the store.
  bool Step(BotTurn& t);

  int fishBought = 0, upgradesBought = 0, lettersTyped = 0, taps = 0;

 private:
  void Tap(BotTurn& t, float x, float y, double rest);

  double nextAct_ = 0;
  int boughtThisVisit_ = 0;
  std::string name_;
  size_t typed_ = 0;
  std::vector<uint64_t> tried_;  // buy buttons pressed this visit
};

}  // namespace aq::sim
