#pragma once
// The bot at the main menu when it was asked to play something other than the adventure: it
// presses the run button that shows the goal's picture (the star of the challenge, the house of
// the virtual tank, the shell of the minigames) and, in the minigame panel, the card on the goal's
// side. A locked run (a lock drawn over its button) sends it on the adventure, as a player would
// go and open it.
#include <optional>
#include <string>

namespace aq::sim {

struct BotTurn;
class ScreenPlay;

enum class BotGoal { Adventure, Challenge, VirtualTank, Flappy, Fishing };

// "adventure", "challenge", "virtual-tank", "flappy", "fishing"; nullopt for anything else.
std::optional<BotGoal> ParseBotGoal(const std::string& name);

class MenuPlay {
 public:
  void Reset() {
    known_ = lockedHere_ = false;
    panelSince_ = -1;
  }
  // One frame; false when this is not the main menu or the goal is the adventure.
  bool Step(BotTurn& t, ScreenPlay& screens);

  BotGoal goal = BotGoal::Adventure;
  int presses = 0;  // presses of its goal's run button

 private:
  bool known_ = false;
  bool lockedHere_ = false;  // the goal's panel showed nothing open on this visit
  double panelSince_ = -1;
};

}  // namespace aq::sim
