#include "aqsim/sim_pets.h"

#include <algorithm>
#include <tuple>

#include "pets/pet_roster.h"
#include "platform/engine.h"
#include "shell/dont_destroy_on_load.h"
#include "shell/game_manager.h"

namespace aq::sim {
namespace {
constexpr size_t kShownMax = 40;
}  // namespace

bool ParsePets(const std::string& list, std::vector<std::string>& out, std::string& error) {
  out.clear();
  size_t from = 0;
  while (from <= list.size()) {
    const size_t comma = std::min(list.find(',', from), list.size());
    const std::string name = list.substr(from, comma - from);
    if (!FindPetRow(name) || !Templates::Find(name)) {
      // A long argument is cut, so the one line stays readable.
      const std::string shown = name.size() > kShownMax ? name.substr(0, kShownMax) + "..." : name;
      error = "--pets: '" + shown + "' is no pet (stinky, niko, itchy, ... as the roster names them)";
      return false;
    }
    if (std::find(out.begin(), out.end(), name) != out.end()) {
      error = "--pets: '" + name + "' is named twice";
      return false;
    }
    out.push_back(name);
    from = comma + 1;
  }
  if (out.size() > std::tuple_size_v<decltype(GameManager::pets)>) {
    error = "--pets: at most 4 pets";
    return false;
  }
  return true;
}

void FillPetSlots(Engine& engine, const std::vector<std::string>& pets) {
  SceneObject& o = engine.CreateObject("GameManager", nullptr);
  o.AddComponent<DontDestroyOnLoad_CS>();
  auto* gm = o.AddComponent<GameManager>();
  // Its creation empties the slots: let it run before they are filled.
  engine.RunFrame(0.0);
  for (size_t i = 0; i < pets.size() && i < gm->pets.size(); ++i) gm->pets[i] = Templates::Find(pets[i]);
}

}  // namespace aq::sim
