#pragma once
// The food button of the shop (child "SlotButton_Food" of slot 2, tag "Button_Food"): each tap
// with enough money raises the food a level, up to 3, where its price text shows "MAX". The
// price stays the same for both levels.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace aq {

class Label;
class SceneManager_Adventure;

class SlotUIFood_CS final : public Behaviour {
 public:
  int Price = 0;          // set in the scene; rises on the challenge run
  int OriginalPrice = 0;  // Price at creation
  std::vector<const Template*> FoodPrefab;  // 0: the level-2 food, 1: the level-3 food
  Ref<Label> PriceText;
  Ref<SceneManager_Adventure> sceneManager_Adventure;

  static constexpr int kChallengeRise = 2;

  void OnCreate() override;
  // A tap on the button.
  void OnClickButton();
  // One challenge step: the price rises by 2.
  void ChallengeModePriceUpdate();
  void ResetChallengePrice();
  // Shows "$" + Price in PriceText.
  void CreatePriceText();
};

}  // namespace aq
