// Game-wide registrations that belong to no single subsystem.
#include "app/game_registry.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "shell/dont_destroy_on_load.h"
#include "shell/game_manager.h"

namespace aq {

const char* StartSceneName() {
  const SceneDef* first = Scenes::AtIndex(0);
  return first ? first->name.c_str() : nullptr;
}

void PlaceCarriedObjects() {
  if (GameManager::Find()) return;
  // Named and kept as the menu's own, so entering the menu later keeps this one.
  SceneObject& o = CreateObject("GameManager");
  DontDestroyOnLoad(&o);
  o.AddComponent<DontDestroyOnLoad_CS>();
  o.AddComponent<GameManager>();
}

}  // namespace aq
