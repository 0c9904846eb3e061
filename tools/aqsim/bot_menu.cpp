#include "aqsim/bot_menu.h"

#include <ostream>

#include "aqsim/bot_screens.h"
#include "aqsim/bot_tank.h"
#include "aqsim/bot_view.h"

namespace aq::sim {
namespace {

struct GoalName {
  const char* name;
  BotGoal goal;
};
constexpr GoalName kGoals[] = {{"adventure", BotGoal::Adventure},
                               {"challenge", BotGoal::Challenge},
                               {"virtual-tank", BotGoal::VirtualTank},
                               {"flappy", BotGoal::Flappy},
                               {"fishing", BotGoal::Fishing}};

const SeenButton* ShowingIcon(const BotView& v, const char* icon) {
  for (const SeenButton& b : v.Buttons())
    if (v.ButtonShows(b, icon)) return &b;
  return nullptr;
}

constexpr double kPanelSettle = 0.6;

}  // namespace

std::optional<BotGoal> ParseBotGoal(const std::string& name) {
  for (const GoalName& g : kGoals)
    if (name == g.name) return g.goal;
  return std::nullopt;
}

bool MenuPlay::Step(BotTurn& t, ScreenPlay& screens) {
  if (goal == BotGoal::Adventure) return false;
  const BotView& v = t.view;
  // The main menu: the play button of the adventure beside the star of the challenge and the
  // house of the virtual tank. Once seen, the panels it opens belong to it until the scene ends.
  if (!known_) {
    if (v.DimmerIndex() || !ShowingIcon(v, "icon_play") || !ShowingIcon(v, "icon_star") ||
        !ShowingIcon(v, "icon_home"))
      return false;
    known_ = true;
  }
  if (v.DimmerIndex()) {
    if (goal != BotGoal::Flappy && goal != BotGoal::Fishing) return false;
    // The minigame panel: two cards side by side, each with a captioned play button.
    const SeenButton* pick = nullptr;
    for (const SeenButton& b : v.Buttons()) {
      if (b.drawIndex <= v.DimmerIndex() || !b.interactable || b.textCount == 0 ||
          !v.ButtonPicture(b, "icon_").empty())
        continue;
      const bool better = !pick || (goal == BotGoal::Flappy ? b.rect.x < pick->rect.x : b.rect.x > pick->rect.x);
      if (better) pick = &b;
    }
    // No open card (the minigames are still locked): the panel is closed like any other, and
    // the bot goes on the adventure from this visit of the menu.
    if (!pick) {
      // A panel takes a moment to show what is open: judge it once it has settled.
      if (panelSince_ < 0) panelSince_ = t.now;
      if (t.now - panelSince_ < kPanelSettle) return true;
      lockedHere_ = true;
      return false;
    }
    const int before = screens.presses;
    screens.PressWhenSettled(t, pick);
    if (screens.presses != before && t.log) *t.log << "bot: starts a minigame at " << t.now << " s\n";
    return true;
  }
  if (lockedHere_) return false;
  const char* icon = goal == BotGoal::Challenge ? "icon_star" : goal == BotGoal::VirtualTank ? "icon_home" : "icon_shell";
  const SeenButton* b = nullptr;
  for (const SeenButton& c : v.Buttons())
    if (c.interactable && v.ButtonShows(c, icon) && c.textCount > 0 && (!b || c.rect.Area() > b->rect.Area())) b = &c;
  // A lock drawn on the button says the run is not open yet.
  if (!b || v.ButtonShows(*b, "icon_lock")) return false;
  const int before = screens.presses;
  screens.PressWhenSettled(t, b);
  if (screens.presses != before) {
    ++presses;
    if (t.log) *t.log << "bot: presses the menu button for its goal at " << t.now << " s\n";
  }
  return true;
}

}  // namespace aq::sim
