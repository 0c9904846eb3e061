/*
 * Sets up one tank scene's starting values and shop on creation, then each frame reveals slots and
 * works through the alien schedule. A due entry is flagged, the warning goes up, the music is
 * ducked, and a coroutine brings the alien in after a delay at the point picked when it was
 * announced. Whether an object tagged "Enemy" exists decides between fighting and feeding, and
 * once none does the music climbs back step by step. Ducking and restoring share one volume
 * counter. OnCreate has to come first, since it sizes the flags the schedule relies on.
 */
#include "tank/scene_manager_adventure.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/game_manager.h"
#include "shell/pref_keys.h"
#include "tank/food_spawner.h"
#include "tank/shop_stock.h"
#include "tank/tank_links.h"
#include "tank/tank_table.h"

namespace aq {
namespace {
constexpr int kStartMoney = 200;
constexpr int kDuckStepMilli = 10;     // 0.01 a step down
constexpr int kRestoreStepMilli = 1;   // 0.001 a frame back up
// At 10 thousandths a step, a stored volume of 0.8 reaches zero after 80 steps, about 4 seconds,
// and a full 1.0 after about 5, so the duck ends by the time the alien arrives.
constexpr double kDuckPeriod = 0.05;
constexpr float kSpawnDelay = 5.0f;
constexpr float kPortalLife = 1.0f;
// Equal to kSpawnDelay, so the mark stays up until its alien comes; change the two together.
constexpr float kAimMarkLife = 5.0f;
constexpr float kBottomY = -1.32f;
constexpr float kNudgeSpeed = 3.0f;
constexpr double kChallengeFirstRise = 1.0;
constexpr double kChallengeRisePeriod = 4.0;
}  // namespace

void SceneManager_Adventure::OnCreate() {
  gameManager = GameManager::Find();
  MainCanvas = FindWithTag("Main Canvas");
  foodSpawner = FindObject<FoodSpawner>();
  textMoney = Find("txt_Money");

  slowDownVolMilli = StoredMusicMilli();
  music_aliensattack = MainCanvas ? MainCanvas->transform.Find("AliensAttackMusic") : nullptr;

  actionMode = "Feeding";
  SlotMaxFeedPrice = 300;
  SlotGunPrice = 0;
  weaponHitPoint = 10;
  weaponLevel = 1;
  foodLevel = 1;
  maxFeed = 1;

  // A tank left while its music is ducked hands the next scene the stored volume.
  Scenes::Unloaded().Add(this, [](const std::string&) {
    Mixer::SetFloat("Music", ConvertToDecibel(Prefs::GetFloat(keys::kMusicVol)));
  });

  if (isVirtualTankMode) {
    VirtualTankInit();
    return;
  }
  // The gun price has to be set before SlotsInitialization, which writes it on the gun button. The
  // money text was found above, so the first 200 shows at once.
  SlotGunPrice = GunPriceForBuildIndex(Scenes::ActiveIndex());
  UpdateMoney(kStartMoney);
  if (Scenes::ActiveName() != kBossRoomScene) {
    SlotsInitialization();
  } else {
    RecreateScheduleFlags();
    // The boss room's egg is bought at the scene's price once the boss is beaten.
    BindEggSlot();
  }
  if (gameManager) gameManager->PetInit();
  if (gameManager && gameManager->ChallengeMode)
    InvokeRepeating("ChallengeModeManager", kChallengeFirstRise, kChallengeRisePeriod,
                    &SceneManager_Adventure::ChallengeModeManager);
}

void SceneManager_Adventure::Frame() {
  SlotUnlockCheckManager();
  if (!enemies.empty()) EnemySpawnManager();
}

void SceneManager_Adventure::RecreateScheduleFlags() { enemiesSpawned.assign(enemies.size(), false); }

void SceneManager_Adventure::UpdateMoney(int amount) {
  if (isVirtualTankMode) {
    // Looked up again whenever the reference is empty, so a controller that was not there at
    // creation can still be found. If it is no VirtualTankBank, the amount is dropped.
    if (!sceneManager_VirtualTank) sceneManager_VirtualTank = tank_links::FindVirtualTank();
    if (auto* bank = dynamic_cast<VirtualTankBank*>(sceneManager_VirtualTank.Get())) bank->UpdateShells(amount);
    return;
  }
  money += amount;
  if (textMoney)
    if (auto* label = textMoney->GetComponent<Label>()) label->SetText(PriceLabel(money));
}

bool SceneManager_Adventure::MoneyTextWorldPoint(Vec2& out) const {
  SceneObject* t = textMoney.Get();
  if (!t) return false;
  if (auto* rt = t->GetComponent<RectTransform>())
    out = Camera::ScreenToWorld(Canvas::CanvasToScreen(rt->CanvasRect().Center()));
  else
    out = t->transform.Position().xy();
  return true;
}

void SceneManager_Adventure::GetClick(SceneObject* ClickedObject) {
  if (!ClickedObject || !ClickedObject->CompareTag("Enemy")) return;
  const Vec2 p = ClickedObject->transform.Position().xy();
  const float dx = Random::Range(-0.1f, 0.1f);
  const float dy = Random::Range(-0.1f, 0.1f);
  // The random offset is a target, not the step: at a delta of 0.02 s the move is capped at 3 x
  // 0.02 = 0.06, even when the target (0.1, 0.1) lies 0.14 away.
  const Vec2 q = Vec2::MoveTowards(p, p + Vec2(dx, dy), kNudgeSpeed * Time::Delta());
  ClickedObject->transform.SetPosition({q.x, q.y, 0.0f});
}

void SceneManager_Adventure::ShowDialoguePopup(int popNo) {
  if (popNo < 0 || popNo >= static_cast<int>(dialoguePopups.size())) return;
  if (SceneObject* p = dialoguePopups[static_cast<size_t>(popNo)].Get()) p->SetActive(true);
}

void SceneManager_Adventure::PauseGame() { Time::SetScale(0.0f); }
void SceneManager_Adventure::ResumeGame() { Time::SetScale(1.0f); }
void SceneManager_Adventure::LoadSceneByName(const std::string& name) { Scenes::Load(name); }

float SceneManager_Adventure::ConvertToDecibel(float value) { return Mathf::LinearToDecibel(value); }

int SceneManager_Adventure::StoredMusicMilli() const {
  // Rounded rather than cut off, because a float product can land just under the whole number and
  // would then lose a thousandth.
  return static_cast<int>(std::lround(Prefs::GetFloat(keys::kMusicVol) * 1000.0f));
}

void SceneManager_Adventure::DownVol() {
  slowDownVolMilli -= kDuckStepMilli;
  Mixer::SetFloat("Music", ConvertToDecibel(SlowDownVol()));
  // Tests for at or below zero because the stored volume need not be a multiple of 10: 805 steps
  // from 5 to -5 and would miss an exact zero.
  if (slowDownVolMilli <= 0) CancelInvoke("DownVol");
}

void SceneManager_Adventure::UpVol() {
  slowDownVolMilli += kRestoreStepMilli;
  Mixer::SetFloat("Music", ConvertToDecibel(SlowDownVol()));
  if (slowDownVolMilli >= StoredMusicMilli()) CancelInvoke("UpVol");
}

void SceneManager_Adventure::VirtualTankInit() {
  sceneManager_VirtualTank = tank_links::FindVirtualTank();
  maxFeed = 5;
}

void SceneManager_Adventure::EnemySpawnManager() {
  if (FindWithTag("Enemy")) {
    if (music_aliensattack) music_aliensattack->SetActive(true);
    actionMode = "Fighting";
  } else {
    // A visible warning holds the restore back, so the music stays down through the delay before
    // the alien appears.
    actionMode = "Feeding";
    if (music_aliensattack) music_aliensattack->SetActive(false);
    // One pending step at a time: while paused, a call a frame would pile up and all fire on resume.
    if (slowDownVolMilli < StoredMusicMilli() && !Find("Text_EnemyApproaching") && !IsInvoking("UpVol"))
      Invoke("UpVol", 0.0, &SceneManager_Adventure::UpVol);
  }

  const double now = Time::SinceLevelLoad();
  // An entry without a time or a flag is skipped, never read past its array.
  const size_t n = std::min({enemies.size(), enemiesSpawnTime.size(), enemiesSpawned.size()});
  for (size_t i = 0; i < n; ++i) {
    // An entry at 30 is announced on the first call past 30 s, and its alien follows about 5 s
    // later. Several due entries are handled in the same call.
    if (enemiesSpawned[i] || !(enemiesSpawnTime[i] < now)) continue;
    enemiesSpawned[i] = true;
    if (MainCanvas)
      if (SceneObject* warning = MainCanvas->transform.Find("Text_EnemyApproaching")) warning->SetActive(true);
    slowDownVolMilli = StoredMusicMilli();
    InvokeRepeating("DownVol", 0.0, kDuckPeriod, &SceneManager_Adventure::DownVol);
    if (i < dialoguePopups.size() && dialoguePopups[i]) ShowDialoguePopup(static_cast<int>(i));
    // Picked once and passed on, so the aim mark, the portal and the alien share one point.
    const Vec2 point = EntryPoint(enemies[i]);
    if (hasBlipInScene)
      if (const Template* mark = tank_links::FindAimMark()) Destroy(Instantiate(*mark, Vec3(point)), kAimMarkLife);
    StartRoutine(EnemySpawn(static_cast<int>(i), kSpawnDelay, point));
  }
}

Vec2 SceneManager_Adventure::EntryPoint(const Template* alien) {
  const float x = Random::Range(-2.8f, 2.8f);
  // A null entry and "bilaterus" are not probed and get a random height.
  if (alien && alien->name != "bilaterus") {
    auto it = std::find_if(bottomCache_.begin(), bottomCache_.end(), [&](auto& e) { return e.first == alien; });
    // Probing builds the template once per kind, not once per announcement.
    if (it == bottomCache_.end())
      it = bottomCache_.insert(bottomCache_.end(), {alien, tank_links::IsBottomEnemy(*alien)});
    if (it->second) return {x, kBottomY};
  }
  return {x, Random::Range(-1.5f, 0.68f)};
}

Routine SceneManager_Adventure::EnemySpawn(int i, float delay, Vec2 SpawnPosition) {
  co_await Wait(delay);
  SceneObject* portal = warpPortal ? Instantiate(*warpPortal, Vec3(SpawnPosition)) : nullptr;
  // The public list may have changed during the wait, so the index is tested again. A null entry
  // brings no alien, but the portal still shows and the warning is still taken down.
  if (i >= 0 && i < static_cast<int>(enemies.size()) && enemies[static_cast<size_t>(i)])
    Instantiate(*enemies[static_cast<size_t>(i)], Vec3(SpawnPosition));
  if (portal) Destroy(portal, kPortalLife);
  // The main canvas is named "Canvas" and tagged "Main Canvas": one object for both lookups.
  if (SceneObject* canvas = Find("Canvas"))
    if (SceneObject* warning = canvas->transform.Find("Text_EnemyApproaching")) warning->SetActive(false);
}

}  // namespace aq
