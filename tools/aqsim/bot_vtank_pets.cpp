#include "aqsim/bot_vtank_pets.h"

#include <vector>

#include "aqsim/bot_hand.h"
#include "aqsim/bot_tank.h"
#include "aqsim/bot_view.h"

namespace aq::sim {
namespace {

bool IsCard(const BotView& v, const SeenButton& b) { return !v.ButtonPicture(b, "portrait_").empty(); }

void TapButton(BotTurn& t, const SeenButton& b) { t.hand.Tap(t.input, {b.rect.Center().x, b.rect.Center().y}); }

}  // namespace

bool VirtualTankPets::Open(BotTurn& t) {
  for (const SeenButton& b : t.view.Buttons())
    if (b.interactable && t.view.ButtonShows(b, "vt_icon_pets")) {
      TapButton(t, b);
      ++opened;
      step_ = 0;
      card_ = 0;
      return true;
    }
  return false;
}

bool VirtualTankPets::Step(BotTurn& t) {
  const BotView& v = t.view;
  std::vector<const SeenButton*> cards, wide;
  for (const SeenButton& b : v.Buttons()) {
    if (b.drawIndex <= v.DimmerIndex() || !b.interactable) continue;
    if (IsCard(v, b)) cards.push_back(&b);
    else if (b.rect.w > b.rect.h * 2.0f && !v.ButtonText(b).empty()) wide.push_back(&b);
  }
  if (cards.empty()) return false;  // the screen is gone
  ++step_;
  if (step_ == 1) {
    // An open pet not in the tank yet, the first in reading order.
    for (const SeenButton* c : cards)
      if (!v.ButtonShows(*c, "ui_slot_highlight")) {
        card_ = c->id;
        TapButton(t, *c);
        return true;
      }
    return true;
  }
  if (step_ == 2) {
    // Did it go in? The card glows once its pet has a place.
    for (const SeenButton* c : cards)
      if (c->id == card_ && v.ButtonShows(*c, "ui_slot_highlight")) ++placed;
    return true;
  }
  if (wide.empty()) return false;
  TapButton(t, *wide.front());
  return false;
}

}  // namespace aq::sim
