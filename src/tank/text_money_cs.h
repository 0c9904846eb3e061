#pragma once
// Purchase feedback on the tank's money text: a success sound, or the glass-tap sound with the
// counter's red "money_flash" when the money does not reach the price.
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class Animator;
class AudioSource;

class TextMoney_CS final : public Behaviour {
 public:
  std::string tapGlass = "fx_nomoney";
  std::string buySuccess = "fx_buy";
  Ref<AudioSource> au;         // on the money text, found at creation
  Ref<SceneObject> moneyFlash; // set in the scene: the flash over the counter
  Ref<Animator> anim;          // moneyFlash's animation, found at creation

  void OnCreate() override;
  void BuySuccess();
  void NotEnoughMoney();

 private:
  void FindParts();
};

}  // namespace aq
