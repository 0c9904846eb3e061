/*
 * Plays the game one frame at a time: it reads what was drawn and hands the frame to the first
 * part that claims it. Minigames and the virtual tank are asked first, then dimmed popups, the
 * tank with its shop bar, the bonus round, the pet choice and lastly the plain way on. The parts
 * share one view, hand and random stream through BotTurn, and a part that returns true ends the
 * frame.
 */
#include "aqsim/bot.h"

#include "aqsim/bot_aliens.h"

#include "platform/engine.h"
#include "platform/input.h"

namespace aq::sim {

Bot::Bot(const BotOptions& o) : rng_(o.seed ^ 0x6a09e667f3bcc909ULL) {
  tank_.buyEggs = o.buyEggs;
  vtank_.sellOne = o.sellFish;
}

void Bot::Step(Engine& engine, double dt) {
  InputRouter& input = engine.Input();
  // Runs before the parts act, so last frame's tap is lifted before a new press is queued.
  hand_.BeginFrame(input);
  clock_ += dt;
  if (engine.loadHistory.size() != scenesSeen_) {
    // A new screen: let go and forget what the last one showed.
    scenesSeen_ = engine.loadHistory.size();
    hand_.Release(input);
    tank_.Reset();
    screens_.Reset();
    bonus_.Reset();
    minigames_.Reset();
    vtank_.Reset();
    tankClock_ = 0;
    inTank_ = false;
  }
  view_.Look(engine);
  BotTurn turn{view_, hand_, input, rng_, clock_, log};
  // Asked before the popup check because the minigames read their own dimmed panels, such as the
  // restart after a crash.
  if (minigames_.Step(turn, dt)) return;
  if (vtank_.Step(turn)) return;

  if (view_.DimmerIndex()) {
    if (inTank_) tank_.Interrupt(turn);
    if (inTank_ && tank_.pets.PickInMenu(turn)) return;
    // A lost fight offers only a new try and the way home: try again.
    if (const SeenButton* restart = LostFightRestart(view_)) screens_.PressWhenSettled(turn, restart);
    else screens_.Popup(turn);
    return;
  }
  if (view_.Covered()) return;
  if (view_.SeesPicture("ui_shopbar")) {
    inTank_ = true;
    tankClock_ += dt;
    // The tank runs on its own clock, which stands still under popups and covers: after 30 s of
    // play and a 5 s popup, clock_ has gained 35 and tankClock_ 30.
    BotTurn tankTurn{view_, hand_, input, rng_, tankClock_, log};
    // A tank that cannot go on (no fish and no money) offers a restart.
    for (const SeenButton& b : view_.Buttons())
      if (b.interactable && view_.ButtonShows(b, "icon_restart")) {
        tank_.Interrupt(turn);
        screens_.PressWhenSettled(turn, &b);
        return;
      }
    tank_.Step(tankTurn);
    return;
  }
  // True on every frame that shows the bonus clock, so the pet choice waits.
  if (bonus_.Step(turn, screens_)) return;
  if (screens_.ChoosePets(turn)) return;
  screens_.GoOn(turn);
}

std::vector<std::pair<std::string, std::string>> Bot::Figures() const {
  return {
      {"bot.taps", std::to_string(tank_.taps + screens_.presses + minigames_.taps + vtank_.taps + vtank_.store.taps)},
      {"bot.purchases", std::to_string(tank_.purchases)},
      {"bot.coins_touched", std::to_string(tank_.coinsTouched)},
      {"bot.aliens_fought", std::to_string(tank_.shotsHeld)},
      {"bot.pets_chosen", std::to_string(screens_.petsChosen)},
      {"bot.pearls_tapped", std::to_string(tank_.pets.pearls)},
      {"bot.charges_released", std::to_string(tank_.pets.releases)},
      {"bot.pet_menus", std::to_string(tank_.pets.menusOpened)},
      {"bot.pets_picked", std::to_string(tank_.pets.petsPicked)},
      {"bot.vt_feeds", std::to_string(vtank_.feeds)},
      {"bot.vt_coins_touched", std::to_string(vtank_.coinsTouched)},
      {"bot.vt_screens_opened", std::to_string(vtank_.screensOpened)},
      {"bot.vt_fish_sold", std::to_string(vtank_.fishSold)},
      {"bot.vt_fish_bought", std::to_string(vtank_.store.fishBought)},
      {"bot.vt_letters_typed", std::to_string(vtank_.store.lettersTyped)},
      {"bot.vt_pets_placed", std::to_string(vtank_.PetsPlaced())},
      {"bot.shells_tapped", std::to_string(bonus_.shellsTapped)},
      {"bot.bonus_bought", std::to_string(bonus_.bonusBought)},
  };
}

}  // namespace aq::sim
