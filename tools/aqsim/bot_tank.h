#pragma once
// The bot in a tank: shoots aliens while they are in the water, feeds fish that look hungry,
// slides its finger over coins, and shops. It remembers what it has seen (when each fish last
// ate, which coins it has touched) only by the objects' looks between frames.
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "aqsim/bot_pets.h"
#include "aqsim/bot_shop.h"
#include "platform/math.h"

namespace aq {
class InputRouter;
class Rng;
}  // namespace aq

namespace aq::sim {

class BotHand;
class BotView;
struct SeenSprite;
struct AlienTarget;

// What each part of the bot is handed for one frame.
struct BotTurn {
  const BotView& view;
  BotHand& hand;
  InputRouter& input;
  Rng& rng;
  double now = 0;               // seconds of play the bot has watched
  std::ostream* log = nullptr;  // what the bot does and why, for whoever tunes it
};

class TankPlay {
 public:
  // Forgets everything: a new tank.
  void Reset();
  // One frame of play; the screen is a tank with no popup over it.
  void Step(BotTurn& t);
  // Lifts the finger and drops the gesture (a popup came up).
  void Interrupt(BotTurn& t);
  bool buyEggs = true;

  // Counters for the run's figures.
  int taps = 0, purchases = 0, coinsTouched = 0, shotsHeld = 0;
  PetPlay pets;

 private:
  struct Fish {
    uint64_t id = 0;
    double lastMeal = 0, lastSeen = 0;
    Vec2 at;
    bool eatsFood = false;  // takes food pieces (guppies and fish the bot does not know)
    double hungryAfter = 0;
    bool tinted = false;  // looks hungry: sickly green, or a hunger bubble over its head
  };
  enum class Gesture { None, Shoot, Collect };

  void Notice(BotTurn& t);
  bool StartShooting(BotTurn& t);
  void KeepShooting(BotTurn& t);
  void Aim(const AlienTarget& target);
  bool StartCollecting(BotTurn& t);
  void KeepCollecting(BotTurn& t);
  bool Feed(BotTurn& t, bool urgentOnly);
  bool Shop(BotTurn& t);
  const SeenSprite* FindSprite(const BotView& v, uint64_t id) const;
  const SeenSprite* NextCoin(const BotView& v, Vec2 from, float reach) const;
  bool Touched(uint64_t id) const;
  bool HasSign(Vec2 fish) const;
  bool CoinNear(const BotView& v, Vec2 world, float r) const;
  void Rest(BotTurn& t, double seconds) { readyAt_ = t.now + seconds; }

  std::vector<Fish> fish_;
  std::vector<uint64_t> touched_;  // coins already taken
  std::vector<Vec2> signs_;        // hunger bubbles seen this look
  int fishLayer_ = 0;
  ShopReading shop_;
  Census census_;
  Gesture gesture_ = Gesture::None;
  uint64_t target_ = 0;
  int targetPriority_ = 0;
  Vec2 aimOffset_;
  bool firesShots_ = true;
  double gestureStart_ = 0;
  double lastFired_ = -1;
  int chain_ = 0;
  double readyAt_ = 0;
  double nextShop_ = 0;
  double nextFeed_ = 0;
};

}  // namespace aq::sim
