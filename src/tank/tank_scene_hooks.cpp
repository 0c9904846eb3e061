/*
 * Keeps the additions of all tank scenes in one list and runs the matching ones for a scene being
 * built.
 */
#include "tank/tank_scene_hooks.h"

#include <vector>

#include "tank/tank_table.h"

namespace aq {
namespace {
// Built on first use, so registrars in other files can append in any static initialisation order.
std::vector<std::pair<std::string, TankSceneAddition>>& Additions() {
  static std::vector<std::pair<std::string, TankSceneAddition>> list;
  return list;
}
}  // namespace

TankSceneAdditionDef::TankSceneAdditionDef(std::string scene, TankSceneAddition fn) {
  Additions().emplace_back(std::move(scene), std::move(fn));
}

// An addition must not register another while it runs: growing the vector would invalidate the
// loop.
void RunTankSceneAdditions(TankSceneParts& parts) {
  for (auto& [scene, fn] : Additions())
    if (scene == "*") fn(parts);
  for (auto& [scene, fn] : Additions())
    if (scene == parts.row.scene) fn(parts);
}

}  // namespace aq
