/*
 * Counts down in fixed steps and drops a coin where the pet stands after that step's wandering.
 */
#include "pets/special/shrapnel.h"

#include "platform/audio.h"
#include "platform/world.h"
#include "tank/money_cs.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Shrapnel_CS::OnCreate() {
  MoneyDropTimer = kDropInterval;
  swim.Begin(*this, PetRowOf("Shrapnel_CS"));
  FishStatus = 0;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

void Shrapnel_CS::FixedStep() {
  MoneyDropTimer -= Time::FixedDelta();
  DoRoams();
  DropMoney();
}

void Shrapnel_CS::DropMoney() {
  if (MoneyDropTimer > 0.0f) return;
  // Restarting before the prefab check keeps the 18 second rhythm, sound included, even when there
  // is no prefab to drop.
  MoneyDropTimer = kDropInterval;
  if (AudioSource* s = au.Get()) s->Play();
  if (!BombMoneyPrefab) return;
  SceneObject* bomb = Instantiate(*BombMoneyPrefab, Vec3(swim.Position()));
  // Only the copy changes: the template keeps its tank value.
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  // Without a tank, or outside virtual mode, the coin keeps the value its template gave it.
  if (Money_CS* m = bomb->GetComponent<Money_CS>(); m && tank && tank->isVirtualTankMode) m->MoneyValue = kVirtualValue;
}

}  // namespace aq
