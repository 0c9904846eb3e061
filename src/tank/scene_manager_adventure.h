#pragma once
// The controller of one tank scene. Creatures, coins, shop slots and the food spawner look it up
// once at their creation (FindObject) and then read and write its public fields: the shared tank
// state. It also runs the alien schedule (warning, music ducking, popup, portal, alien), keeps
// the money counter and offers pause and resume. The shop's slot operations (reveals, purchases,
// the egg, the challenge price rise) live in scene_manager_shop.cpp.
#include <string>
#include <utility>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace aq {

class FoodSpawner;
class GameManager;
class Image;
class Label;
class SlotUIFood_CS;
struct Sprite;
enum class RevealRules : int;

// The seven slots of the shop bar "MenuBar", left to right.
enum class ShopSlot { Slot1, Slot2, Slot3, Slot4, Slot5, Gun, Egg };
inline constexpr int kShopSlotCount = 7;

class SceneManager_Adventure final : public Behaviour {
 public:
  // ---- Shared tank state ----
  std::string actionMode = "Feeding";  // "Feeding", or "Fighting" while an "Enemy" exists
  int money = 0;                       // a scene may set a start; creation adds 200 in tanks
  int weaponHitPoint = 10;
  int weaponLevel = 1;
  int foodLevel = 1;
  int maxFeed = 1;
  int SlotMaxFeedPrice = 300;
  int SlotGunPrice = 0;
  bool hasStarPotion = false;
  bool hasGusInScene = false;
  bool hasBlipInScene = false;
  bool isVirtualTankMode = false;  // set by the virtual tank's scene

  // ---- Found at creation ----
  Ref<GameManager> gameManager;
  Ref<SceneObject> MainCanvas;
  Ref<FoodSpawner> foodSpawner;
  Ref<SceneObject> textMoney;
  Ref<SceneObject> music_aliensattack;
  Ref<Behaviour> sceneManager_VirtualTank;  // a VirtualTankBank

  // ---- Alien schedule (set by the scene; entry i of each array belongs together) ----
  std::vector<const Template*> enemies;
  std::vector<float> enemiesSpawnTime;
  std::vector<bool> enemiesSpawned;
  std::vector<Ref<SceneObject>> dialoguePopups;
  const Template* warpPortal = nullptr;

  // ---- Shop: what the scene stocks (set by the scene build) ----
  const Template* Slot1ObjectUI = nullptr;     // the object button copied onto "Slot1"
  std::vector<const Template*> Slot2ObjectUI;  // food icons by level: "UI_food_0", "UI_food_1", "UI_food_2"
  const Template* Slot4ObjectUI = nullptr;
  const Template* Slot5ObjectUI = nullptr;
  std::vector<const Sprite*> EggSpriteArray;   // entry n shows after n pieces
  int EggPiecesPrice = 0;                      // the tank table's price; other scenes set their own

  // ---- Shop: slot state ----
  Ref<SceneObject> Slot1, Slot2, Slot3, Slot4, Slot5, SlotGun, SlotEgg;  // children of "MenuBar"
  bool Slot1Unlocked = false, Slot2Unlocked = false, Slot3Unlocked = false, Slot4Unlocked = false;
  bool Slot5Unlocked = false, SlotGunUnlocked = false, SlotEggUnlocked = false;
  Ref<SceneObject> Slot1Clone, Slot4Clone, Slot5Clone;  // the object-button copies
  Ref<Label> Slot3Clone, SlotGunClone, SlotEggClone;    // price texts of max feed, gun and egg
  Ref<SceneObject> SlotGunSprite;                       // "lazergunz", with its animation
  Ref<Image> EggObjectSprite;                           // "eggpieces"
  int EggState = 0;                                     // pieces bought, 0 to 3
  int ChallengeEggPiecesPriceStep = 0;

  // The music volume while ducking, in whole thousandths of the linear volume, so 0.8 ducks in
  // exactly 80 steps and comes back in exactly 800.
  int slowDownVolMilli = 0;

  void OnCreate() override;
  void Frame() override;

  // Adds to the money (negative spends) and shows it; in virtual-tank mode the virtual tank's
  // shells get the amount instead.
  void UpdateMoney(int amount);
  // Nudges an object tagged "Enemy" a little; anything else is ignored.
  void GetClick(SceneObject* ClickedObject);
  void ShowDialoguePopup(int popNo);
  void PauseGame();
  void ResumeGame();
  void LoadSceneByName(const std::string& name);
  // One step of ducking the music down, or of bringing it back.
  void DownVol();
  void UpVol();
  static float ConvertToDecibel(float value);
  // Serves the virtual tank: finds its controller, allows 5 food pieces.
  void VirtualTankInit();
  // The per-frame mode and schedule step.
  void EnemySpawnManager();
  // Brings in the alien of entry i after `delay` seconds of scaled time.
  Routine EnemySpawn(int i, float delay, Vec2 SpawnPosition);
  // ---- Shop operations ----
  // Finds the slots, places the stocked buttons, binds the slot buttons, titles the tank, prices
  // the egg and recreates the schedule flags.
  void SlotsInitialization();
  // Reveals slots by the tank's rules; runs every frame.
  void SlotUnlockCheckManager();
  // Creates a bought fish above the water at a random x.
  void SpawnFish(const Template* SpawnFishPrefab);
  void UpgradeGun();
  // The food that taps drop from now on.
  void UpgradeFood(const Template* NewFood);
  // Advances the food slot's icon and the food level.
  void SlotFoodUpgrade();
  void SlotMaxFeedUpgrade();
  void BuyEggPieces();
  // Stores the completed tank and leads on through the scene flow.
  void EggCompleted();
  // Purchase feedback, played by the money text.
  void BuySuccess();
  void NotEnoughMoney();
  // The challenge run: every 4 s the revealed slots' prices rise; an egg piece resets most.
  void ChallengeModeManager();
  void ChallengeResetPrice();
  // Binds the egg slot to BuyEggPieces at the current price: part of the slot set-up, and the
  // boss room's own binding, where the rest of the set-up does not run.
  void BindEggSlot();

  bool IsSlotUnlocked(ShopSlot slot) const;
  // Sets the slot's flag and shows it; a revealed slot stays.
  void UnlockSlot(ShopSlot slot);
  // Hides and shows a shown slot again, which replays its reveal animation.
  static void RefreshSlot(SceneObject* slot);

  // The linear music volume being ducked.
  float SlowDownVol() const { return slowDownVolMilli / 1000.0f; }
  // Where coins fly: the world point under the centre of the money text; false without one.
  bool MoneyTextWorldPoint(Vec2& out) const;

 private:
  int StoredMusicMilli() const;
  // Appearance point of entry i: bottom dwellers at the floor, the rest at a random height.
  Vec2 EntryPoint(const Template* alien);
  void RecreateScheduleFlags();
  Ref<SceneObject>& SlotObject(ShopSlot slot);
  SlotUIFood_CS* FoodButton() const;
  bool& SlotFlag(ShopSlot slot);
  // The price texts of the slots that show one.
  static void ShowPrice(Label* text, int price);
  std::vector<std::pair<const Template*, bool>> bottomCache_;
  RevealRules revealRules_{};        // the tank's reveal rules, chosen by the scene name
  uint64_t revealSoundFrame_ = 0;    // one reveal sound a frame, however many slots open
};

}  // namespace aq
