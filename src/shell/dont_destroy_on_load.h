#pragma once
// Keeps the first object of its name alive across scene loads and removes later copies (a menu
// entered again builds a new game manager; the one from the first entry must stay).
// Named with the game's suffix because the engine's free function DontDestroyOnLoad exists.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class DontDestroyOnLoad_CS final : public Behaviour {
 public:
  // True on the instance that was alone when it was created.
  bool isTheFirst = false;
  // The live objects bearing this object's name, gathered at creation.
  std::vector<Ref<SceneObject>> goList;

  void OnCreate() override;
};

}  // namespace aq
