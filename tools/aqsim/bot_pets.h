#pragma once
// What the bot learns of the pets it sees in a tank: a clam holding out a pearl gives it to a
// tap, and the eel glowing with charge lets it go on a tap, which pays best while aliens are in.
namespace aq::sim {

struct BotTurn;

class PetPlay {
 public:
  void Reset() { nextTap_ = 0; }
  // Taps a pet when one is worth a tap now; true when the finger was used.
  bool Step(BotTurn& t, bool alienIn);

  int pearls = 0, releases = 0;  // taps given for the run's figures

 private:
  double nextTap_ = 0;
};

}  // namespace aq::sim
