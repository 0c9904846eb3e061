/*
 * Turns a scene's schedule table into three lists matched by index, and copies them to the tank
 * controller when the object is created.
 */
#include "aliens/alien_schedule_cs.h"

#include "aliens/alien_schedule.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void AlienSchedule_CS::OnCreate() {
  SceneManager_Adventure* tank = FindObject<SceneManager_Adventure>();
  if (!tank) return;
  tank->enemies = enemies;
  tank->enemiesSpawnTime = enemiesSpawnTime;
  tank->enemiesSpawned.assign(enemies.size(), false);
  tank->dialoguePopups = dialoguePopups;
}

void FillAlienSchedule(AlienSchedule_CS& schedule, std::string_view scene, SceneObject* lessonPopup) {
  // Emptied first, so a second fill replaces the entries instead of adding to them.
  schedule.enemies.clear();
  schedule.enemiesSpawnTime.clear();
  schedule.dialoguePopups.clear();
  bool anyPopup = false;
  for (const ScheduleEntry& e : ScheduleFor(scene)) {
    schedule.enemies.push_back(ResolveAlien(e.alien));
    schedule.enemiesSpawnTime.push_back(e.at);
    SceneObject* popup = e.shootingLesson ? lessonPopup : nullptr;
    // A null keeps index i in step with the other two lists.
    schedule.dialoguePopups.emplace_back(popup);
    anyPopup |= popup != nullptr;
  }
  if (!anyPopup) schedule.dialoguePopups.clear();
}

}  // namespace aq
