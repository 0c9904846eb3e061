#include "aqsim/bot_screens.h"

#include <algorithm>
#include <cctype>

#include "aqsim/bot_hand.h"
#include "aqsim/bot_tank.h"
#include "aqsim/bot_view.h"

namespace aq::sim {
namespace {

constexpr double kSettle = 0.4;
constexpr double kPressRest = 0.5;
constexpr double kRetryRest = 5.0;
constexpr double kPetTapRest = 0.3;
constexpr int kMinimumPets = 3;

// Icons of the ways back or aside: home, back, settings, links, renaming, pausing.
constexpr std::string_view kAside[] = {"icon_back",  "icon_home",     "icon_link",  "icon_pencil", "icon_music",
                                       "icon_pause", "icon_language", "icon_shell", "icon_star",   "icon_restart"};

// Pets the bot likes best, for what they do for the tank; any other open pet comes after.
constexpr std::string_view kFavourites[] = {"prego", "stinky", "niko", "itchy", "zorf", "clyde", "vert", "rufus"};

bool HasDigit(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

int Taste(std::string_view pet) {
  for (size_t i = 0; i < std::size(kFavourites); ++i)
    if (kFavourites[i] == pet) return static_cast<int>(i);
  return static_cast<int>(std::size(kFavourites));
}

}  // namespace

int GoOnScore(const BotView& v, const SeenButton& b, bool popup) {
  if (!b.interactable) return 0;
  if (v.ButtonShows(b, "icon_play")) return 3;
  for (std::string_view icon : kAside)
    if (v.ButtonShows(b, icon)) return 0;
  if (v.ButtonShows(b, "icon_close")) return popup ? 1 : 0;
  // A plain captioned button: "OK", "Continue".
  return b.textCount > 0 && v.ButtonPicture(b, "icon_").empty() ? 2 : 0;
}

void ScreenPlay::Reset() {
  lastPressed_ = 0;
  samePresses_ = 0;
  tappedCards_ = 0;
  chosenAtTap_ = 0;
  gaveUpChoosing_ = false;
  seenButton_ = 0;
  seenSince_ = 0;
  readyAt_ = 0;
}

const SeenButton* ScreenPlay::BestButton(const BotView& v, uint32_t above, bool popup) const {
  const SeenButton* best = nullptr;
  int bestScore = 0;
  for (const SeenButton& b : v.Buttons()) {
    if (b.drawIndex <= above) continue;
    const int s = GoOnScore(v, b, popup);
    if (s > bestScore) {
      best = &b;
      bestScore = s;
    }
  }
  return best;
}

bool ScreenPlay::PressWhenSettled(BotTurn& t, const SeenButton* b) {
  if (!b) {
    seenButton_ = 0;
    return false;
  }
  if (b->id != seenButton_) {
    seenButton_ = b->id;
    seenSince_ = t.now;
  }
  if (t.now - seenSince_ < kSettle || t.now < readyAt_ || t.hand.Down()) return true;
  t.hand.Tap(t.input, b->rect.Center());
  ++presses;
  // A button that leads nowhere (its screen stays) is tried again only now and then.
  samePresses_ = b->id == lastPressed_ ? samePresses_ + 1 : 1;
  lastPressed_ = b->id;
  readyAt_ = t.now + (samePresses_ >= 3 ? kRetryRest : kPressRest);
  seenButton_ = 0;
  return true;
}

bool ScreenPlay::Popup(BotTurn& t) {
  if (!t.view.DimmerIndex()) return false;
  return PressWhenSettled(t, BestButton(t.view, t.view.DimmerIndex(), true));
}

bool ScreenPlay::GoOn(BotTurn& t) { return PressWhenSettled(t, BestButton(t.view, t.view.TopFullIndex(), false)); }

bool ScreenPlay::ChoosePets(BotTurn& t) {
  const BotView& v = t.view;
  struct Card {
    const SeenSprite* portrait;
    bool locked, chosen;
  };
  Card best{nullptr, false, false};
  int chosen = 0, cards = 0;
  for (const SeenSprite& p : v.Sprites()) {
    if (p.kind != SeenKind::Pet || !StartsWith(p.name, "portrait_")) continue;
    ++cards;
    // The card drawn at the portrait's place tells its state: a lock over it, or a glowing rim.
    Card c{&p, false, false};
    for (const SeenSprite& s : v.Sprites()) {
      if (s.kind != SeenKind::Ui || Vec2::Distance(s.world, p.world) > 0.1f) continue;
      if (s.name == "ui_slot_locked" && (s.layer > p.layer || (s.layer == p.layer && s.order > p.order)))
        c.locked = true;
      if (s.name == "ui_slot_highlight") c.chosen = true;
    }
    if (c.locked) continue;
    if (c.chosen) {
      ++chosen;
      continue;
    }
    const std::string_view pet = p.name.substr(9);
    if (!best.portrait || Taste(pet) < Taste(best.portrait->name.substr(9))) best = c;
  }
  if (cards == 0) return false;
  // The pets-left line shows a number until enough are chosen.
  bool moreWanted = false;
  for (const SeenText& s : v.Texts())
    if (s.button < 0 && HasDigit(s.text)) moreWanted = true;
  const bool wantMore = chosen < kMinimumPets || moreWanted;
  if (best.portrait && wantMore && !gaveUpChoosing_) {
    if (t.hand.Down() || t.now < readyAt_) return true;
    // A tap that chose nothing means every place is taken: the line's number was something else.
    if (tappedCards_ > 0 && chosen <= chosenAtTap_) {
      gaveUpChoosing_ = true;
    } else {
      chosenAtTap_ = chosen;
      ++tappedCards_;
      t.hand.Tap(t.input, best.portrait->screen);
      ++petsChosen;
      readyAt_ = t.now + kPetTapRest;
      return true;
    }
  }
  return GoOn(t);
}

}  // namespace aq::sim
