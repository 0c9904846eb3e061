#include "aqsim/bot_pets.h"

#include <array>
#include <ostream>

#include "aqsim/bot_hand.h"
#include "aqsim/bot_tank.h"
#include "aqsim/bot_view.h"
#include "platform/random.h"

namespace aq::sim {
namespace {

constexpr double kPetRest = 1.5;
// The charge shows once it has a level; uncharged it is not drawn at all.
constexpr float kChargeSeen = 0.5f;
// A person watches the magician swim a little before trying it.
constexpr double kMagicianAfter = 4.0;
// The menu grows in; its buttons stand still after this.
constexpr double kMenuSettle = 0.5;
// A menu shows many pet pictures; a popup with one or two is something else.
constexpr int kMenuPictures = 10;
constexpr double kMenuGap = 0.1;

// The pets the bot has learnt to get the most from: the coin collectors, the clam whose pearls it
// taps, and the fighters that bite raiders.
constexpr std::array<std::string_view, 5> kWanted{"stinkyswim_0", "clydeswim_0", "nikoswim_0", "itchyswim_0",
                                                   "rufusswim_0"};

// The pet drawn on a button (a swimming frame over the round button), or empty.
std::string_view PetOn(const BotView& v, const SeenButton& b) {
  for (uint32_t i = b.firstPicture; i < b.firstPicture + b.pictureCount; ++i) {
    const std::string_view s = v.Pictures()[i].sprite;
    if (s.size() > 6 && s.substr(s.size() - 6) == "swim_0") return s;
  }
  return {};
}

}  // namespace

void PetPlay::Reset() {
  nextTap_ = 0;
  askedMagician_ = false;
  menuSeen_ = 0;
}

bool PetPlay::Step(BotTurn& t, bool alienIn) {
  if (t.now < nextTap_) return false;
  for (const SeenSprite& s : t.view.Sprites()) {
    // The open clam with its pearl: taken before it shuts again.
    const bool pearl = s.kind == SeenKind::Pet && StartsWith(s.name, "niko_open_pearl");
    // The eel's charge spent on the aliens in the tank, rather than on nothing when it goes off
    // by itself.
    const bool charge = alienIn && s.kind == SeenKind::Effect && StartsWith(s.name, "zapcharge") &&
                        s.color.a >= kChargeSeen;
    // The magician, in a quiet moment: the menu pauses the tank while it shows.
    const bool magician = !alienIn && !askedMagician_ && t.now >= kMagicianAfter && s.kind == SeenKind::Pet &&
                          StartsWith(s.name, "presto") && !StartsWith(s.name, "presto_poof");
    if (!pearl && !charge && !magician) continue;
    nextTap_ = t.now + kPetRest;
    if (t.log) *t.log << "bot " << t.now << "s: tap " << s.name << "\n";
    t.hand.Tap(t.input, s.screen);
    if (magician) askedMagician_ = true;
    else ++(pearl ? pearls : releases);
    return true;
  }
  return false;
}

bool PetPlay::PickInMenu(BotTurn& t) {
  const BotView& v = t.view;
  const SeenButton* first = nullptr;
  std::array<const SeenButton*, kWanted.size()> liked{};
  size_t likedCount = 0;
  int pictures = 0;
  for (const SeenButton& b : v.Buttons()) {
    if (!b.interactable || b.drawIndex <= v.DimmerIndex()) continue;
    const std::string_view pet = PetOn(v, b);
    if (pet.empty()) continue;
    ++pictures;
    if (!first) first = &b;
    for (std::string_view w : kWanted)
      if (pet == w && likedCount < liked.size()) liked[likedCount++] = &b;
  }
  if (pictures < kMenuPictures) {
    menuSeen_ = 0;
    return false;
  }
  // The same menu opens again and again; a look without it in between makes it a new showing.
  if (menuSeen_ != first->id || t.now - menuLastSeen_ > kMenuGap) {
    menuSeen_ = first->id;
    menuSince_ = t.now;
    ++menusOpened;
  }
  menuLastSeen_ = t.now;
  if (t.now - menuSince_ < kMenuSettle || t.hand.Down()) return true;
  // Which of the liked ones, the run's dice say.
  const SeenButton* pick = likedCount ? liked[static_cast<size_t>(t.rng.Range(0, static_cast<int>(likedCount)))] : first;
  if (t.log) *t.log << "bot " << t.now << "s: pick " << PetOn(v, *pick) << " in the pet menu\n";
  t.hand.Tap(t.input, pick->rect.Center());
  ++petsPicked;
  menuSince_ = t.now + 1e9;  // one tap for this menu
  return true;
}

}  // namespace aq::sim
