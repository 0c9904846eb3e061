#include "tank/shop_bar.h"

#include <memory>
#include <string>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/ui_kit.h"
#include "tank/scene_manager_adventure.h"
#include "tank/shop_stock.h"
#include "tank/slot_reveal_effect.h"
#include "tank/slot_ui_food_cs.h"
#include "tank/slot_ui_object_cs.h"
#include "tank/tank_canvas.h"
#include "tank/tank_table.h"
#include "tank/text_money_cs.h"
#include "tank/ui_sprite_follower.h"

namespace aq {
namespace {

constexpr float kPriceFont = 22.0f;
constexpr Vec2 kTagSize{104.0f, 30.0f};
constexpr Vec2 kTagOffset{0.0f, 18.0f};      // from the bottom edge of the slot
constexpr Vec2 kPictureOffset{0.0f, 14.0f};  // above the middle, clear of the price tag
constexpr int kGunLevels = 10;
constexpr Color kFlashRed = Color::Bytes(255, 70, 60, 230);

// Clips made here: the gun by level, held at one frame ("lazergunz" is played at level × 0.1), and
// the counter's three red blinks. Remade when the art was reloaded since they were made.
const AnimationClip* Clip(std::string_view name, float fps, std::vector<const Sprite*> frames) {
  if (const AnimationClip* c = Assets::GetClip(name); c && c->frames == frames) return c;
  return Assets::AddClip({std::string(name), fps, false, std::move(frames)});
}

std::shared_ptr<const AnimatorController> GunController() {
  std::vector<const Sprite*> frames;
  for (int level = 1; level <= kGunLevels; ++level)
    frames.push_back(Assets::GetSprite("ui_gun_" + std::to_string(level)));
  Clip("lazergunz", static_cast<float>(kGunLevels), std::move(frames));
  auto c = std::make_shared<AnimatorController>();
  c->name = "lazergunz";
  c->AddState("lazergunz", "lazergunz", false, 0.0f);  // speed 0: a picture per level
  return c;
}

std::shared_ptr<const AnimatorController> FlashController() {
  const Sprite* lit = Assets::GetSprite("ui_money_counter");
  Clip("money_flash", 12.0f, {lit, nullptr, lit, nullptr, lit, nullptr});
  auto c = std::make_shared<AnimatorController>();
  c->name = "money_flash";
  c->AddState("idle", "");
  c->AddState("money_flash", "money_flash", false);
  AnimatorTransition& back = c->AddTransition("money_flash", "idle");
  back.hasExitTime = true;
  back.exitTime = 1.0f;
  return c;
}

// An Image driven by an animation (see UiSpriteFollower).
void Animate(SceneObject& o, std::shared_ptr<const AnimatorController> controller) {
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetEnabled(false);  // drawn by the Image, on the canvas
  r->sprite = o.GetComponent<Image>() ? o.GetComponent<Image>()->sprite : nullptr;
  o.AddComponent<Animator>()->controller = std::move(controller);
  o.AddComponent<UiSpriteFollower>();
}

Image& Picture(SceneObject& parent, std::string_view name, std::string_view sprite, Vec2 size,
               Vec2 offset = kPictureOffset) {
  Image& img = ui::AddImage(ui::Node(parent, name, {0.5f, 0.5f}, size, offset), sprite);
  img.preserveAspect = true;
  return img;
}

// The price tag at the foot of a slot button and its text "Text_Price" over it.
Label& PriceText(SceneObject& button, std::string_view text) {
  ui::AddImage(ui::Node(button, "PriceTag", {0.5f, 0.0f}, kTagSize, kTagOffset), "ui_price_tag");
  Label& l = ui::AddPlainText(ui::Node(button, "Text_Price", {0.5f, 0.0f}, kTagSize, kTagOffset), text, kPriceFont,
                              ui::kInk);
  l.outline = false;
  return l;
}

// A button filling its slot; the shop's purchases have their own sounds, so no click sound.
Button& SlotButton(SceneObject& b) {
  ui::AddImage(b, "ui_slot");
  auto* button = b.AddComponent<Button>();
  button->clickSound.clear();
  // Greyed but opaque: the locked back must not show through a good that is not sold yet.
  button->disabledColor = {0.6f, 0.6f, 0.64f, 1.0f};
  return *button;
}

void FoodButton(SceneObject& slot) {
  SceneObject& b = ui::Fill(slot, "SlotButton_Food");
  b.SetTag("Button_Food");
  SlotButton(b);
  b.AddComponent<Panel>();
  auto* pop = b.AddComponent<SlotRevealEffect>();
  pop->drop = 8.0f;
  pop->duration = 0.25f;
  auto* food = b.AddComponent<SlotUIFood_CS>();
  food->PriceText = &PriceText(b, "");
  // The icon of the current food ("UI_food_0(Clone)"...) is placed by the shop's set-up.
}

void MaxFeedButton(SceneObject& slot) {
  SceneObject& b = ui::Fill(slot, "BtnSlot3");
  SlotButton(b);
  Picture(b, "Icon", "ui_maxfeed", {58.0f, 58.0f}, {-22.0f, 14.0f});
  Label& count = ui::AddPlainText(ui::Node(b, "UI_SlotMaxFeed", {0.5f, 0.5f}, {48.0f, 48.0f}, {32.0f, 14.0f}), "1",
                                  34.0f, ui::kGold);
  count.bold = true;
  PriceText(b, "$300");
}

void GunButton(SceneObject& slot) {
  SceneObject& b = ui::Fill(slot, "BtnSlotGun");
  SlotButton(b);
  Image& gun = Picture(b, "lazergunz", "ui_gun_1", {120.0f, 70.0f}, {0.0f, 16.0f});
  Animate(gun.Object(), GunController());
  PriceText(b, "");
}

void EggButton(SceneObject& slot) {
  SceneObject& b = ui::Fill(slot, "BtnSlotEgg");
  SlotButton(b);
  Picture(b, "eggpieces", kEggSprites[0], {60.0f, 66.0f}, {0.0f, 16.0f});
  PriceText(b, "");
}

// ---- Templates ----

void BuildFoodIcon(SceneObject& o, std::string_view sprite) {
  o.AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {72.0f, 60.0f}, kPictureOffset);
  ui::AddImage(o, sprite).preserveAspect = true;
}

// An object button selling one good at one price.
void BuildStockButton(SceneObject& o, const StockItem& item) {
  o.AddComponent<RectTransform>()->Stretch();
  const bool potion = item.sells == kStarPotion;
  o.SetTag(potion ? "Button_StarPotion" : "Button_Fish");
  Button& button = SlotButton(o);
  auto* b = o.AddComponent<SlotUIObject_CS>();
  b->Price = item.price;
  if (!potion) {
    b->ObjectPrefab = Templates::Find(item.sells);
    // A creature not in the game yet shows, greyed, and sells nothing.
    button.interactable = b->ObjectPrefab != nullptr;
  }
  const StockLook* look = FindLook(item.sells);
  if (look && Assets::GetSprite(look->icon)) {
    Picture(o, "Icon", look->icon, {108.0f, 60.0f});
  } else {
    std::string name(look ? look->name : item.sells);
    for (char& c : name)
      if (c == ' ') c = '\n';
    ui::AddPlainText(ui::Node(o, "Name", {0.5f, 0.5f}, {116.0f, 58.0f}, kPictureOffset), name, 18.0f, ui::kCream);
  }
  PriceText(o, PriceLabel(item.price));
}

struct TemplateRegistrar {
  TemplateRegistrar() {
    for (std::string_view icon : kFoodIcons)
      Templates::Register({std::string(icon), [icon](SceneObject& o) { BuildFoodIcon(o, icon); }});
    for (const TankStock& row : StockTable())
      for (const StockItem& item : {row.slot1, row.slot4, row.slot5}) {
        if (item.Empty() || Templates::Find(StockButtonName(item))) continue;
        Templates::Register({StockButtonName(item), [item](SceneObject& o) { BuildStockButton(o, item); }});
      }
  }
} g_templates;

}  // namespace

