// What aqsim prints about a tank: its money, while a tank controller exists.
#include <string>

#include "platform/sim_hooks.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

sim::FigureDef g_money{"money", []() -> std::optional<std::string> {
  if (auto* tank = FindObject<SceneManager_Adventure>()) return std::to_string(tank->money);
  return std::nullopt;
}};

}  // namespace
}  // namespace aq
