#pragma once
// What the bot learns of the pets it sees in a tank: a clam holding out a pearl gives it to a
// tap, and the eel glowing with charge lets it go on a tap, which pays best while aliens are in.
// The top-hatted fish opens a menu of pets when tapped; the bot picks one of those it knows help.
#include <cstdint>

namespace aq::sim {

struct BotTurn;
struct SeenButton;

class PetPlay {
 public:
  void Reset();
  // Taps a pet when one is worth a tap now; true when the finger was used.
  bool Step(BotTurn& t, bool alienIn);
  // Over a popup of pet pictures (the magician's menu): picks one once the menu stands still;
  // true while such a menu shows.
  bool PickInMenu(BotTurn& t);

  int pearls = 0, releases = 0;  // taps given for the run's figures
  int menusOpened = 0, petsPicked = 0;

 private:
  double nextTap_ = 0;
  bool askedMagician_ = false;  // once a tank: a person tries the trick, then plays on
  uint64_t menuSeen_ = 0;       // the first pet button of the menu in view, while it grows in
  double menuSince_ = 0, menuLastSeen_ = -1;
};

}  // namespace aq::sim
