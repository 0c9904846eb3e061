#pragma once
// The bot in the bonus round, known by its clock: it taps the falling shells (the lowest first,
// before the sand takes them), buys the next bonus pet as soon as the shop's buy button lights up,
// and once the result has counted in, presses continue.
#include <cstdint>
#include <utility>
#include <vector>

namespace aq::sim {

class ScreenPlay;
struct BotTurn;

class BonusPlay {
 public:
  void Reset();
  // One frame of the bonus round; false when the screen is something else.
  bool Step(BotTurn& t, ScreenPlay& screens);

  int shellsTapped = 0;
  int bonusBought = 0;

 private:
  bool TapShell(BotTurn& t);
  std::vector<std::pair<uint64_t, double>> seen_;    // shell and when it first showed
  std::vector<std::pair<uint64_t, double>> tapped_;  // shell and when it was tapped
  double nextTapAt_ = 0;
  double resultSince_ = -1;
  uint64_t buySeen_ = 0;
};

}  // namespace aq::sim
