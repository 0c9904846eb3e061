#pragma once
// The animator controllers of the fish: the states the fish code plays by name ("smallswim_" +
// state, "oscar_eat", ...) mapped onto the baked clips, and the transitions that the parameters
// "isTurning", "isEating" and "State" drive. Shared by every copy of a template.
#include <memory>
#include <string_view>

#include "platform/render.h"

namespace aq {

// Guppy sizes 1..5 (small, medium, large, crowned, star): "smallswim_n", "smallturn_n",
// "smalleat_n", "smalldie_n"; "State" moves between the swim states.
std::shared_ptr<const AnimatorController> GuppyController();
// A creature with one size: `name` (swimming), name + "_turn", name + "_eat", name + "_die",
// on the clips clipPrefix + "swim", "turn", "eat", "die".
std::shared_ptr<const AnimatorController> OneSizeController(std::string_view name, std::string_view clipPrefix);
// A decorative wanderer: codeName and codeName + "_turn" on the given clips.
std::shared_ptr<const AnimatorController> WandererController(std::string_view codeName, std::string_view swimClip,
                                                             std::string_view turnClip);

}  // namespace aq
