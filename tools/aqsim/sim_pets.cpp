#include "aqsim/sim_pets.h"

#include <sstream>

#include "platform/engine.h"
#include "platform/scene.h"
#include "shell/game_manager.h"

namespace aq::sim {

namespace {
constexpr size_t kMostPets = 7;  // the largest pet limit
}

bool ParsePetList(const std::string& text, std::vector<std::string>& out, std::string& error) {
  std::stringstream in(text);
  std::string name;
  out.clear();
  while (std::getline(in, name, ',')) {
    if (name.empty()) return error = "--pets: empty pet name in '" + text + "'", false;
    if (!Templates::Find(name)) return error = "--pets: no pet named '" + name + "'", false;
    out.push_back(name);
  }
  if (out.empty() || out.size() > kMostPets) return error = "--pets: one to seven pet names", false;
  return true;
}

void PlacePets(const std::vector<std::string>& pets) {
  if (pets.empty() || Scenes::ActiveName().rfind("Adventure_Tank", 0) != 0) return;
  // The game manager's slots hold them too, as the pet selection leaves them: what reads the
  // chosen pets (slow coins, the next tank) sees the same choice as the tank.
  GameManager* gm = GameManager::Find();
  if (gm) gm->pets = {};
  size_t slot = 0;
  for (const std::string& name : pets) {
    const Template* t = Templates::Find(name);
    if (!t) continue;
    Instantiate(name);
    if (gm && slot < gm->pets.size()) gm->pets[slot++] = t;
  }
}

}  // namespace aq::sim
