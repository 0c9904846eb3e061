#pragma once
// An object button of the shop (slots 1, 4 and 5) or the virtual tank's feed button. Its tag says
// what a tap does: "Button_Fish" buys ObjectPrefab, "Button_StarPotion" buys the star potion the
// next tap of the water drops, "VT_Button_Feed" drops ObjectPrefab for free while its pool has
// room. Finds the tank controller at creation and spends its money.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace aq {

class SceneManager_Adventure;

class SlotUIObject_CS final : public Behaviour {
 public:
  int Price = 0;               // set on the template; rises on the challenge run
  int OriginalPrice = 0;       // Price at creation
  int ChallengePriceStep = 0;  // Price / 100 at creation: a button under 100 never rises
  const Template* ObjectPrefab = nullptr;
  int MaxPoolSize = 0;         // feed button: how many of its objects may exist at once
  std::vector<Ref<SceneObject>> ObjectPrefabPool;
  Ref<SceneManager_Adventure> sceneManager_Adventure;

  static constexpr float kDropHalfWidth = 2.8f;
  static constexpr float kDropY = 2.0f;

  void OnCreate() override;
  // A tap on the button.
  void OnClickButton();
  // One challenge step: the price rises by its step.
  void ChallengeModePriceUpdate();
  void ResetChallengePrice();
  // Shows "$" + Price in the child "Text_Price".
  void CreatePriceText();

 private:
  void Buy(bool starPotion);
  void DropFeed();
};

}  // namespace aq
