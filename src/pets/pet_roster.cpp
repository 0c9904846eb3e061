/*
 * Holds the motion constants of every pet in one compile-time table and looks rows up by template
 * name or by class. Small helpers fill in what most rows share, and a row that differs changes
 * single fields afterwards. The lookups hand out pointers and references into the static array, so
 * they stay valid for the whole run. Being constant, the table is ready before any dynamic
 * initialiser runs, which the template registration relies on.
 */
#include "pets/pet_roster.h"

#include <array>
#include <string>

#include "platform/log.h"

namespace aq {
namespace {

using P = PetPlacement;
using T = PetTurnCheck;
using W = WanderRule;

// Rows built by small helpers so each reads as one line of the table.
constexpr PetRow Free(std::string_view name, std::string_view cls, float speed, float rx, float ry, T turn,
                      float factor) {
  // Fields not set below keep the PetRow defaults, so such a pet starts anywhere in x -3 to 3 and
  // y -1 to 1.
  PetRow r{name, cls};
  r.initialSpeed = speed;
  r.freeX = rx;
  r.freeY = ry;
  r.turnCheck = turn;
  r.swimSpeedFactor = factor;
  return r;
}
constexpr PetRow Floor(std::string_view name, std::string_view cls, float y, float speed, T turn, float factor) {
  // These values are matched by position to the fields of PetRow, so a field inserted before rule
  // would shift them. The line y goes in twice, as yMin and yMax.
  PetRow r{name, cls, P::Bottom, -3.0f, 3.0f, y, y, speed, W::Floor};
  r.turnCheck = turn;
  r.swimSpeedFactor = factor;
  return r;
}
// The row comes in by value, so the change works on a copy and the whole expression stays
// constant.
constexpr PetRow With(PetRow r, auto&& change) {
  change(r);
  return r;
}

// The size must follow the number of rows. One row too many does not compile, while one too few
// leaves a last row with an empty name, which would be registered as a template too.
constexpr std::array<PetRow, 24> kRoster = {{
    // Tank pets, in the order the tanks unlock them.
    With(Floor("stinky", "Stinky_CS", -1.7f, 0.3f, T::AtPick, 0.0f), [](PetRow& r) {
      r.clampY = false;  // stays on its line below the box
      r.rightTurnInclusive = true;
      r.turnOnlyWhenIdle = true;
    }),
    With(PetRow{"niko", "Niko_CS", P::Own}, [](PetRow& r) { r.turnCheck = T::Never; }),
    With(Free("itchy", "Itchy_CS", 0.3f, 3.0f, 1.0f, T::EveryStep, 0.0f), [](PetRow& r) { r.rightTurnInclusive = true; }),
    Free("prego", "Prego_CS", 0.3f, 1.0f, 1.0f, T::AtPick, 0.0f),
    With(Free("zorf", "Zorf_CS", 0.3f, 1.0f, 1.0f, T::AtPick, 0.0f), [](PetRow& r) { r.turnAnimation = "zorf_turn"; }),
    Free("clyde", "Clyde_CS", 0.5f, 3.0f, 1.0f, T::Never, 0.0f),
    Free("vert", "Vert_CS", 0.3f, 1.0f, 1.0f, T::AtPick, 6.0f),
    Floor("rufus", "Rufus_CS", -1.75f, 0.3f, T::MoveLeft, 0.0f),
    With(Free("meryl", "Meryl_CS", 0.3f, 1.0f, 1.0f, T::AtPick, 6.0f), [](PetRow& r) { r.turnAnimation = "meryl_turn"; }),
    Free("wadsworth", "Wadsworth_CS", 0.3f, 1.0f, 1.0f, T::AtPick, 6.0f),
    With(Free("seymour", "Seymour_CS", 0.3f, 1.0f, 1.0f, T::AtPick, 1.0f), [](PetRow& r) {
      r.turnDelay = 1.0f;
      r.turnAnimation = "seymour_turn";
    }),
    With(Free("shrapnel", "Shrapnel_CS", 0.3f, 1.0f, 1.0f, T::AtPick, 3.0f),
         [](PetRow& r) { r.turnAnimation = "shrapnel_turn"; }),
    Free("gumbo", "Gumbo_CS", 0.3f, 1.0f, 1.0f, T::EveryStep, 6.0f),
    Free("blip", "Blip_CS", 0.3f, 1.0f, 1.0f, T::AtPick, 0.0f),
    Floor("rhubarb", "Rhubarb_CS", -1.75f, 0.2f, T::EveryStep, 5.0f),
    Floor("nimbus", "Nimbus_CS", -1.6f, 0.5f, T::EveryStep, 5.0f),
    With(Free("amp", "Amp_CS", 1.0f, 2.0f, 1.0f, T::AtPick, 0.0f), [](PetRow& r) {
      // Start area and wander box are set together, so Amp never starts outside his own box.
      r.xMin = r.boxXMin = -2.75f;
      r.xMax = r.boxXMax = 2.75f;
      r.yMin = r.boxYMin = -1.5f;
      r.yMax = r.boxYMax = 1.0f;
    }),
    With(Free("gash", "Gash_CS", 0.3f, 1.0f, 1.0f, T::EveryStep, 0.0f), [](PetRow& r) { r.rightTurnInclusive = true; }),
    Free("angie", "Angie_CS", 0.3f, 1.0f, 1.0f, T::AtPick, 6.0f),
    // Unlocked by the boss room.
    Free("presto", "Presto_CS", 0.3f, 1.0f, 1.0f, T::AtPick, 0.0f),
    // Bonus pets.
    With(Free("brinkley", "Brinkley_CS", 0.5f, 1.0f, 1.0f, T::EveryStep, 2.0f), [](PetRow& r) {
      r.rule = W::Forward;
      r.boxXMin = -3.14f;
      r.boxXMax = 3.14f;
      r.facingFlag = true;
    }),
    With(Free("nostradamus", "Nostradamus_CS", 0.3f, 1.0f, 1.0f, T::AtPick, 1.5f), [](PetRow& r) {
      r.placement = P::None;
      r.facingFlag = true;
    }),
    With(Free("stanley", "Stanley_CS", 0.3f, 1.0f, 1.0f, T::EveryStep, 0.0f), [](PetRow& r) {
      r.arrival = 0.2f;
      r.facingFlag = true;
    }),
    // Ours: a snail that rests on the floor in the tanks and roams only in the virtual tank.
    With(Floor("walter", "Walter_CS", -1.6f, 0.3f, T::AtPick, 4.0f), [](PetRow& r) {
      // Replaces the floor rule that Floor set, but keeps its placement on the line y = -1.6.
      r.rule = W::Free;
      r.freeX = 1.5f;
      r.freeY = 0.0f;
    }),
}};

}  // namespace

std::span<const PetRow> PetRoster() { return kRoster; }

const PetRow* FindPetRow(std::string_view templateName) {
  // The match is exact and case-sensitive: "prego" finds a row, "Prego" gives null.
  for (const PetRow& r : kRoster)
    if (r.name == templateName) return &r;
  return nullptr;
}

const PetRow& PetRowOf(std::string_view className) {
  for (const PetRow& r : kRoster)
    if (r.className == className) return r;
  // The caller gets a reference and cannot test for failure, so a misspelt class is logged and the
  // pet moves by the first row, Stinky's.
  LogError("No pet row for class " + std::string(className));
  return kRoster[0];
}

}  // namespace aq
