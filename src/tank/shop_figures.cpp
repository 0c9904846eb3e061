// What aqsim prints about a tank's shop: the egg pieces bought, while a tank controller exists.
#include <string>

#include "platform/sim_hooks.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

sim::FigureDef g_eggs{"eggs_bought", []() -> std::optional<std::string> {
  if (auto* tank = FindObject<SceneManager_Adventure>()) return std::to_string(tank->EggState);
  return std::nullopt;
}};

}  // namespace
}  // namespace aq
