#pragma once
// The swim parameter table: how each creature class wanders, turns and changes speed. One row
// per class; SwimMotion reads a row and nothing else, so tuning a fish means editing its row.
#include <string_view>

namespace aq {

// Fixed lines of the tank that every fish shares.
namespace tank_lines {
inline constexpr float kBoxMinY = -1.62f;   // wander targets are clamped into the box
inline constexpr float kBoxMaxY = 1.25f;
inline constexpr float kEntryLine = 1.33f;  // a fish above it descends to it
inline constexpr float kEntrySpeed = 3.0f;
inline constexpr float kCorpseFloor = -1.88f;  // a dead fish that reaches it fades and goes
}  // namespace tank_lines

enum class WanderRule { Forward, Free, Floor };
// What may reverse a forward wander: nothing, a fixed percentage, or the growing turn chance.
enum class Reversal { None, Percent, TurnChance };
// MoveLeft never rotates: it sets the animation bool "isMoveLeft" toward the target before each
// glide (a pet that walks both ways in one drawing).
enum class TurnCheck { Never, AtPick, EveryStep, MoveLeft };
// Where the facing flag is kept: not at all, set when a turn starts (guards a second turn while
// one is pending), or set when the turn routine ends.
enum class FacingFlag { None, AtTurnStart, AtTurnEnd };

struct SwimParams {
  std::string_view className;
  WanderRule rule = WanderRule::Forward;
  float forwardMin = 0.5f, forwardMax = 3.0f;  // forward wander: x offset range
  float reverseMin = 0.5f, reverseMax = 3.0f;  // the redraw the opposite way
  Reversal reversal = Reversal::TurnChance;
  int reversalPercent = 0;
  float freeX = 1.0f, freeY = 1.0f;  // free wander: half ranges across and up and down
  float boxTestX = 3.0f;             // a target beyond +-boxTestX ...
  float boxSetX = 3.0f;              // ... is set to +-boxSetX
  float arrival = 0.001f;
  float initialSpeed = 0.3f;
  bool changesSpeed = true;
  float speedMin = 0.2f, speedMax = 0.5f;
  float animFactor = 6.0f;  // "_swimSpeed" = speed * animFactor; 0: never set
  TurnCheck turnCheck = TurnCheck::EveryStep;
  FacingFlag facing = FacingFlag::AtTurnStart;
  float turnDelay = 0.5f;
  bool playsTurnAnimation = false;
  bool swimAnimBeforeGlide = false;
  bool rightTurnInclusive = false;  // a few pets turn right on t.x >= x
  // The box's rows up and down; a creature on its own line below the box leaves y alone.
  bool clampY = true;
  float boxMinY = tank_lines::kBoxMinY, boxMaxY = tank_lines::kBoxMaxY;
  bool turnOnlyWhenIdle = false;  // no turn check while "isTurning" is set
};

enum class SwimKind {
  Guppy,
  Breeder,
  Oscar,
  Gekko,
  Ultravore,
  FishBasicAI,
  StarCatcher,
  GrubGrubber,
  BasicSwim,
};

const SwimParams& SwimRow(SwimKind kind);

}  // namespace aq
