#pragma once
// The animator controllers of the pets: the swim state bears the pet's name ("prego") on the clip
// name + "swim", a turn state on name + "turn" follows "isTurning", and each state the pet code
// plays by name ("stinky_hide", "meryl_sing", ...) maps onto the baked clip of that name.
#include <memory>
#include <string_view>

#include "platform/render.h"

namespace aq {

std::shared_ptr<const AnimatorController> PetController(std::string_view petName);
// A child effect of a pet (Amp's charge, Angie's halo, Gumbo's light): one looping clip that
// holds its first frame while its pet turns.
std::shared_ptr<const AnimatorController> PetEffectController(std::string_view clip);
// Stanley's balls: "balls_0".."balls_2"; a virtual ball fish picks one by "State" 1 to 3.
std::shared_ptr<const AnimatorController> StanleyBallsController();

}  // namespace aq
