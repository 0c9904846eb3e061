#pragma once
// The controller of one tank scene. Creatures, coins, shop slots and the food spawner look it up
// once at their creation (FindObject) and then read and write its public fields: the shared tank
// state. It also runs the alien schedule (warning, music ducking, popup, portal, alien), keeps
// the money counter and offers pause and resume. The shop adds its slot operations to this class.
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
  // The tank's share of the slot set-up: titles the tank and recreates the schedule flags.
  void SlotsInitialization();

  // The linear music volume being ducked.
  float SlowDownVol() const { return slowDownVolMilli / 1000.0f; }
  // Where coins fly: the world point under the centre of the money text; false without one.
  bool MoneyTextWorldPoint(Vec2& out) const;

 private:
  int StoredMusicMilli() const;
  // Appearance point of entry i: bottom dwellers at the floor, the rest at a random height.
  Vec2 EntryPoint(const Template* alien);
  void RecreateScheduleFlags();
  std::vector<std::pair<const Template*, bool>> bottomCache_;
};

}  // namespace aq
