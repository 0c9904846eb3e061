// The shop operations of the tank controller: slot set-up and reveals, the purchases with their
// feedback, the egg that ends the tank and the challenge run's rising prices.
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/game_manager.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "tank/food_spawner.h"
#include "tank/scene_manager_adventure.h"
#include "tank/shop_reveal_rules.h"
#include "tank/shop_stock.h"
#include "tank/slot_ui_food_cs.h"
#include "tank/slot_ui_object_cs.h"
#include "tank/tank_table.h"
#include "tank/text_money_cs.h"

namespace aq {
namespace {

constexpr int kMaxFoodLevel = 3;
constexpr int kMaxFeedLimit = 10;
constexpr int kMaxWeaponLevel = 10;
// Nine upgrades of 10 on top of the starting 10 give 100 hit points at level 10.
constexpr int kWeaponStep = 10;
constexpr int kEggPieces = 3;
// Has to match the 300 that OnCreate sets: a challenge reset returns to this value, not to a
// remembered starting price.
constexpr int kMaxFeedBasePrice = 300;
// After an egg piece on the challenge run the gun costs this in every world.
constexpr int kChallengeGunPrice = 5000;
constexpr int kChallengeMaxFeedRise = 3;
constexpr int kChallengeGunRise = 50;
constexpr float kSpawnHalfWidth = 2.8f;
constexpr float kSpawnY = 2.0f;  // above the water; the fish swims down by itself
constexpr const char* kRevealSound = "fx_slot_reveal";

// Null in, null out, so lookups can be chained and a missing node just leaves the later ones
// empty.
SceneObject* Child(SceneObject* o, std::string_view name) { return o ? o->transform.Find(name) : nullptr; }
Label* LabelOf(SceneObject* o) { return o ? o->GetComponent<Label>() : nullptr; }

void Bind(SceneObject* buttonObject, SceneManager_Adventure* owner, void (SceneManager_Adventure::*method)()) {
  Button* b = buttonObject ? buttonObject->GetComponent<Button>() : nullptr;
  if (b) b->onClick.Add(owner, [owner, method] { (owner->*method)(); });
}

// Places a stocked button on its slot: a copy of the template filling the slot.
Ref<SceneObject> PlaceButton(const Template* button, SceneObject* slot) {
  if (!button || !slot) return nullptr;
  return Instantiate(*button, *slot);
}

SlotUIObject_CS* ObjectButton(const Ref<SceneObject>& clone) {
  return clone ? clone->GetComponent<SlotUIObject_CS>() : nullptr;
}

}  // namespace

// Called from OnCreate once maxFeed and the gun price are set, because both are written on the
// buttons here.
void SceneManager_Adventure::SlotsInitialization() {
  SceneObject* bar = Find("MenuBar");
  Slot1 = Child(bar, "Slot1");
  Slot1Clone = PlaceButton(Slot1ObjectUI, Slot1.Get());

  Slot2 = Child(bar, "Slot2");
  if (!Slot2ObjectUI.empty() && Slot2ObjectUI[0])
    if (SceneObject* food = Child(Slot2.Get(), "SlotButton_Food")) Instantiate(*Slot2ObjectUI[0], *food);

  Slot3 = Child(bar, "Slot3");
  SceneObject* maxFeedButton = Child(Slot3.Get(), "BtnSlot3");
  Bind(maxFeedButton, this, &SceneManager_Adventure::SlotMaxFeedUpgrade);
  Slot3Clone = LabelOf(Child(maxFeedButton, "Text_Price"));
  ShowPrice(Slot3Clone.Get(), SlotMaxFeedPrice);
  if (Label* l = LabelOf(Child(maxFeedButton, "UI_SlotMaxFeed"))) l->SetText(std::to_string(maxFeed));

  Slot4 = Child(bar, "Slot4");
  Slot4Clone = PlaceButton(Slot4ObjectUI, Slot4.Get());
  Slot5 = Child(bar, "Slot5");
  Slot5Clone = PlaceButton(Slot5ObjectUI, Slot5.Get());

  SlotGun = Child(bar, "SlotGun");
  SceneObject* gunButton = Child(SlotGun.Get(), "BtnSlotGun");
  SlotGunClone = LabelOf(Child(gunButton, "Text_Price"));
  ShowPrice(SlotGunClone.Get(), SlotGunPrice);
  SlotGunSprite = Child(gunButton, "lazergunz");
  Bind(gunButton, this, &SceneManager_Adventure::UpgradeGun);

  // A scene that is not in the table, or a row without a title or price, keeps what the scene
  // itself set.
  if (const TankRow* row = FindTank(Scenes::ActiveName())) {
    if (!row->title.empty())
      if (Label* title = LabelOf(Find("txt_TankName"))) title->SetText(row->title);
    if (row->eggPiecePrice > 0) EggPiecesPrice = row->eggPiecePrice;
  }
  // Whole-number division, done once the table price is in: 2500 gives a rise of 25, while a price
  // below 100 gives 0 and so stays flat on the challenge run.
  ChallengeEggPiecesPriceStep = EggPiecesPrice / 100;
  BindEggSlot();

  RecreateScheduleFlags();
  revealRules_ = RevealRulesFor(Scenes::ActiveName());
}

// OnCreate gets here either through SlotsInitialization or, in the boss room, directly, but not
// both, so the button gets one purchase listener. It looks up the bar itself because the boss room
// has not done so. EggPiecesPrice has to be settled by now, as it is printed here.
void SceneManager_Adventure::BindEggSlot() {
  SlotEgg = Child(Find("MenuBar"), "SlotEgg");
  SceneObject* eggButton = Child(SlotEgg.Get(), "BtnSlotEgg");
  if (SceneObject* picture = Child(eggButton, "eggpieces")) EggObjectSprite = picture->GetComponent<Image>();
  SlotEggClone = LabelOf(Child(eggButton, "Text_Price"));
  ShowPrice(SlotEggClone.Get(), EggPiecesPrice);
  Bind(eggButton, this, &SceneManager_Adventure::BuyEggPieces);
}

void SceneManager_Adventure::SlotUnlockCheckManager() { ApplyRevealRules(revealRules_, *this); }

// A new ShopSlot value needs a case here and in SlotFlag; without one it would drop out of the
// switch and be taken for the egg.
Ref<SceneObject>& SceneManager_Adventure::SlotObject(ShopSlot slot) {
  switch (slot) {
    case ShopSlot::Slot1: return Slot1;
    case ShopSlot::Slot2: return Slot2;
    case ShopSlot::Slot3: return Slot3;
    case ShopSlot::Slot4: return Slot4;
    case ShopSlot::Slot5: return Slot5;
    case ShopSlot::Gun: return SlotGun;
    case ShopSlot::Egg: break;
  }
  return SlotEgg;
}

bool& SceneManager_Adventure::SlotFlag(ShopSlot slot) {
  switch (slot) {
    case ShopSlot::Slot1: return Slot1Unlocked;
    case ShopSlot::Slot2: return Slot2Unlocked;
    case ShopSlot::Slot3: return Slot3Unlocked;
    case ShopSlot::Slot4: return Slot4Unlocked;
    case ShopSlot::Slot5: return Slot5Unlocked;
    case ShopSlot::Gun: return SlotGunUnlocked;
    case ShopSlot::Egg: break;
  }
  return SlotEggUnlocked;
}

bool SceneManager_Adventure::IsSlotUnlocked(ShopSlot slot) const {
  return const_cast<SceneManager_Adventure*>(this)->SlotFlag(slot);
}

// Asking again for an open slot costs only the flag test, which suits rules applied every frame.
// The flag is set even when the slot's object is missing, so the challenge prices still count it
// as open.
void SceneManager_Adventure::UnlockSlot(ShopSlot slot) {
  bool& flag = SlotFlag(slot);
  if (flag) return;
  flag = true;
  if (SceneObject* o = SlotObject(slot).Get()) o->SetActive(true);
  // Slots that open together make one sound.
  if (revealSoundFrame_ != Time::FrameCount() + 1) {
    // Stored one higher than the frame count so that the field's initial 0 means no sound yet;
    // with the bare count, a reveal in frame 0 would be silent.
    revealSoundFrame_ = Time::FrameCount() + 1;
    Mixer::PlayGlobal(kRevealSound, "MenuBar");
  }
}

void SceneManager_Adventure::RefreshSlot(SceneObject* slot) {
  if (!slot || !slot->ActiveSelf()) return;  // a refresh never shows a hidden slot
  slot->SetActive(false);
  slot->SetActive(true);
}

void SceneManager_Adventure::ShowPrice(Label* text, int price) {
  if (text) text->SetText(PriceLabel(price));
}

void SceneManager_Adventure::SpawnFish(const Template* SpawnFishPrefab) {
  if (!SpawnFishPrefab) return;
  Instantiate(*SpawnFishPrefab, Vec3(Random::Range(-kSpawnHalfWidth, kSpawnHalfWidth), kSpawnY, 0.0f));
}

void SceneManager_Adventure::UpgradeGun() {
  auto showGun = [this](float normalizedTime) {
    if (SceneObject* gun = SlotGunSprite.Get())
      if (auto* anim = gun->GetComponent<Animator>()) anim->Play("lazergunz", -1, normalizedTime);
  };
  if (weaponLevel < kMaxWeaponLevel) {
    if (money < SlotGunPrice) {
      NotEnoughMoney();
    } else {
      BuySuccess();
      // The refresh switches the gun's object off and on, so the picture is chosen after it.
      RefreshSlot(SlotGun.Get());
      UpdateMoney(-SlotGunPrice);
      // Uses the level before it rises: going from 1 to 2 plays at 0.1, the second of ten
      // pictures, and going from 9 to 10 plays at 0.9, the last.
      showGun(static_cast<float>(weaponLevel) * 0.1f);
      weaponHitPoint += kWeaponStep;
      weaponLevel += 1;
    }
  }
  // The price stays: the gun has no MAX text.
  if (weaponLevel == kMaxWeaponLevel) showGun(0.9f);
}

void SceneManager_Adventure::UpgradeFood(const Template* NewFood) {
  if (NewFood && foodSpawner) foodSpawner->FoodPrefab = NewFood;
}

void SceneManager_Adventure::SlotFoodUpgrade() {
  if (foodLevel >= kMaxFoodLevel) return;
  if (SceneObject* button = Child(Slot2.Get(), "SlotButton_Food")) {
    // Icons are found by their copies' names, so the templates are "UI_food_0" to "UI_food_2".
    if (SceneObject* old = Child(button, "UI_food_" + std::to_string(foodLevel - 1) + "(Clone)")) Destroy(old);
    // Levels count from 1 and icons from 0, so at level 1 the copy of icon 0 goes and icon 1 takes
    // its place. Without an icon for the next level the button is left bare, but the level still
    // rises.
    const size_t next = static_cast<size_t>(foodLevel);
    if (next < Slot2ObjectUI.size() && Slot2ObjectUI[next]) Instantiate(*Slot2ObjectUI[next], *button);
  }
  foodLevel += 1;
  RefreshSlot(Slot2.Get());
}

void SceneManager_Adventure::SlotMaxFeedUpgrade() {
  if (maxFeed < kMaxFeedLimit) {
    if (money < SlotMaxFeedPrice) {
      NotEnoughMoney();
    } else {
      BuySuccess();
      UpdateMoney(-SlotMaxFeedPrice);
      maxFeed += 1;
      if (Label* l = LabelOf(Child(Child(Slot3.Get(), "BtnSlot3"), "UI_SlotMaxFeed")))
        l->SetText(std::to_string(maxFeed));
      RefreshSlot(Slot3.Get());
    }
  }
  // Reached by the purchase that takes 9 to 10 and by later clicks at the limit, which cost
  // nothing. The challenge methods test the same limit, so neither a rise nor a reset writes a
  // price over the text.
  if (maxFeed == kMaxFeedLimit) {
    if (Label* price = Slot3Clone.Get()) price->SetText("MAX");
    RefreshSlot(Slot3.Get());
  }
}

void SceneManager_Adventure::BuyEggPieces() {
  if (money < EggPiecesPrice) {
    NotEnoughMoney();
    return;
  }
  BuySuccess();
  UpdateMoney(-EggPiecesPrice);
  EggState += 1;
  // Pieces 1 and 2 show entries 1 and 2 of the sprite array; the third ends the tank and needs no
  // picture.
  if (EggState < kEggPieces) {
    Image* picture = EggObjectSprite.Get();
    if (picture && static_cast<size_t>(EggState) < EggSpriteArray.size()) picture->sprite = EggSpriteArray[EggState];
  } else {
    // The calls below still run after the next scene has been requested, so this object has to
    // stay alive until the method returns.
    EggCompleted();
  }
  RefreshSlot(SlotEgg.Get());
  if (gameManager && gameManager->ChallengeMode) ChallengeResetPrice();
}

void SceneManager_Adventure::EggCompleted() {
  RefreshSlot(SlotEgg.Get());
  Mixer::SetFloat("Music", ConvertToDecibel(Prefs::GetFloat(keys::kMusicVol)));
  const int index = Scenes::ActiveIndex();
  if (GameManager* gm = gameManager.Get()) {
    gm->CompletedSceneName = Scenes::ActiveName();
    gm->CompletedSceneIndex = index;
    gm->SaveLevelPassed(index);
  } else {
    // A tank opened on its own (tools, tests) is on the adventure run: the run mode is not stored.
    Prefs::SetInt(keys::kLevelPassed, index);
  }
  // Progress is stored first, and only then is the completed setting read to choose where to go.
  LoadTarget(AfterEggCompleted(Prefs::GetInt(keys::kGameCompleted)));
}

// Feedback only: the callers compare the price and take the money themselves. Without a money text
// nothing plays.
void SceneManager_Adventure::BuySuccess() {
  if (auto* t = textMoney ? textMoney->GetComponent<TextMoney_CS>() : nullptr) t->BuySuccess();
}

void SceneManager_Adventure::NotEnoughMoney() {
  if (auto* t = textMoney ? textMoney->GetComponent<TextMoney_CS>() : nullptr) t->NotEnoughMoney();
}

// Hidden slots are passed over, so a slot opens at its unraised price however late that is. The
// object and food buttons update their own prices; max feed, gun and egg are priced here and need
// their texts rewritten.
void SceneManager_Adventure::ChallengeModeManager() {
  if (Slot1Unlocked)
    if (auto* b = ObjectButton(Slot1Clone)) b->ChallengeModePriceUpdate();
  if (Slot4Unlocked)
    if (auto* b = ObjectButton(Slot4Clone)) b->ChallengeModePriceUpdate();
  if (Slot5Unlocked)
    if (auto* b = ObjectButton(Slot5Clone)) b->ChallengeModePriceUpdate();
  if (Slot2Unlocked && foodLevel < kMaxFoodLevel)
    if (auto* f = FoodButton()) f->ChallengeModePriceUpdate();
  if (Slot3Unlocked && maxFeed < kMaxFeedLimit) {
    SlotMaxFeedPrice += kChallengeMaxFeedRise;
    ShowPrice(Slot3Clone.Get(), SlotMaxFeedPrice);
  }
  if (SlotGunUnlocked) {
    SlotGunPrice += kChallengeGunRise;  // also at level 10
    ShowPrice(SlotGunClone.Get(), SlotGunPrice);
  }
  // The step was fixed at set-up, so the rise is linear: 2500 goes to 2525, then 2550.
  if (SlotEggUnlocked) {
    EggPiecesPrice += ChallengeEggPiecesPriceStep;
    ShowPrice(SlotEggClone.Get(), EggPiecesPrice);
  }
}

// Runs after an egg piece is bought on the challenge run. The tests mirror those of
// ChallengeModeManager, since a slot still hidden has had no rise to undo.
void SceneManager_Adventure::ChallengeResetPrice() {
  if (Slot1Unlocked)
    if (auto* b = ObjectButton(Slot1Clone)) b->ResetChallengePrice();
  if (Slot4Unlocked)
    if (auto* b = ObjectButton(Slot4Clone)) b->ResetChallengePrice();
  if (Slot5Unlocked)
    if (auto* b = ObjectButton(Slot5Clone)) b->ResetChallengePrice();
  if (Slot2Unlocked && foodLevel < kMaxFoodLevel)
    if (auto* f = FoodButton()) f->ResetChallengePrice();
  if (Slot3Unlocked && maxFeed < kMaxFeedLimit) {
    SlotMaxFeedPrice = kMaxFeedBasePrice;
    ShowPrice(Slot3Clone.Get(), SlotMaxFeedPrice);
  }
  if (SlotGunUnlocked) {
    SlotGunPrice = kChallengeGunPrice;
    ShowPrice(SlotGunClone.Get(), SlotGunPrice);
  }
  // The egg keeps its rise for the whole tank.
}

// Gives null where Slot2 was not set, as in the boss room, and the callers then skip the food
// price.
SlotUIFood_CS* SceneManager_Adventure::FoodButton() const {
  SceneObject* button = Child(Slot2.Get(), "SlotButton_Food");
  return button ? button->GetComponent<SlotUIFood_CS>() : nullptr;
}

}  // namespace aq
