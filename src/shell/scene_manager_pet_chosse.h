#pragma once
// The controller of "03_Pet Chosse": opens the pet buttons by progress and bonus purchases,
// keeps the "pets left to choose" label, shows the information box of the tapped pet and leads
// on to the next tank once at least 3 pets are chosen. The choice goes straight into the game
// manager's `pets` list, which this scene empties when it opens.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace aq {

class GameManager;
class Label;

class SceneManager_PetChosse final : public Behaviour {
 public:
  static constexpr int kRegularPets = 20;
  static constexpr int kBonusPets = 4;
  static constexpr int kMinimumPets = 3;

  Ref<GameManager> gameManager;
  int PetLimit = 3;
  // Entries 1 to 20 open by progress; entry 0 is left as the scene sets it.
  std::vector<Ref<SceneObject>> PetButtons;
  std::vector<Ref<SceneObject>> BonusPetButtons;  // Brinkley, Nostradamus, Stanley, Walter
  std::vector<Ref<SceneObject>> FishBoxes;        // one per pet, named like its template
  Ref<SceneObject> ButtonTest;
  Ref<SceneObject> Text_FishBox;        // the label of pets still to choose
  std::string Text_PetsRemainingFirst;  // its text as the scene set it, with "[number]"
  Ref<Label> NoficationText;            // shown when continuing with too few pets

  void OnCreate() override;
  void PetSlotInit();
  void UpdatePetsChooseRemaining();
  void ShowFishBox(const Template* petPrefab);
  // Continue: at least 3 pets, then the next tank of the current run through the loader.
  void LoadNextLevel();
  void LoadMenu();
  void Test_SetLevelPassed(int lv);
  void ViewSavedPet() {}

  // The label text for r pets left: "[number]" becomes r, and for r = 1 "pets" becomes "pet".
  static std::string RemainingText(const std::string& pattern, int r);
  // The looks of a button: open at "petbutton" 0.25, or locked (sorting order 4, not interactable).
  static void OpenButton(SceneObject* button);
  static void LockButton(SceneObject* button);
  int ChosenCount() const;
};

}  // namespace aq
