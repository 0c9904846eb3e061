#pragma once
// aqsim's player: looks at each frame as it is drawn and plays with one finger, as a person
// would. In a tank it feeds, collects, shops and shoots (bot_tank.h); elsewhere it closes
// popups, presses play and continue, and chooses pets (bot_screens.h). Its own random stream,
// seeded from the run's seed, keeps it deterministic without disturbing the game's.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "aqsim/bot_bonus.h"
#include "aqsim/bot_hand.h"
#include "aqsim/bot_menu.h"
#include "aqsim/bot_minigames.h"
#include "aqsim/bot_screens.h"
#include "aqsim/bot_tank.h"
#include "aqsim/bot_view.h"
#include "aqsim/bot_vtank.h"
#include "platform/random.h"

namespace aq {
class Engine;
}

namespace aq::sim {

struct BotOptions {
  uint64_t seed = 1;
  bool buyEggs = true;  // false: the bot never finishes a tank (soak runs stay in one tank)
  bool sellFish = false;  // in the virtual tank: sell one fish (it never sells unless asked)
  std::string renameTo;   // in the virtual tank: give one fish this name (empty: it renames none)
  BotGoal goal = BotGoal::Adventure;  // what it starts from the main menu
};

class Bot {
 public:
  explicit Bot(const BotOptions& options);
  // Looks at the frame the engine drew last and queues this frame's pointer events.
  void Step(Engine& engine, double dt);
  // What it typed this frame, for the runner to deliver to the focused field.
  std::vector<std::pair<char, std::string>> TakeEdits() { return hand_.TakeEdits(); }
  // The bot's own figures, printed at the end of a run.
  std::vector<std::pair<std::string, std::string>> Figures() const;
  // Where to write what the bot does and why (null: nowhere).
  std::ostream* log = nullptr;

 private:
  BotView view_;
  BotHand hand_;
  TankPlay tank_;
  ScreenPlay screens_;
  BonusPlay bonus_;
  MinigamePlay minigames_;
  VirtualTankPlay vtank_;
  MenuPlay menu_;
  Rng rng_;
  size_t scenesSeen_ = 0;
  double clock_ = 0;      // seconds the bot has watched
  double tankClock_ = 0;  // seconds of unpaused tank play watched in this tank
  bool inTank_ = false;
};

}  // namespace aq::sim
