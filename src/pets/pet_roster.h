#pragma once
// The pet roster: every pet template with its class and the constants of its common motion
// (placement at creation, initial speed, wander rule, box, arrival, turning, swim animation).
// One row per pet; PetMotion reads a row and nothing else, so tuning a pet means editing its row.
#include <span>
#include <string_view>

#include "fish/swim_table.h"

namespace aq {

// Where a pet puts itself at creation.
enum class PetPlacement {
  Box,     // x in [xMin, xMax], y in [yMin, yMax], both uniform, x drawn first
  Bottom,  // x in [xMin, xMax] on the bottom line y = yMin
  Own,     // the class places itself (Niko by the scene)
  None,    // keeps the point where it was created
};

// When a pet runs its turn check while wandering: the swim motion's own choices.
using PetTurnCheck = TurnCheck;

struct PetRow {
  std::string_view name;       // template name, lower case
  std::string_view className;  // the behaviour class on the template
  PetPlacement placement = PetPlacement::Box;
  float xMin = -3.0f, xMax = 3.0f, yMin = -1.0f, yMax = 1.0f;
  float initialSpeed = 0.3f;
  WanderRule rule = WanderRule::Free;
  float freeX = 1.0f, freeY = 1.0f;
  float boxXMin = -3.0f, boxXMax = 3.0f;
  bool clampY = true;
  float boxYMin = tank_lines::kBoxMinY, boxYMax = tank_lines::kBoxMaxY;
  float arrival = 0.001f;
  PetTurnCheck turnCheck = PetTurnCheck::AtPick;
  bool rightTurnInclusive = false;  // right turn on point x >= own x
  bool facingFlag = false;          // the facing flag is set when a turn starts and guards a repeat
  bool turnOnlyWhenIdle = false;    // no turn check while "isTurning" is set (Stinky)
  float turnDelay = 0.5f;
  std::string_view turnAnimation;   // played when a turn starts; empty: none
  float swimSpeedFactor = 0.0f;     // "_swimSpeed" = speed x factor; 0: never set
};

// Every pet in roster order: the 19 tank pets, Presto, the four bonus pets.
std::span<const PetRow> PetRoster();
// The row of a template name; null when the name is no pet.
const PetRow* FindPetRow(std::string_view templateName);
// The row of a class; the first with that class (a class serves one template).
const PetRow& PetRowOf(std::string_view className);

}  // namespace aq
