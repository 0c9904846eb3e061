#include "aqsim/bot_vtank.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

#include "aqsim/bot_hand.h"
#include "aqsim/bot_tank.h"
#include "aqsim/bot_view.h"
#include "platform/camera.h"
#include "platform/render.h"

namespace aq::sim {
namespace {

constexpr double kTapRest = 0.35;       // a person's pace between taps
constexpr double kFeedRest = 1.5;       // one piece, then watch it sink
constexpr double kFirstVisit = 2.0;     // a look at the tank, then the store (a new tank is empty)
constexpr double kVisitEvery = 90.0;
constexpr double kReadTime = 1.2;       // seconds to read a screen before the next press
constexpr float kAboveFish = 0.6f;      // food dropped this far over a hungry fish
constexpr float kBottomBar = 0.85f;     // wide buttons below this share of the height are the bar

bool IsCoin(const SeenSprite& s) { return s.kind == SeenKind::Item && !StartsWith(s.name, "food_"); }
bool IsHungerBubble(const SeenSprite& s) { return s.kind == SeenKind::Effect && StartsWith(s.name, "bubble_2"); }

// The buttons drawn over the topmost dimmer (the open screen), in paint order.
std::vector<const SeenButton*> OnTop(const BotView& v, bool live = true) {
  std::vector<const SeenButton*> out;
  for (const SeenButton& b : v.Buttons())
    if (b.drawIndex > v.DimmerIndex() && (b.interactable || !live)) out.push_back(&b);
  return out;
}

bool OnButton(const BotView& v, Vec2 screen) {
  for (const SeenButton& b : v.Buttons())
    if (b.rect.Contains(screen)) return true;
  return false;
}

}  // namespace

void VirtualTankPlay::Reset() {
  visit_ = Visit::None;
  visitStep_ = 0;
  known_ = false;
  nextAct_ = nextFeed_ = 0;
  nextVisit_ = -1;
  visits_ = 0;
  touched_.clear();
  pets_.Reset();
}

bool VirtualTankPlay::InTank(const BotTurn& t) {
  // Once recognised, the screen stays the virtual tank until the next scene (a person remembers).
  if (known_) return true;
  if (t.view.DimmerIndex() || t.view.SeesPicture("ui_shopbar") || !t.view.SeesPicture("ui_money_counter")) return false;
  for (const SeenButton& b : t.view.Buttons())
    if (t.view.ButtonShows(b, "food_0")) return known_ = true;
  return false;
}

void VirtualTankPlay::TapScreen(BotTurn& t, float x, float y) {
  t.hand.Tap(t.input, {x, y});
  ++taps;
  nextAct_ = t.now + kTapRest;
}

bool VirtualTankPlay::Step(BotTurn& t) {
  if (!InTank(t)) return false;
  if (nextVisit_ < 0) nextVisit_ = t.now + kFirstVisit;
  if (t.now < nextAct_) return true;
  if (visit_ == Visit::Manage) Manage(t);
  else if (visit_ == Visit::Settings) Settings(t);
  else if (visit_ == Visit::Store) {
    if (!store.Step(t)) {
      visit_ = Visit::None;
      nextAct_ = t.now + kReadTime;
    }
  } else if (visit_ == Visit::Pets) {
    if (!pets_.Step(t)) visit_ = Visit::None;
    ++taps;
    nextAct_ = t.now + kReadTime;
  }
  else if (t.view.DimmerIndex()) {
    // A screen it did not open (the pause menu): close it by its close or play button.
    for (const SeenButton* b : OnTop(t.view))
      if (t.view.ButtonShows(*b, "icon_close") || t.view.ButtonShows(*b, "icon_play")) {
        TapScreen(t, b->rect.Center().x, b->rect.Center().y);
        break;
      }
  } else {
    Play(t);
  }
  return true;
}

void VirtualTankPlay::Play(BotTurn& t) {
  const BotView& v = t.view;
  // Coins first: they fade on the floor.
  for (const SeenSprite& s : v.Sprites())
    if (IsCoin(s) && s.color.a >= 0.3f && std::find(touched_.begin(), touched_.end(), s.id) == touched_.end()) {
      if (OnButton(v, s.screen)) continue;
      touched_.push_back(s.id);
      ++coinsTouched;
      TapScreen(t, s.screen.x, s.screen.y);
      return;
    }
  // A hungry fish: food just over its head, one piece at a time.
  if (t.now >= nextFeed_)
    for (const SeenSprite& s : v.Sprites())
      if (IsHungerBubble(s)) {
        const Vec2 p = Camera::WorldToScreen({std::clamp(s.world.x, -3.5f, 3.5f), std::min(s.world.y + kAboveFish, 1.3f)});
        // A tap on a button would press it (the way home sits in the top corner): wait instead.
        if (OnButton(v, p)) continue;
        TapScreen(t, p.x, p.y);
        ++feeds;
        nextFeed_ = t.now + kFeedRest;
        return;
      }
  if (t.now < nextVisit_) return;
  // The bottom bar, left to right: feed, fish, backdrop.
  std::vector<const SeenButton*> bar;
  const float screenH = static_cast<float>(Camera::ScreenHeight());
  for (const SeenButton& b : v.Buttons())
    if (b.interactable && b.rect.Center().y > screenH * kBottomBar && b.rect.w > b.rect.h * 2.0f) bar.push_back(&b);
  std::sort(bar.begin(), bar.end(), [](auto* a, auto* b) { return a->rect.x < b->rect.x; });
  if (bar.size() < 3) return;
  // Shopping first (the bar's fourth button), then a look at the fish, then the backdrops, then
  // the pets by their own button at the top.
  const bool hasStore = bar.size() >= 4;
  const int cycle = hasStore ? 4 : 3;
  const int turn = visits_ % cycle;
  if (turn == cycle - 1 && pets_.Open(t)) {
    if (t.log) *t.log << "bot: vtank: opens the pets\n";
    ++visits_;
    ++screensOpened;
    ++taps;
    visit_ = Visit::Pets;
    nextAct_ = t.now + kReadTime;
    nextVisit_ = t.now + kVisitEvery;
    return;
  }
  visit_ = hasStore && turn == 0 ? Visit::Store : turn == (hasStore ? 1 : 0) ? Visit::Manage : Visit::Settings;
  ++visits_;
  ++screensOpened;
  visitStep_ = 0;
  const SeenButton* open = bar[visit_ == Visit::Store ? 3 : visit_ == Visit::Manage ? 1 : 2];
  if (visit_ == Visit::Store) store.Begin(t.now);
  if (t.log) *t.log << "bot: vtank: opens " << (visit_ == Visit::Store ? "the store" : visit_ == Visit::Manage ? "the fish" : "the backdrops") << " of " << bar.size() << " bar buttons\n";
  TapScreen(t, open->rect.Center().x, open->rect.Center().y);
  nextAct_ = t.now + kReadTime;
  nextVisit_ = t.now + kVisitEvery;
}

void VirtualTankPlay::Manage(BotTurn& t) {
  const std::vector<const SeenButton*> top = OnTop(t.view);
  // The fish grid: the many buttons of one size.
  std::map<std::pair<int, int>, int> sizes;
  for (const SeenButton* b : OnTop(t.view, false)) ++sizes[{int(b->rect.w), int(b->rect.h)}];
  std::pair<int, int> grid{0, 0};
  int most = 0;
  for (auto& [size, n] : sizes)
    if (n > most) most = n, grid = size;
  std::vector<const SeenButton*> fish;
  for (const SeenButton* b : top)
    if (most >= 5 && std::pair<int, int>{int(b->rect.w), int(b->rect.h)} == grid) fish.push_back(b);
  ++visitStep_;
  if (visitStep_ <= 2 && !fish.empty()) {
    const SeenButton* pick = fish[static_cast<size_t>(visitStep_ - 1) % fish.size()];
    // Pressing the same fish twice would hide it: each look picks another one.
    if (visitStep_ == 2 && fish.size() == 1) {
      visitStep_ = 3;
    } else {
      TapScreen(t, pick->rect.Center().x, pick->rect.Center().y);
      nextAct_ = t.now + kReadTime;
      return;
    }
  }
  if (sellOne && fishSold == 0 && visitStep_ == 3) {
    // The sell button is the lone wide one under the details, below show/hide and rename.
    const SeenButton* lowest = nullptr;
    for (const SeenButton* b : top)
      if (std::pair<int, int>{int(b->rect.w), int(b->rect.h)} != grid && b->rect.w > b->rect.h * 2.0f &&
          !t.view.ButtonText(*b).empty() && (!lowest || b->rect.y > lowest->rect.y) && b->rect.Center().x > static_cast<float>(Camera::ScreenWidth()) * 0.6f)
        lowest = b;
    if (lowest) {
      ++fishSold;
      TapScreen(t, lowest->rect.Center().x, lowest->rect.Center().y);
      nextAct_ = t.now + kReadTime;
      return;
    }
  }
  for (const SeenButton* b : top)
    if (t.view.ButtonShows(*b, "icon_close")) {
      TapScreen(t, b->rect.Center().x, b->rect.Center().y);
      break;
    }
  visit_ = Visit::None;
}

void VirtualTankPlay::Settings(BotTurn& t) {
  const std::vector<const SeenButton*> top = OnTop(t.view);
  ++visitStep_;
  const char* icon = visitStep_ <= 2 ? "icon_play" : "icon_close";
  for (const SeenButton* b : top)
    if (t.view.ButtonShows(*b, icon)) {
      TapScreen(t, b->rect.Center().x, b->rect.Center().y);
      nextAct_ = t.now + kReadTime;
      break;
    }
  if (visitStep_ > 2) visit_ = Visit::None;
}

}  // namespace aq::sim
