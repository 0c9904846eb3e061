#include "aqsim/bot_pets.h"

#include <ostream>

#include "aqsim/bot_hand.h"
#include "aqsim/bot_tank.h"
#include "aqsim/bot_view.h"

namespace aq::sim {
namespace {

constexpr double kPetRest = 1.5;
// The charge shows once it has a level; uncharged it is not drawn at all.
constexpr float kChargeSeen = 0.5f;

}  // namespace

bool PetPlay::Step(BotTurn& t, bool alienIn) {
  if (t.now < nextTap_) return false;
  for (const SeenSprite& s : t.view.Sprites()) {
    // The open clam with its pearl: taken before it shuts again.
    const bool pearl = s.kind == SeenKind::Pet && StartsWith(s.name, "niko_open_pearl");
    // The eel's charge spent on the aliens in the tank, rather than on nothing when it goes off
    // by itself.
    const bool charge = alienIn && s.kind == SeenKind::Effect && StartsWith(s.name, "zapcharge") &&
                        s.color.a >= kChargeSeen;
    if (!pearl && !charge) continue;
    nextTap_ = t.now + kPetRest;
    if (t.log) *t.log << "bot " << t.now << "s: tap " << s.name << "\n";
    t.hand.Tap(t.input, s.screen);
    ++(pearl ? pearls : releases);
    return true;
  }
  return false;
}

}  // namespace aq::sim
