// Game-wide registrations that belong to no single subsystem.
#include "app/game_registry.h"

#include "platform/scene.h"

namespace aq {

const char* StartSceneName() {
  const SceneDef* first = Scenes::AtIndex(0);
  return first ? first->name.c_str() : nullptr;
}

}  // namespace aq
