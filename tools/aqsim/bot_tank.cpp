#include "aqsim/bot_tank.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "aqsim/bot_aliens.h"
#include "aqsim/bot_creatures.h"
#include "aqsim/bot_hand.h"
#include "aqsim/bot_view.h"
#include "platform/camera.h"
#include "platform/random.h"
#include "platform/render.h"

namespace aq::sim {
namespace {

// What a player learns within a few minutes: a fed guppy comes back for more about eight seconds
// later, a carnivore about twelve, and a fish goes sickly green when it has waited too long.
constexpr double kHungryAfter = 8.0;
constexpr double kHunterHungryAfter = 12.0;
constexpr double kForgetAfter = 3.0;
constexpr int kFoodCost = 5;
// Where food may be dropped (inside the glass, below the shop bar).
constexpr Rect kDropArea{-3.3f, -1.5f, 6.6f, 2.7f};
constexpr float kWaterLine = 1.55f;
constexpr float kCoinReach = 2.6f;
constexpr int kChainLimit = 8;
constexpr double kShootGiveUp = 0.5;  // no shot seen this long after pressing: the press missed
constexpr double kShotsStopped = 1.5;
constexpr float kFreshFoodReach = 0.5f;  // a piece this near the finger has just left it
constexpr int kGusFoodOut = 10;
constexpr double kTapRest = 0.07;
constexpr double kShopRest = 0.35;
constexpr double kFeedRest = 0.3;

enum class Creature { None, Guppy, Carnivore, Ultravore, Other };

struct FishLook {
  Creature creature = Creature::None;
  int size = 0;  // guppies: 1 small ... 5 star
  bool eating = false, dying = false;
  CreatureLook later;  // the later worlds' creatures (bot_creatures.h)
};

// "mediumeat_3" -> a medium guppy eating; "oscardie_1" -> a carnivore dying.
FishLook ReadFish(std::string_view name) {
  FishLook f;
  size_t cut = std::string_view::npos;
  for (std::string_view action : {"swim", "turn", "eat", "die"})
    if (size_t at = name.find(action); at != std::string_view::npos && at < cut) cut = at;
  if (cut == std::string_view::npos) return f;
  const std::string_view base = name.substr(0, cut), rest = name.substr(cut);
  f.eating = StartsWith(rest, "eat");
  f.dying = StartsWith(rest, "die");
  constexpr std::string_view kSizes[] = {"small", "medium", "large", "king", "star"};
  for (int i = 0; i < 5; ++i)
    if (base == kSizes[i]) {
      f.creature = Creature::Guppy;
      f.size = i + 1;
      return f;
    }
  f.later = ReadCreature(base);
  if (base == "oscar") f.creature = Creature::Carnivore;
  else if (base == "ultra") f.creature = Creature::Ultravore;
  else f.creature = Creature::Other;
  return f;
}

bool IsCoin(const SeenSprite& s) { return s.kind == SeenKind::Item && !StartsWith(s.name, "food_"); }
bool IsFood(const SeenSprite& s) { return s.kind == SeenKind::Item && StartsWith(s.name, "food_"); }
bool IsShot(const SeenSprite& s) { return s.kind == SeenKind::Effect && StartsWith(s.name, "laser"); }

// The sickly green of a starving fish: green well above red, little blue.
bool LooksStarving(Color c) { return c.g > c.r + 0.15f && c.b < 0.6f; }

}  // namespace

void TankPlay::Reset() {
  fishLayer_ = SortingLayers::IndexOf("Fish");
  fish_.clear();
  touched_.clear();
  gesture_ = Gesture::None;
  target_ = 0;
  chain_ = 0;
  readyAt_ = nextShop_ = nextFeed_ = 0;
  pets.Reset();
  lastFired_ = -1;
}

void TankPlay::Interrupt(BotTurn& t) {
  t.hand.Release(t.input);
  gesture_ = Gesture::None;
}

const SeenSprite* TankPlay::FindSprite(const BotView& v, uint64_t id) const {
  for (const SeenSprite& s : v.Sprites())
    if (s.id == id) return &s;
  return nullptr;
}

bool TankPlay::Touched(uint64_t id) const { return std::find(touched_.begin(), touched_.end(), id) != touched_.end(); }

bool TankPlay::HasSign(Vec2 fish) const {
  for (const Vec2& p : signs_)
    if (std::fabs(p.x - fish.x) < 0.25f && p.y > fish.y && p.y - fish.y < 0.8f) return true;
  return false;
}

bool TankPlay::CoinNear(const BotView& v, Vec2 world, float r) const {
  for (const SeenSprite& s : v.Sprites())
    if (IsCoin(s) && Vec2::Distance(s.world, world) < r) return true;
  return false;
}

void TankPlay::Notice(BotTurn& t) {
  census_ = {};
  // Where hunger is shown, a small bubble floats over a hungry fish's head.
  signs_.clear();
  for (const SeenSprite& s : t.view.Sprites())
    if (s.kind == SeenKind::Effect && StartsWith(s.name, "bubble") && s.layer == fishLayer_) signs_.push_back(s.world);
  for (const SeenSprite& s : t.view.Sprites()) {
    if (IsFood(s)) ++census_.food;
    if (s.kind != SeenKind::Fish) continue;
    const FishLook look = ReadFish(s.name);
    if (look.creature == Creature::None || look.dying) continue;
    auto it = std::find_if(fish_.begin(), fish_.end(), [&](const Fish& f) { return f.id == s.id; });
    if (it == fish_.end()) {
      // A fish that just arrived comes hungry.
      Fish f;
      f.id = s.id;
      f.eatsFood = look.creature == Creature::Guppy ||
                   (look.creature == Creature::Other && (look.later.kind == FloorKind::None || EatsFood(look.later.kind)));
      f.hungryAfter = f.eatsFood ? kHungryAfter : kHunterHungryAfter;
      f.lastMeal = t.now - f.hungryAfter;
      fish_.push_back(f);
      it = fish_.end() - 1;
    }
    it->lastSeen = t.now;
    it->at = s.world;
    it->tinted = LooksStarving(s.color) || HasSign(s.world);
    if (look.eating) it->lastMeal = t.now;
    const bool hungry = it->tinted || t.now - it->lastMeal >= it->hungryAfter;
    switch (look.creature) {
      case Creature::Guppy:
        ++census_.guppies;
        census_.smallGuppies += look.size == 1;
        census_.largeGuppies += look.size >= 3;
        break;
      case Creature::Carnivore:
        ++census_.carnivores;
        census_.hungryCarnivores += hungry;
        break;
      case Creature::Ultravore: ++census_.ultravores; break;
      default:
        if (look.later.kind != FloorKind::None) CountCreature(census_, look.later, hungry);
        else ++census_.otherFish;
        break;
    }
  }
  std::erase_if(fish_, [&](const Fish& f) { return t.now - f.lastSeen > kForgetAfter; });
  // Coins the bot touched and no longer sees are gone for good.
  if (touched_.size() > 64) {
    std::erase_if(touched_, [&](uint64_t id) { return !FindSprite(t.view, id); });
  }
  ReadShop(t.view, shop_);
  for (const Offer& o : shop_.offers)
    if (o.good == Good::MaxFeed && o.level > 0) census_.maxFeed = o.level;
}

void TankPlay::Step(BotTurn& t) {
  Notice(t);

  if (gesture_ == Gesture::Shoot) return KeepShooting(t);
  if (gesture_ == Gesture::Collect) return KeepCollecting(t);
  if (t.hand.Down() || t.now < readyAt_) return;
  // A charged pet is let go on the aliens before the gun takes the finger.
  if (pets.Step(t, ChooseAlienTarget(t.view).sprite != nullptr)) {
    ++taps;
    Rest(t, kTapRest);
    return;
  }
  if (StartShooting(t)) return;
  if (Feed(t, true)) return;
  if (StartCollecting(t)) return;
  if (Feed(t, false)) return;
  Shop(t);
}

bool TankPlay::StartShooting(BotTurn& t) {
  const AlienTarget target = ChooseAlienTarget(t.view);
  if (!target.sprite) return false;
  gesture_ = Gesture::Shoot;
  Aim(target);
  if (t.log) *t.log << "bot " << t.now << "s: press on " << target.sprite->name << " at " << target.sprite->world.x << ","
                    << target.sprite->world.y << "\n";
  gestureStart_ = t.now;
  lastFired_ = -1;
  ++shotsHeld;
  t.hand.Press(t.input, Camera::WorldToScreen(AimPoint(*target.sprite, aimOffset_)));
  return true;
}

void TankPlay::Aim(const AlienTarget& target) {
  target_ = target.sprite->id;
  targetPriority_ = target.priority;
  aimOffset_ = target.aimOffset;
  firesShots_ = target.firesShots;
}

void TankPlay::KeepShooting(BotTurn& t) {
  // What the finger makes: shots, or for Gus free food sinking from under it.
  const Vec2 finger = Camera::ScreenToWorld(t.hand.At());
  for (const SeenSprite& s : t.view.Sprites())
    if (firesShots_ ? IsShot(s) : IsFood(s) && Vec2::Distance(s.world, finger) < kFreshFoodReach) lastFired_ = t.now;
  // With as much food out as Gus allows nothing new drops, and that is no miss.
  if (!firesShots_ && census_.food >= kGusFoodOut) lastFired_ = t.now;
  // Something more urgent came up (a missile for a fish): the finger slides over to it.
  const AlienTarget best = ChooseAlienTarget(t.view);
  if (best.sprite && best.priority > targetPriority_ && best.sprite->id != target_) {
    Aim(best);
    if (t.log) *t.log << "bot " << t.now << "s: over to " << best.sprite->name << "\n";
    gestureStart_ = t.now;
    lastFired_ = -1;
  }
  const SeenSprite* alien = FindSprite(t.view, target_);
  // Nothing from the finger since the press, or none for a while (the press went to a coin or a pet
  // over the alien, or the gun stopped): lift and try again.
  const bool missed = (lastFired_ < 0 && t.now - gestureStart_ > kShootGiveUp) ||
                      (lastFired_ >= 0 && t.now - lastFired_ > kShotsStopped);
  if (!alien || AlienPriority(ReadAlien(*alien)) == 0 || missed) {
    // Lifted: the alien is beaten, heals from shots now, or the press went to a coin over it.
    Interrupt(t);
    Rest(t, kTapRest);
    return;
  }
  // The finger follows it; the gun fires wherever the finger is.
  t.hand.Move(t.input, Camera::WorldToScreen(AimPoint(*alien, aimOffset_)));
}

const SeenSprite* TankPlay::NextCoin(const BotView& v, Vec2 from, float reach) const {
  const SeenSprite* best = nullptr;
  float bestD = reach;
  for (const SeenSprite& s : v.Sprites()) {
    if (!IsCoin(s) || Touched(s.id) || s.world.y > kWaterLine || s.color.a < 0.3f || LeaveForCreatures(s.name, census_))
      continue;
    const float d = Vec2::Distance(s.world, from);
    if (d < bestD) {
      best = &s;
      bestD = d;
    }
  }
  return best;
}

bool TankPlay::StartCollecting(BotTurn& t) {
  // The lowest coin first: it will reach the floor and fade soonest.
  const SeenSprite* first = nullptr;
  for (const SeenSprite& s : t.view.Sprites())
    if (IsCoin(s) && !Touched(s.id) && s.world.y < kWaterLine && s.color.a >= 0.3f &&
        !LeaveForCreatures(s.name, census_) && (!first || s.world.y < first->world.y))
      first = &s;
  if (!first) return false;
  gesture_ = Gesture::Collect;
  chain_ = 1;
  touched_.push_back(first->id);
  ++coinsTouched;
  t.hand.Press(t.input, first->screen);
  return true;
}

void TankPlay::KeepCollecting(BotTurn& t) {
  const Vec2 from = Camera::ScreenToWorld(t.hand.At());
  const SeenSprite* next = chain_ < kChainLimit ? NextCoin(t.view, from, kCoinReach) : nullptr;
  if (!next) {
    Interrupt(t);
    Rest(t, kTapRest);
    return;
  }
  // The finger slides straight onto the next coin, so it enters it on the way.
  ++chain_;
  touched_.push_back(next->id);
  ++coinsTouched;
  t.hand.Move(t.input, next->screen);
}

bool TankPlay::Feed(BotTurn& t, bool urgentOnly) {
  if (t.now < nextFeed_ || census_.food >= census_.maxFeed) return false;
  if (shop_.money >= 0 && shop_.money < kFoodCost) return false;
  // The hungriest fish that takes food: the one that ate longest ago, the starving ones first.
  const Fish* hungriest = nullptr;
  for (const Fish& f : fish_) {
    if (!f.eatsFood || f.lastSeen != t.now) continue;
    const bool hungry = f.tinted || t.now - f.lastMeal >= f.hungryAfter;
    if (!hungry || (urgentOnly && !f.tinted)) continue;
    if (!hungriest || (f.tinted && !hungriest->tinted) ||
        (f.tinted == hungriest->tinted && f.lastMeal < hungriest->lastMeal))
      hungriest = &f;
  }
  if (!hungriest) return false;
  // Just above it, so the piece sinks to it.
  Vec2 drop{hungriest->at.x + t.rng.Range(-0.15f, 0.15f), hungriest->at.y + 0.45f};
  drop.x = std::clamp(drop.x, kDropArea.x, kDropArea.x + kDropArea.w);
  drop.y = std::clamp(drop.y, kDropArea.y, kDropArea.y + kDropArea.h);
  // A coin under the finger would take the press instead.
  if (CoinNear(t.view, drop, 0.35f))
    drop.x = std::clamp(drop.x + (drop.x > 0 ? -0.5f : 0.5f), kDropArea.x, kDropArea.x + kDropArea.w);
  t.hand.Tap(t.input, Camera::WorldToScreen(drop));
  ++taps;
  nextFeed_ = t.now + kFeedRest;
  Rest(t, kTapRest);
  return true;
}

bool TankPlay::Shop(BotTurn& t) {
  if (t.now < nextShop_) return false;
  const Offer* buy = ChoosePurchase(shop_, census_, buyEggs);
  if (!buy) return false;
  t.hand.Tap(t.input, buy->at);
  ++purchases;
  if (t.log)
    *t.log << "bot " << t.now << "s: buy good " << static_cast<int>(buy->good) << " level " << buy->level << " for "
           << buy->price << " of " << shop_.money << " (guppies " << census_.guppies << ", small "
           << census_.smallGuppies << ", carnivores " << census_.carnivores << ", hungry " << census_.hungryCarnivores
           << ", feed " << census_.maxFeed << ")\n";
  // Let the counter and the price tags catch up before reading them again.
  nextShop_ = t.now + kShopRest;
  Rest(t, kTapRest);
  return true;
}

}  // namespace aq::sim
