// A virtual fish's trait, from its record: a trait object as the fish's child, or for the exotic
// diet the food buttons its notes name.
#include <string>

#include "fish/traits/fish_traits.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "shell/pref_keys.h"
#include "virtual_tank/scene_manager_virtual_tank.h"

namespace aq {

void SceneManager_VirtualTank::InitFishAttributes(int i) {
  if (i < 1 || i > kRecords) return;
  const std::string trait = Prefs::GetString(VirtualFishKey(i, "attribute1"));
  if (trait.empty()) return;
  if (trait == "Exotic Diet") {
    const std::string notes = Prefs::GetString(VirtualFishKey(i, "notes"));
    for (SceneObject* b : ExoticDietFoods)
      if (b && !b->name.empty() && notes.find(b->name) != std::string::npos) b->SetActive(true);
    return;
  }
  if (SceneObject* fish = VirtualFishes[static_cast<size_t>(i)].Get()) AttachFishTrait(*fish, trait);
}

}  // namespace aq
