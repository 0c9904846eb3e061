// Figures the headless runner prints for the minigames: the stored best, the score of the game
// on screen and the shells caught in a fishing round.
#include <string>

#include "minigames/game_control.h"
#include "minigames/shell_fishing.h"
#include "platform/prefs.h"
#include "platform/sim_hooks.h"
#include "platform/world.h"
#include "shell/pref_keys.h"

namespace aq {
namespace {

sim::FigureDef g_best{"flappy_best", []() -> std::optional<std::string> {
                        if (!Prefs::HasKey(keys::kFlappyFishBest)) return std::nullopt;
                        return std::to_string(Prefs::GetInt(keys::kFlappyFishBest));
                      }};
sim::FigureDef g_score{"flappy_score", []() -> std::optional<std::string> {
                         GameControl* g = GameControl::Instance();
                         if (!g) return std::nullopt;
                         return std::to_string(g->score);
                       }};
sim::FigureDef g_caught{"fishing_caught", []() -> std::optional<std::string> {
                          auto* m = FindObject<ShellFishing_SceneManager>();
                          if (!m) return std::nullopt;
                          return std::to_string(m->shellCollected);
                        }};

}  // namespace
}  // namespace aq
