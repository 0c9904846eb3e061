#pragma once
// The animator controllers of the fish: the states the fish code plays by name ("smallswim_" +
// state, "oscar_eat", ...) mapped onto the baked clips, and the transitions that the parameters
// "isTurning", "isEating" and "State" drive. Shared by every copy of a template.
#include <initializer_list>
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

namespace aq {

// Breeder sizes 1..3: "breeder_n" (swimming), "breederturn_n", "breedereat_n", "breederdie_n",
// on the clips "breeder", "breedermid", "breederbig" + "swim", "turn", "eat", "die".
std::shared_ptr<const AnimatorController> BreederController();
// A one-size creature (OneSizeController) with extra states of its own: name + "_" + extra on
// the clip clipPrefix + extra, played through once and back to swimming.
std::shared_ptr<const AnimatorController> OneSizeController(std::string_view name, std::string_view clipPrefix,
                                                            std::initializer_list<std::string_view> extras);

}  // namespace aq
