#include "aqsim/bot_aliens.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "aqsim/bot_view.h"

namespace aq::sim {
namespace {

bool Dying(std::string_view name) { return name.find("die") != std::string_view::npos; }

// Gus is fed from just above, so the pieces sink into him.
constexpr Vec2 kAboveGus{0.0f, 0.55f};

// Open water: below the shop bar, above the floor.
constexpr float kAimTop = 1.2f, kAimBottom = -1.7f;

}  // namespace

Vec2 AimPoint(const SeenSprite& s, Vec2 offset) {
  Vec2 p = s.world + offset;
  p.y = std::clamp(p.y, kAimBottom, kAimTop);
  return p;
}

AlienLook ReadAlien(const SeenSprite& s) {
  if (s.kind != SeenKind::Alien || Dying(s.name)) return AlienLook::None;
  const std::string_view n = s.name;
  if (StartsWith(n, "missile")) return AlienLook::Missile;
  if (StartsWith(n, "energyball")) return StartsWith(n, "energyball_spent") ? AlienLook::None : AlienLook::Ball;
  if (StartsWith(n, "crosshair")) return AlienLook::None;
  // A sleeping tail head and the armour between are not where a shot counts.
  if (StartsWith(n, "bilaterus_tail") || StartsWith(n, "bilaterus_segment")) return AlienLook::None;
  if (StartsWith(n, "gus")) return AlienLook::Gus;
  if (StartsWith(n, "squid_regen")) return AlienLook::HealingSquid;
  if (s.size.y <= 0.3f) return AlienLook::None;  // still coming through its portal
  if (StartsWith(n, "cyrax")) return AlienLook::Boss;
  return AlienLook::Plain;
}

int AlienPriority(AlienLook look) {
  switch (look) {
    case AlienLook::Gus: return 5;  // while he lives no shot leaves the gun
    case AlienLook::Missile:
    case AlienLook::Ball: return 4;
    case AlienLook::Plain: return 3;
    case AlienLook::Boss: return 2;
    case AlienLook::HealingSquid:
    case AlienLook::None: break;
  }
  return 0;
}

AlienTarget ChooseAlienTarget(const BotView& v) {
  AlienTarget best;
  for (const SeenSprite& s : v.Sprites()) {
    const AlienLook look = ReadAlien(s);
    const int p = AlienPriority(look);
    if (p == 0) continue;
    // Wholly under the shop bar or the floor: out of the finger's reach for now.
    if (std::fabs(AimPoint(s, {}).y - s.world.y) > s.size.y * 0.4f) continue;
    // Of equal ones, the one that came first (the oldest is usually the nearest to a meal).
    if (p > best.priority || (p == best.priority && s.id < best.sprite->id)) {
      best.sprite = &s;
      best.look = look;
      best.priority = p;
    }
  }
  if (best.look == AlienLook::Gus) {
    best.aimOffset = kAboveGus;
    best.firesShots = false;
  }
  return best;
}

const SeenButton* LostFightRestart(const BotView& v) {
  const SeenButton* restart = nullptr;
  for (const SeenButton& b : v.Buttons()) {
    if (b.drawIndex <= v.DimmerIndex() || !b.interactable) continue;
    if (v.ButtonShows(b, "icon_restart")) restart = &b;
    else if (!v.ButtonShows(b, "icon_home")) return nullptr;  // there is more on offer: not a lost fight
  }
  return restart;
}

}  // namespace aq::sim
