// What the aliens add to every tank scene: the object that hands the tank's schedule to its
// controller and the game-over hint; the answer to the tank's "does this alien live on the
// floor?"; and the simulator's figures of the fights.
#include <optional>
#include <string>

#include "aliens/alien_cs.h"
#include "aliens/alien_links.h"
#include "aliens/alien_schedule_cs.h"
#include "aliens/game_over_hint.h"
#include "platform/sim_hooks.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"
#include "tank/tank_links.h"
#include "tank/tank_scene_hooks.h"
#include "tank/tank_table.h"

namespace aq {
namespace {

TankSceneAdditionDef g_tankAliens{"*", [](TankSceneParts& p) {
                                    alien_links::CurrentTally() = {};
                                    auto* schedule = p.scene.Create("AlienSchedule").AddComponent<AlienSchedule_CS>();
                                    FillAlienSchedule(*schedule, p.row.scene, p.lessonPopup);
                                    // The boss room's game over belongs to its boss.
                                    if (p.row.scene != kBossRoomScene) BuildGameOverHint(p.scene);
                                  }};

tank_links::Install g_bottom{[] {
  tank_links::SetBottomEnemyTest([](const SceneObject& o) {
    const auto* alien = o.GetComponent<Alien_CS>();
    return alien && alien->isBottomEnemy;
  });
}};

sim::FigureDef g_arrived{"aliens_arrived", []() -> std::optional<std::string> {
  if (!FindObject<SceneManager_Adventure>()) return std::nullopt;
  return std::to_string(alien_links::CurrentTally().arrived);
}};
sim::FigureDef g_killed{"aliens_killed", []() -> std::optional<std::string> {
  if (!FindObject<SceneManager_Adventure>()) return std::nullopt;
  return std::to_string(alien_links::CurrentTally().killed);
}};
sim::FigureDef g_eaten{"fish_eaten_by_aliens", []() -> std::optional<std::string> {
  if (!FindObject<SceneManager_Adventure>()) return std::nullopt;
  return std::to_string(alien_links::CurrentTally().fishEaten);
}};

}  // namespace
}  // namespace aq
