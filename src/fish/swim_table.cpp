/*
 * Builds the constant rows that SwimMotion reads, each starting from the SwimParams defaults and
 * overriding what differs. A changed default therefore reaches every row that does not override
 * it. SwimRow finds a row by position, which ties the array to the SwimKind enum.
 */
#include "fish/swim_table.h"

#include <array>

namespace aq {
namespace {

constexpr SwimParams GuppyFamily(std::string_view name, float animFactor) {
  SwimParams p;
  p.className = name;
  p.boxTestX = p.boxSetX = 3.14f;
  p.animFactor = animFactor;
  return p;
}

constexpr SwimParams Ultravore() {
  SwimParams p = GuppyFamily("Ultravore_CS", 3.0f);
  // Its big body must stay clear of the walls: the forward reach and the clamp are shorter.
  p.forwardMax = p.reverseMax = 2.73f;
  // boxTestX stays at 3.14, so a target at 3.3 is set to 2.73.
  p.boxSetX = 2.73f;
  return p;
}

constexpr SwimParams FishBasicAI() {
  SwimParams p;
  p.className = "FishBasicAI_CS";
  p.reversal = Reversal::Percent;
  p.reversalPercent = 20;
  p.speedMax = 0.8f;
  p.turnCheck = TurnCheck::AtPick;
  p.facing = FacingFlag::AtTurnEnd;
  p.playsTurnAnimation = true;
  p.swimAnimBeforeGlide = true;
  return p;
}

// With changesSpeed off, BeginChangeSpeed does nothing. At a speed of 0.2 the factor of 5 gives an
// animation speed of 1.
constexpr SwimParams BottomDweller(std::string_view name, float arrival, TurnCheck check, float turnDelay) {
  SwimParams p;
  p.className = name;
  p.rule = WanderRule::Floor;
  p.reversal = Reversal::None;
  p.arrival = arrival;
  p.initialSpeed = 0.2f;
  p.changesSpeed = false;
  p.animFactor = 5.0f;
  p.turnCheck = check;
  p.facing = FacingFlag::None;
  p.turnDelay = turnDelay;
  return p;
}

constexpr SwimParams BasicSwim() {
  SwimParams p;
  p.className = "BasicSwim_CS";
  p.rule = WanderRule::Free;
  p.reversal = Reversal::None;
  p.changesSpeed = false;
  p.animFactor = 1.0f;
  p.turnCheck = TurnCheck::AtPick;
  p.facing = FacingFlag::None;
  p.playsTurnAnimation = true;
  return p;
}

// The order must match SwimKind exactly; swapped rows still compile but give creatures each
// other's motion.
constexpr std::array<SwimParams, 9> kRows = {
    GuppyFamily("Guppy_CS", 6.0f),
    GuppyFamily("Breeder_CS", 6.0f),
    GuppyFamily("Oscar_CS", 3.0f),
    GuppyFamily("Gekko_CS", 3.0f),
    Ultravore(),
    FishBasicAI(),
    BottomDweller("StarCatcher_CS", 0.001f, TurnCheck::Never, 0.5f),
    BottomDweller("GrubGrubber_CS", 1.5f, TurnCheck::EveryStep, 0.0f),
    BasicSwim(),
};

}  // namespace

// There is no range check, so kind must be a declared enumerator.
const SwimParams& SwimRow(SwimKind kind) { return kRows[static_cast<size_t>(kind)]; }

}  // namespace aq
