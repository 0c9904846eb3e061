#include "pets/special/blip.h"

#include "platform/audio.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"
#include "tank/tank_links.h"

namespace aq {
namespace {

// The tank asks at each announcement, so a Blip gone by then leaves no mark.
tank_links::Install g_aimMark{[] {
  tank_links::SetAimMarkFinder([]() -> const Template* {
    const Blip_CS* b = FindObject<Blip_CS>();
    return b ? b->CrossHairPrefab : nullptr;
  });
}};

}  // namespace

void Blip_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Blip_CS"));
  FishStatus = 0;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  const std::string_view scene = Scenes::ActiveName();
  if (scene != "Adventure_Tank_BossRoom" && scene != "10_Virtual Tank") StartRoutine(BlipAffect(kEffectDelay));
}

Routine Blip_CS::BlipAffect(float seconds) {
  co_await Wait(seconds);
  UnlockAllSlots();
  if (SceneManager_Adventure* tank = sceneManager_Adventure.Get()) tank->hasBlipInScene = true;
}

void Blip_CS::UnlockAllSlots() {
  SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!tank) return;
  for (ShopSlot s : {ShopSlot::Slot1, ShopSlot::Slot2, ShopSlot::Slot3}) tank->UnlockSlot(s);
  // Slots 4 and 5 open only where this tank sells something in them.
  if (tank->Slot4ObjectUI) tank->UnlockSlot(ShopSlot::Slot4);
  if (tank->Slot5ObjectUI) tank->UnlockSlot(ShopSlot::Slot5);
  tank->UnlockSlot(ShopSlot::Gun);
  tank->UnlockSlot(ShopSlot::Egg);
}

}  // namespace aq
