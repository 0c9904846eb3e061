/*
 * Keeps running totals of the coins and alien health the pets take, and offers both to the
 * simulator as text figures. Counting sits beside the state change, so a pet that goes through
 * these calls is counted.
 */
#include "pets/pet_tally.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/object.h"
#include "platform/sim_hooks.h"
#include "tank/alien_health.h"
#include "tank/money_cs.h"

namespace aq::pet_tally {

Tally& Run() {
  static Tally t;
  return t;
}

void Collect(Money_CS& coin) {
  if (!coin.Clicked) ++Run().coins;
  coin.Clicked = true;
}

void Collect(SceneObject& coin) {
  if (auto* m = coin.GetComponent<Money_CS>()) Collect(*m);
}

bool Hurt(SceneObject& target, int damage) {
  int* health = alien_health::Of(target);
  if (!health) return false;
  // Damage beyond the remaining health is not counted: 10 against 4 adds 4 and leaves -6, after
  // which further hits add nothing.
  if (*health > 0 && damage > 0) Run().damage += std::min(damage, *health);
  *health -= damage;
  return true;
}

bool IsAlien(SceneObject& target) { return alien_health::Of(target) != nullptr; }

namespace {
sim::FigureDef g_coins{"pets.coins", []() -> std::optional<std::string> { return std::to_string(Run().coins); }};
sim::FigureDef g_damage{"pets.damage", []() -> std::optional<std::string> { return std::to_string(Run().damage); }};
}  // namespace

}  // namespace aq::pet_tally
