#pragma once
// When aliens come to each tank: the one table of the game's alien schedule. An entry names the
// alien it wants, and may name a plain alien to take its place in a build without it.
#include <span>
#include <string_view>

namespace aq {

struct Template;

struct AlienAsk {
  std::string_view name;     // template asked for
  std::string_view standIn;  // plain alien used while `name` is not registered; empty for none
};

struct ScheduleEntry {
  float at = 0.0f;              // tank seconds (scaled) after which the entry is announced
  AlienAsk alien;
  bool shootingLesson = false;  // the tank's shooting lesson pops up with this entry's warning
};

// The entries of a tank scene, in announcement order; empty for a tank without aliens.
std::span<const ScheduleEntry> ScheduleFor(std::string_view scene);
// The template an entry gets now: the one asked for, else its stand-in; null if neither exists.
const Template* ResolveAlien(const AlienAsk& ask);

}  // namespace aq
