#pragma once
// The bot outside the water: closes popups with their button, presses the button that leads on
// (play, continue) once the screen has settled, and chooses pets on the pet selection screen.
#include <cstdint>
#include <string_view>
#include <vector>

namespace aq::sim {

class BotView;
struct BotTurn;
struct SeenButton;

class ScreenPlay {
 public:
  void Reset();
  // A popup dims the screen: presses its button. False when there is none to press.
  bool Popup(BotTurn& t);
  // The pet selection (pet cards are drawn): chooses pets, then continues. False elsewhere.
  bool ChoosePets(BotTurn& t);
  // Presses the button that leads on, if one stands out. False when there is nothing to press.
  bool GoOn(BotTurn& t);

  // Presses a button once it has shown, unchanged, for a moment (a person reads first). False
  // when there is no button.
  bool PressWhenSettled(BotTurn& t, const SeenButton* b);

  int presses = 0;
  int petsChosen = 0;

 private:
  const SeenButton* BestButton(const BotView& v, uint32_t above, bool popup) const;
  int tappedCards_ = 0;
  int chosenAtTap_ = 0;
  bool gaveUpChoosing_ = false;
  uint64_t seenButton_ = 0;
  uint64_t lastPressed_ = 0;
  int samePresses_ = 0;
  double seenSince_ = 0;
  double readyAt_ = 0;
};

// How much a button looks like the way on: 0 not at all (back, home, settings, links).
int GoOnScore(const BotView& v, const SeenButton& b, bool popup);

}  // namespace aq::sim
