#pragma once
// The contents of the shop bar "MenuBar": each slot's button with its pictures and price text,
// the money counter's purchase feedback, the object-button and food-icon templates, and the
// stocking of the tank controller from the stock table.
//
// Each slot under the bar (hidden until the shop reveals it):
//   "Slot1", "Slot4", "Slot5"  empty; the shop places the stocked button copy on them
//   "Slot2"    "SlotButton_Food" (food button, tag "Button_Food"): "Text_Price", the food icon copy
//   "Slot3"    "BtnSlot3": "UI_SlotMaxFeed" (the food limit), "Text_Price"
//   "SlotGun"  "BtnSlotGun": "lazergunz" (the gun by level), "Text_Price"
//   "SlotEgg"  "BtnSlotEgg": "eggpieces" (the egg by pieces), "Text_Price"
#include "platform/math.h"
#include "platform/scene.h"

namespace aq {

class SceneManager_Adventure;
enum class ShopSlot;
struct TankRow;

// Builds one slot at its place on the bar, hidden.
SceneObject& BuildShopSlot(SceneObject& bar, ShopSlot slot, Vec2 at, Vec2 size);
// The red flash over the money counter; build it before the money text so the text stays on top.
SceneObject& BuildMoneyFlash(SceneObject& counter);
// Gives the money text its purchase feedback (sounds, the flash).
void AddMoneyFeedback(SceneObject& moneyText, SceneObject& flash);
// Sets what the controller's shop sells in this tank: object buttons, food icons, egg pictures;
// the food button's price and food; the boss room's egg price.
void StockShop(SceneObject& bar, const TankRow& row, SceneManager_Adventure& controller);

}  // namespace aq
