// What aqsim prints about the two runs' stored progress, so a whole-game run can be judged from
// its figures: the challenge counter and whether each run has been finished.
#include <optional>
#include <string>

#include "platform/prefs.h"
#include "platform/sim_hooks.h"
#include "shell/pref_keys.h"

namespace aq {
namespace {

sim::FigureDef g_challengeLevel{"challenge_level_passed", []() -> std::optional<std::string> {
  return std::to_string(Prefs::GetInt(keys::kChallengeLevelPassed));
}};
sim::FigureDef g_gameCompleted{"game_completed", []() -> std::optional<std::string> {
  return std::to_string(Prefs::GetInt(keys::kGameCompleted));
}};
sim::FigureDef g_challengeCompleted{"challenge_completed", []() -> std::optional<std::string> {
  return std::to_string(Prefs::GetInt(keys::kChallengeGameCompleted));
}};

}  // namespace
}  // namespace aq
