#pragma once
// What the bot has learnt about the aliens from how they look: which drawn things can be shot
// and which first. Missiles and energy balls go for a fish, so they come before everything;
// Gus cannot be shot at all (a tap feeds him); a squid glowing green heals from shots, so it is
// left alone until the glow goes; of Bilaterus only the waking head counts, never its body.
#include <cstdint>

#include "platform/math.h"

namespace aq::sim {

class BotView;
struct SeenButton;
struct SeenSprite;

enum class AlienLook : uint8_t {
  None,         // not an alien, or one the finger can do nothing about now
  Plain,        // an alien to shoot
  Boss,
  Gus,          // shots become food: feed him instead
  HealingSquid,
  Missile,
  Ball,
};

// How the bot reads one drawn sprite.
AlienLook ReadAlien(const SeenSprite& s);

struct AlienTarget {
  const SeenSprite* sprite = nullptr;
  AlienLook look = AlienLook::None;
  int priority = 0;     // higher first
  Vec2 aimOffset;       // world offset from the sprite to press at (above Gus, where food drops)
  bool firesShots = true;
};

// The best thing to press on now, or one with a null sprite.
AlienTarget ChooseAlienTarget(const BotView& v);
// Where to press for a target: its centre plus the offset, kept in open water, so a big alien
// that swims up under the shop bar is hit on the part that still shows.
Vec2 AimPoint(const SeenSprite& s, Vec2 offset);
// A popup that offers nothing but a new try and the way home (a lost boss fight): its restart.
const SeenButton* LostFightRestart(const BotView& v);
// Priority of a target of that look (0: not a target).
int AlienPriority(AlienLook look);

}  // namespace aq::sim
