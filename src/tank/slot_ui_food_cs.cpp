/*
 * Sells the food upgrades: a tap compares the controller's food level and money with the limit and
 * Price, then charges and passes on the next food template. OriginalPrice is copied once at
 * creation, so a reset undoes however many challenge rises came before.
 */
#include "tank/slot_ui_food_cs.h"

#include <string>

#include "platform/ui.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"
#include "tank/shop_stock.h"

namespace aq {
namespace {
constexpr int kMaxFoodLevel = 3;
}

void SlotUIFood_CS::OnCreate() {
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  OriginalPrice = Price;
  if (auto* b = GetComponent<Button>()) b->onClick.Add(this, [this] { OnClickButton(); });
}

void SlotUIFood_CS::OnClickButton() {
  SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!tank || !Object().CompareTag("Button_Food")) return;
  if (tank->foodLevel < kMaxFoodLevel) {
    if (tank->money < Price) {
      tank->NotEnoughMoney();
    } else {
      tank->BuySuccess();
      tank->UpdateMoney(-Price);
      // Level 1 gives index 0, the level-2 food, and level 2 gives index 1. An index beyond
      // FoodPrefab passes null instead.
      const size_t next = static_cast<size_t>(tank->foodLevel - 1);
      tank->UpgradeFood(next < FoodPrefab.size() ? FoodPrefab[next] : nullptr);
      tank->SlotFoodUpgrade();
    }
  }
  // Tested again after the purchase, so the tap that reaches level 3 shows "MAX" at once.
  if (tank->foodLevel == kMaxFoodLevel) {
    if (Label* t = PriceText.Get()) t->SetText("MAX");
    // Hidden and shown again, which replays the slot's animation.
    Object().SetActive(false);
    Object().SetActive(true);
  }
}

void SlotUIFood_CS::ChallengeModePriceUpdate() {
  Price += kChallengeRise;
  CreatePriceText();
}

void SlotUIFood_CS::ResetChallengePrice() {
  Price = OriginalPrice;
  CreatePriceText();
}

void SlotUIFood_CS::CreatePriceText() {
  if (Label* t = PriceText.Get()) t->SetText(PriceLabel(Price));
}

}  // namespace aq
