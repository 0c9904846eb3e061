#pragma once
// The look of a pet button, shared by the pet selection and the virtual tank's pet screen: a card
// whose animation "petbutton" shows locked (time 0), open (0.25) or chosen (0.5), the pet's
// portrait on it, and a tap area. The object bears the pet template's name.
#include <memory>
#include <string_view>

#include "platform/math.h"
#include "platform/render.h"

namespace aq {

class PetSelectButton_CS;
class Scene;
class SceneObject;

inline constexpr int kPetCardOrder = 2;      // the button's own sprite: below the portrait when open
inline constexpr int kPetPortraitOrder = 3;  // a locked card (order 4) covers it

std::shared_ptr<const AnimatorController> PetButtonController();
// A pet button at a world point; `scale` 1 is a 1.3 x 1.0 card.
PetSelectButton_CS& BuildPetButton(Scene& scene, std::string_view petName, Vec2 at, float scale);

}  // namespace aq
