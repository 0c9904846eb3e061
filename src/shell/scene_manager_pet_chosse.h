#pragma once
// The controller of "03_Pet Chosse": opens the pet buttons by progress and bonus purchases,
// keeps the "pets left to choose" label in the selected language, shows the information box of
// the tapped pet and leads on to the next tank once at least 3 pets are chosen. The choice goes
// straight into the game manager's `pets` list, which this scene empties when it opens.
#include <string>
#include <string_view>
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
  // String-table keys of the pets-left label; the code puts the count in for "[number]".
  static constexpr std::string_view kRemainingKey = "pets.remaining";
  static constexpr std::string_view kRemainingOneKey = "pets.remaining_one";

  Ref<GameManager> gameManager;
  int PetLimit = 3;
  // Entries 1 to 20 open by progress; entry 0 is left as the scene sets it.
  std::vector<Ref<SceneObject>> PetButtons;
  std::vector<Ref<SceneObject>> BonusPetButtons;  // Brinkley, Nostradamus, Stanley, Walter
  std::vector<Ref<SceneObject>> FishBoxes;        // one per pet, named like its template
  Ref<SceneObject> ButtonTest;
  Ref<SceneObject> Text_FishBox;  // the label of pets still to choose
  Ref<Label> NoficationText;      // shown when continuing with too few pets

  void OnCreate() override;
  // Rewrites the pets-left label after a language change.
  void Frame() override;
  void PetSlotInit();
  void UpdatePetsChooseRemaining();
  void ShowFishBox(const Template* petPrefab);
  // Continue: at least 3 pets, then the next tank of the current run through the loader.
  void LoadNextLevel();
  void LoadMenu();
  void Test_SetLevelPassed(int lv);
  void ViewSavedPet() {}

  // The label text for r pets left: "[number]" becomes r, and for r = 1 "pets" becomes "pet"
  // (for a pattern with no singular of its own).
  static std::string RemainingText(const std::string& pattern, int r);
  // The looks of a button: open at "petbutton" 0.25, or locked (sorting order 4, not interactable).
  static void OpenButton(SceneObject* button);
  static void LockButton(SceneObject* button);
  int ChosenCount() const;

 private:
  std::string remainingLocale_;     // the language the label was last written in
  float remainingFontSize_ = 0.0f;  // the label's own size, before shrinking to fit
};

}  // namespace aq
