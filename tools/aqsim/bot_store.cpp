#include "aqsim/bot_store.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string_view>

#include "aqsim/bot_hand.h"
#include "aqsim/bot_tank.h"
#include "aqsim/bot_view.h"
#include "platform/random.h"

namespace aq::sim {
namespace {

constexpr double kTapRest = 0.35;
constexpr double kReadTime = 0.8;
constexpr int kBuysAVisit = 3;
// Names a person might give a new fish, Santa among them (the store has a surprise for it).
constexpr std::string_view kNames[] = {"Bubbles", "Santa", "Goldie", "Pip", "Splash", "Marlo", "Coral", "Zippy"};

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Number(std::string_view s) {
  long long v = 0;
  for (char c : s) v = std::min<long long>(v * 10 + (c - '0'), 1'000'000'000);
  return static_cast<int>(v);
}

bool Inside(const ScreenRect& outer, const ScreenRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The buttons over the topmost dimmer, what the open screen offers.
std::vector<const SeenButton*> OnTop(const BotView& v) {
  std::vector<const SeenButton*> out;
  for (const SeenButton& b : v.Buttons())
    if (b.drawIndex > v.DimmerIndex() && b.interactable) out.push_back(&b);
  return out;
}

// The balance on the counter drawn over the dimmer (the store's own), or -1.
int ShellsShown(const BotView& v) {
  for (const SeenPicture& p : v.Pictures()) {
    if (p.drawIndex <= v.DimmerIndex() || p.sprite != "ui_money_counter") continue;
    for (const SeenText& t : v.Texts())
      if (t.drawIndex > p.drawIndex && AllDigits(t.text) && p.rect.Contains(t.rect.Center())) return Number(t.text);
  }
  return -1;
}

}  // namespace

void StoreVisit::Begin(double now) {
  nextAct_ = now + kReadTime;
  boughtThisVisit_ = 0;
  name_.clear();
  typed_ = 0;
  tried_.clear();
}

void StoreVisit::Tap(BotTurn& t, float x, float y, double rest) {
  t.hand.Tap(t.input, {x, y});
  ++taps;
  nextAct_ = t.now + rest;
}

bool StoreVisit::Step(BotTurn& t) {
  if (t.now < nextAct_) return true;
  const BotView& v = t.view;
  const std::vector<const SeenButton*> top = OnTop(v);
  if (top.empty()) return false;  // the store is gone (closed, or the scene changed)

  // The naming dialog: letter keys.
  std::vector<const SeenButton*> keys;
  for (const SeenButton* b : top) {
    const std::string_view text = v.ButtonText(*b);
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') keys.push_back(b);
  }
  if (keys.size() >= 20) {
    if (name_.empty()) name_ = std::string(kNames[static_cast<size_t>(t.rng.Range(0, static_cast<int>(std::size(kNames))))]);
    if (typed_ < name_.size()) {
      const char want = static_cast<char>(std::toupper(static_cast<unsigned char>(name_[typed_])));
      for (const SeenButton* k : keys)
        if (v.ButtonText(*k)[0] == want) {
          if (t.log) *t.log << "bot: store: types " << want << " of " << name_ << "\n";
          ++typed_;
          ++lettersTyped;
          Tap(t, k->rect.Center().x, k->rect.Center().y, kTapRest);
          return true;
        }
      typed_ = name_.size();  // a letter it cannot find: settle for what is typed
    }
    // OK is the left one of the two wide buttons at the bottom (space and erase sit above).
    const SeenButton* ok = nullptr;
    float lowest = 0.0f;
    for (const SeenButton* b : top)
      if (b->rect.w > b->rect.h * 2.0f) lowest = std::max(lowest, b->rect.y);
    for (const SeenButton* b : top)
      if (b->rect.w > b->rect.h * 2.0f && b->rect.y >= lowest - 2.0f && (!ok || b->rect.x < ok->rect.x)) ok = b;
    if (ok) {
      ++fishBought;
      ++boughtThisVisit_;
      name_.clear();
      typed_ = 0;
      Tap(t, ok->rect.Center().x, ok->rect.Center().y, kReadTime);
    }
    return true;
  }

  // The store itself: its cards carry the slot picture.
  std::vector<const SeenButton*> cards;
  for (const SeenButton* b : top)
    if (v.ButtonShows(*b, "ui_slot")) cards.push_back(b);
  if (cards.empty()) {
    // A notice: one button closes it; two ask a question, answered yes on the left.
    const SeenButton* pick = nullptr;
    for (const SeenButton* b : top)
      if (!v.ButtonShows(*b, "icon_close") && (!pick || b->rect.x < pick->rect.x)) pick = b;
    if (top.size() == 2 && pick) ++upgradesBought;
    if (pick) Tap(t, pick->rect.Center().x, pick->rect.Center().y, kReadTime);
    return true;
  }
  const int shells = ShellsShown(v);
  // The cheapest card it can afford and has not tried this visit.
  const SeenButton* buy = nullptr;
  int cheapest = 0;
  if (boughtThisVisit_ < kBuysAVisit && shells >= 0) {
    for (const SeenButton* card : cards) {
      int price = -1;
      for (size_t i = 0; i < card->textCount; ++i)
        if (AllDigits(v.ButtonText(*card, i))) price = Number(v.ButtonText(*card, i));
      if (price < 0 || price > shells) continue;
      for (const SeenButton* b : top)
        if (b != card && Inside(card->rect, b->rect) && std::find(tried_.begin(), tried_.end(), b->id) == tried_.end() &&
            (!buy || price < cheapest)) {
          buy = b;
          cheapest = price;
        }
    }
  }
  if (buy) {
    tried_.push_back(buy->id);
    if (t.log) *t.log << "bot: store: buys for " << cheapest << " of " << shells << " shells\n";
    Tap(t, buy->rect.Center().x, buy->rect.Center().y, kReadTime);
    return true;
  }
  for (const SeenButton* b : top)
    if (v.ButtonShows(*b, "icon_close")) {
      Tap(t, b->rect.Center().x, b->rect.Center().y, kReadTime);
      return false;
    }
  return false;
}

}  // namespace aq::sim
