#include "tank/slot_ui_object_cs.h"

#include <algorithm>
#include <string>

#include "platform/random.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"
#include "tank/shop_stock.h"

namespace aq {

void SlotUIObject_CS::OnCreate() {
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  if (!Object().CompareTag("VT_Button_Feed")) CreatePriceText();
  OriginalPrice = Price;
  ChallengePriceStep = Price / 100;
  ObjectPrefabPool.assign(static_cast<size_t>(std::max(MaxPoolSize, 0)), nullptr);
  if (auto* b = GetComponent<Button>()) b->onClick.Add(this, [this] { OnClickButton(); });
}

void SlotUIObject_CS::OnClickButton() {
  const SceneObject& o = Object();
  if (o.CompareTag("Button_Fish")) Buy(false);
  else if (o.CompareTag("Button_StarPotion")) Buy(true);
  else if (o.CompareTag("VT_Button_Feed")) DropFeed();
}

void SlotUIObject_CS::Buy(bool starPotion) {
  SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!tank) return;
  // A creature that is not in the game yet is not sold: no money for nothing.
  if (!starPotion && !ObjectPrefab) return;
  if (tank->money >= Price) {
    tank->BuySuccess();
    tank->UpdateMoney(-Price);
    // A second potion before the first is dropped is paid for and still only one.
    if (starPotion) tank->hasStarPotion = true;
    else tank->SpawnFish(ObjectPrefab);
  }
  // Also after a purchase that left less than the price: both sounds play.
  if (tank->money < Price) tank->NotEnoughMoney();
}

void SlotUIObject_CS::DropFeed() {
  if (!ObjectPrefab) return;
  for (Ref<SceneObject>& entry : ObjectPrefabPool) {
    if (entry) continue;  // still in the tank
    entry = Instantiate(*ObjectPrefab, Vec3(Random::Range(-kDropHalfWidth, kDropHalfWidth), kDropY, 0.0f));
    return;
  }
}

void SlotUIObject_CS::ChallengeModePriceUpdate() {
  Price += ChallengePriceStep;
  CreatePriceText();
}

void SlotUIObject_CS::ResetChallengePrice() {
  Price = OriginalPrice;
  CreatePriceText();
}

void SlotUIObject_CS::CreatePriceText() {
  if (SceneObject* t = Object().transform.Find("Text_Price"))
    if (auto* label = t->GetComponent<Label>()) label->SetText(PriceLabel(Price));
}

}  // namespace aq
