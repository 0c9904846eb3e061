#include "aqsim/bot_bonus.h"

#include <algorithm>
#include <ostream>

#include "aqsim/bot_hand.h"
#include "aqsim/bot_screens.h"
#include "aqsim/bot_tank.h"
#include "aqsim/bot_view.h"

namespace aq::sim {
namespace {

constexpr double kTapRest = 0.12;      // a quick finger, not a machine gun
constexpr double kRetryAfter = 0.4;    // a shell that did not fly off was missed
constexpr double kReadResult = 2.6;    // the catch counts into the balance before going on
constexpr float kVisible = 0.35f;      // a shell fading on the sand is as good as gone
constexpr double kReaction = 0.2;      // a shell is noticed a moment after it shows

// A finger there would land on the bar, a button or the shop instead of the shell.
bool UnderUi(const BotView& v, Vec2 screen) {
  for (const SeenButton& b : v.Buttons())
    if (b.rect.Contains(screen)) return true;
  for (const SeenPicture& p : v.Pictures())
    if ((p.sprite == "bonus_panel" || p.sprite == "bonus_plate") && p.rect.Contains(screen)) return true;
  return false;
}

}  // namespace

void BonusPlay::Reset() {
  tapped_.clear();
  seen_.clear();
  nextTapAt_ = 0;
  resultSince_ = -1;
  buySeen_ = 0;
}

bool BonusPlay::Step(BotTurn& t, ScreenPlay& screens) {
  const BotView& v = t.view;
  if (!v.SeesPicture("bonus_clock")) return false;
  // A lit buy button (it carries a shell) means the balance covers the offer.
  for (const SeenButton& b : v.Buttons()) {
    if (!b.interactable || !v.ButtonShows(b, "icon_shell")) continue;
    if (buySeen_ != b.id && t.log) *t.log << "bonus: the shop's offer is affordable; buying\n";
    buySeen_ = b.id;
    const int before = screens.presses;
    screens.PressWhenSettled(t, &b);
    if (screens.presses != before) ++bonusBought;
    return true;
  }
  for (const SeenButton& b : v.Buttons()) {
    if (!b.interactable || !v.ButtonShows(b, "icon_play")) continue;
    if (resultSince_ < 0) resultSince_ = t.now;
    if (t.now - resultSince_ >= kReadResult) screens.PressWhenSettled(t, &b);
    return true;
  }
  TapShell(t);
  return true;
}

bool BonusPlay::TapShell(BotTurn& t) {
  std::erase_if(seen_, [&](const auto& e) { return t.now - e.second > 10.0; });
  if (t.hand.Down() || t.now < nextTapAt_) return false;
  const SeenSprite* best = nullptr;
  for (const SeenSprite& s : t.view.Sprites()) {
    if (!StartsWith(s.name, "bonusshell_") || s.color.a < kVisible) continue;
    const auto seen = std::find_if(seen_.begin(), seen_.end(), [&](const auto& e) { return e.first == s.id; });
    if (seen == seen_.end()) {
      seen_.emplace_back(s.id, t.now);
      continue;
    }
    if (t.now - seen->second < kReaction) continue;
    const auto done = std::find_if(tapped_.begin(), tapped_.end(), [&](const auto& e) { return e.first == s.id; });
    if (done != tapped_.end() && t.now - done->second < kRetryAfter) continue;
    if (UnderUi(t.view, s.screen)) continue;
    if (!best || s.world.y < best->world.y) best = &s;
  }
  if (!best) return false;
  t.hand.Tap(t.input, best->screen);
  std::erase_if(tapped_, [&](const auto& e) { return e.first == best->id || t.now - e.second > 5.0; });
  tapped_.emplace_back(best->id, t.now);
  ++shellsTapped;
  nextTapAt_ = t.now + kTapRest;
  return true;
}

}  // namespace aq::sim
