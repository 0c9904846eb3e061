/*
 * Turns a tap on a pet button into a choice or its removal. Tap drops the tap when the control is
 * not interactable, then isVirtualTankMode picks the path: the game manager's list or the stored
 * slots. On both paths `selected` decides whether a slot is freed or filled, and it changes
 * together with the slot and the look. The screen's remaining count is refreshed last, once the
 * slot is written.
 */
#include "shell/pet_select_button.h"

#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "shell/game_manager.h"
#include "shell/pref_keys.h"
#include "shell/scene_manager_pet_chosse.h"

namespace aq {

void PetSelectButton_CS::OnCreate() {
  selected = false;
  gameManager = GameManager::Find();
}

bool PetSelectButton_CS::IsInteractable() const {
  const Button* b = GetComponent<Button>();
  return b && b->IsInteractable();
}

void PetSelectButton_CS::ShowLook(float normalizedTime) {
  if (Animator* a = GetComponent<Animator>()) a->Play("petbutton", 0, normalizedTime);
}

PetScreenHost* PetSelectButton_CS::Host() const {
  return dynamic_cast<PetScreenHost*>(sceneManager_VirtualTank.Get());
}

void PetSelectButton_CS::Tap() {
  if (!IsInteractable()) return;
  if (isVirtualTankMode) {
    if (PetScreenHost* host = Host()) TapVirtualTank(*host);
    return;
  }
  TapPetSelection();
}

void PetSelectButton_CS::TapPetSelection() {
  SceneManager_PetChosse* scene = sceneManager_PetChosse.Get();
  GameManager* gm = gameManager.Get();
  if (!scene || !gm) return;
  scene->ShowFishBox(petPrefab);
  // The smaller bound keeps the index inside `pets`: with PetLimit 3, slots 0 to 2 are searched
  // even if the list is longer.
  const int limit = std::min<int>(scene->PetLimit, static_cast<int>(gm->pets.size()));
  if (selected) {
    for (int i = 0; i < limit; ++i)
      if (gm->pets[static_cast<size_t>(i)] == petPrefab) {
        gm->pets[static_cast<size_t>(i)] = nullptr;
        ShowLook(kOpenTime);
        selected = false;
        break;
      }
  } else {
    // A later choice takes the lowest free slot; with none free nothing changes.
    for (int i = 0; i < limit; ++i)
      if (!gm->pets[static_cast<size_t>(i)]) {
        gm->pets[static_cast<size_t>(i)] = petPrefab;
        ShowLook(kChosenTime);
        selected = true;
        break;
      }
  }
  scene->UpdatePetsChooseRemaining();
}

void PetSelectButton_CS::TapVirtualTank(PetScreenHost& host) {
  host.ShowFishBox(petPrefab);
  // Slots hold the name of the button's own object, and PetSelectButtonInit compares the same
  // name, so renaming the object would orphan picks already stored.
  const std::string& name = Object().name;
  const int limit = host.VirtualPetsLimit();
  if (selected) {
    for (int n = 0; n < limit; ++n)
      if (Prefs::GetString(VirtualPetKey(n)) == name) {
        Prefs::SetString(VirtualPetKey(n), "");
        ShowLook(kOpenTime);
        selected = false;
        break;
      }
  } else {
    for (int n = 0; n < limit; ++n)
      if (Prefs::GetString(VirtualPetKey(n)).empty()) {
        Prefs::SetString(VirtualPetKey(n), name);
        ShowLook(kChosenTime);
        selected = true;
        break;
      }
  }
  host.UpdatePetsChooseRemaining();
}

void PetSelectButton_CS::PetSelectButtonInit() {
  // Interactability must be settled before this call, since a locked button is skipped and keeps
  // its look.
  if (!isVirtualTankMode || !IsInteractable()) return;
  const PetScreenHost* host = Host();
  if (!host) return;
  for (int n = 0; n < host->VirtualPetsLimit(); ++n)
    if (Prefs::GetString(VirtualPetKey(n)) == Object().name) {
      ShowLook(kChosenTime);
      selected = true;
    }
}

}  // namespace aq
