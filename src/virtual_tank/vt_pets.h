#pragma once
// The virtual tank's pet screen: one card per pet, opened by progress and bonus purchases, the
// tapped pet's information box, how many places are left, and Done, which puts the chosen pets
// into the tank. The cards are pictures on the canvas driven by the same "petbutton" look as the
// pet selection's.
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class SceneManager_VirtualTank;
class SceneObject;

// On the pet screen's root: the cards meet their creation hooks while the screen is built shown,
// then it hides before the first picture; Open and Done are the screen's two ends.
class VT_PetScreen final : public Behaviour {
 public:
  Ref<SceneManager_VirtualTank> controller;
  void Frame() override;
  void Open();
  void Done();

 private:
  bool built_ = false;
  std::string locale_;
};

// Builds the pet screen under the tank's canvas; it starts hidden.
VT_PetScreen& BuildPetScreen(SceneObject& canvas, SceneManager_VirtualTank& vt);

}  // namespace aq