SceneObject& BuildShopSlot(SceneObject& bar, ShopSlot slot, Vec2 at, Vec2 size) {
  const char* name = kSlotNames[static_cast<int>(slot)];
  SceneObject& s = ui::Node(bar, name, {0.0f, 0.5f}, size, at);
  s.AddComponent<Panel>();
  auto* reveal = s.AddComponent<SlotRevealEffect>();
  switch (slot) {
    case ShopSlot::Slot2: FoodButton(s); break;
    case ShopSlot::Slot3: MaxFeedButton(s); break;
    case ShopSlot::Gun: GunButton(s); break;
    case ShopSlot::Egg: EggButton(s); break;
    default: break;  // object slots get their stocked button at the shop's set-up
  }
  s.SetActive(false);
  // The rim is the slot's sibling, so it shines over whatever button the slot holds.
  SceneObject& glow = ui::Node(bar, std::string("SlotGlow_") + name, {0.0f, 0.5f}, size, at);
  ui::AddImage(glow, "ui_slot_highlight");
  glow.SetActive(false);
  reveal->glow = &glow;
  return s;
}

SceneObject& BuildMoneyFlash(SceneObject& counter) {
  SceneObject& flash = ui::Fill(counter, "MoneyFlash");
  Image& img = ui::AddImage(flash, "ui_money_counter", kFlashRed);
  img.sprite = nullptr;  // dark until it flashes
  img.SetEnabled(false);
  Animate(flash, FlashController());
  return flash;
}

void AddMoneyFeedback(SceneObject& moneyText, SceneObject& flash) {
  moneyText.AddComponent<AudioSource>();
  moneyText.AddComponent<TextMoney_CS>()->moneyFlash = &flash;
}

void StockShop(SceneObject& bar, const TankRow& row, SceneManager_Adventure& controller) {
  if (const TankStock* stock = FindStock(row.scene)) {
    controller.Slot1ObjectUI = StockButtonTemplate(stock->slot1);
    controller.Slot4ObjectUI = StockButtonTemplate(stock->slot4);
    controller.Slot5ObjectUI = StockButtonTemplate(stock->slot5);
    SceneObject* slot2 = bar.transform.Find("Slot2");
    SceneObject* button = slot2 ? slot2->transform.Find("SlotButton_Food") : nullptr;
    if (auto* food = button ? button->GetComponent<SlotUIFood_CS>() : nullptr) {
      food->Price = stock->foodPrice;
      for (std::string_view f : kFoodUpgrades) food->FoodPrefab.push_back(Templates::Find(f));
      food->CreatePriceText();
    }
  }
  controller.Slot2ObjectUI.clear();
  for (std::string_view icon : kFoodIcons) controller.Slot2ObjectUI.push_back(Templates::Find(icon));
  controller.EggSpriteArray.clear();
  for (std::string_view egg : kEggSprites) controller.EggSpriteArray.push_back(Assets::GetSprite(egg));
  if (row.scene == kBossRoomScene) controller.EggPiecesPrice = kBossRoomEggPiecePrice;
}

}  // namespace aq
