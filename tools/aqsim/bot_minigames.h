#pragma once
// The bot in the two minigames. Flappy fish: it watches the fish and the coral pillars, taps to
// keep the fish level with the next gap, and starts again after a crash. Shell fishing: it
// follows the swinging rope and taps when the line from the arm through the hook points at a
// shell; with too little time left for another catch it ends the round.
#include <cstdint>

namespace aq::sim {

struct BotTurn;

class MinigamePlay {
 public:
  void Reset();
  // One frame in a minigame; false when the screen is neither minigame.
  bool Step(BotTurn& t, double dt);

  int taps = 0;
  int games = 0;

 private:
  bool Flappy(BotTurn& t, double dt);
  bool Fishing(BotTurn& t);
  bool PressButtonShowing(BotTurn& t, const char* icon);

  bool seenFish_ = false;
  float lastY_ = 0.0f;
  float aimSlip_ = 0.0f, timingSlip_ = 0.0f;
  double nextTapAt_ = 0.0;
  double buttonSeenAt_ = -1.0;
};

}  // namespace aq::sim
