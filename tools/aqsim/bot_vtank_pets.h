#pragma once
// The bot on the virtual tank's pet screen. It opens the screen by the clam button at the top,
// sees the pet cards by the portraits on them (a lock on the closed ones, a glowing rim on the
// chosen ones), places one open pet that is not in the tank yet, reads what the box says about
// it, and presses Done, the one wide button of the screen.
#include <cstdint>

namespace aq::sim {

struct BotTurn;

class VirtualTankPets {
 public:
  void Reset() { step_ = 0, card_ = 0; }
  // Presses the pets button; false when none is drawn.
  bool Open(BotTurn& t);
  // One look at the open pet screen; false once it has pressed Done (or finds no screen).
  bool Step(BotTurn& t);

  int opened = 0, placed = 0;

 private:
  int step_ = 0;
  uint64_t card_ = 0;  // the card it tapped
};

}  // namespace aq::sim
