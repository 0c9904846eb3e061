/*
 * Controls the pet selection. OnCreate sets the limit, empties the choice and opens or locks the
 * buttons from stored progress. The pet buttons then edit the game manager's `pets` themselves and
 * call back ShowFishBox and UpdatePetsChooseRemaining, which counts that list afresh.
 * LoadNextLevel checks the same count before it moves on to the tank.
 */
#include "shell/scene_manager_pet_chosse.h"

#include <array>

#include "platform/locale.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/game_manager.h"
#include "shell/localized_label.h"
#include "shell/pet_select_button.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "shell/strings.h"

namespace aq {
namespace {

using namespace keys;

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. `from` must not be empty: an empty pattern matches everywhere and the loop would
// not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// The order is that of BonusPetButtons: PetSlotInit uses one index for both.
constexpr std::array<std::string_view, SceneManager_PetChosse::kBonusPets> kBonusKeys = {
    kBrinkleyUnlocked, kNostradamusUnlocked, kStanleyUnlocked, kWalterUnlocked};

}  // namespace

void SceneManager_PetChosse::OnCreate() {
  gameManager = GameManager::Find();
  // Must be set before UpdatePetsChooseRemaining, which subtracts the chosen pets from it.
  PetLimit = Prefs::GetInt(k4PetLimitUnlocked) == 1 ? 4 : 3;
  // Every selection starts from nothing.
  if (GameManager* gm = gameManager.Get()) gm->pets = {};
  PetSlotInit();
  UpdatePetsChooseRemaining();
}

void SceneManager_PetChosse::Frame() {
  // The text is built here rather than by a localised label, so a language change has to be
  // noticed and the text rebuilt.
  if (remainingLocale_ != Locales::Selected()) UpdatePetsChooseRemaining();
}

void SceneManager_PetChosse::OpenButton(SceneObject* button) {
  if (!button) return;
  if (Animator* a = button->GetComponent<Animator>()) a->Play("petbutton", 0, PetSelectButton_CS::kOpenTime);
}

void SceneManager_PetChosse::LockButton(SceneObject* button) {
  if (!button) return;
  if (auto* r = button->GetComponent<SpriteRenderer>()) r->sortingOrder = 4;
  // This is what makes the lock effective: PetSelectButton_CS::Tap ignores a control that is not
  // interactable.
  if (auto* b = button->GetComponent<Button>()) b->interactable = false;
}

void SceneManager_PetChosse::PetSlotInit() {
  // The adventure's counter opens the buttons on both runs.
  const int passed = Prefs::GetInt(kLevelPassed);
  // Needed besides the counter, because finishing the adventure resets that to 0 and would lock
  // the pets again.
  const bool completed = Prefs::GetInt(kGameCompleted) == 1;
  // Starts at 1 so that button k belongs to the tank with build index k; entry 0 is left alone.
  // With 6 passed, buttons 1 to 6 open and the rest lock.
  for (int k = 1; k <= kRegularPets && k < static_cast<int>(PetButtons.size()); ++k) {
    SceneObject* b = PetButtons[static_cast<size_t>(k)].Get();
    if (completed || passed >= k) OpenButton(b);
    else LockButton(b);
  }
  for (int i = 0; i < kBonusPets && i < static_cast<int>(BonusPetButtons.size()); ++i) {
    SceneObject* b = BonusPetButtons[static_cast<size_t>(i)].Get();
    if (Prefs::GetInt(kBonusKeys[static_cast<size_t>(i)]) == 1) OpenButton(b);
    else LockButton(b);
  }
}

int SceneManager_PetChosse::ChosenCount() const {
  const GameManager* gm = gameManager.Get();
  if (!gm) return 0;
  int n = 0;
  // Every slot is examined because unchoosing a pet can leave a gap before a filled one.
  for (const Template* t : gm->pets) n += t ? 1 : 0;
  return n;
}

std::string SceneManager_PetChosse::RemainingText(const std::string& pattern, int r) {
  std::string s = pattern;
  ReplaceAll(s, "[number]", std::to_string(r));
  // Runs for a single pet only: the pattern "[number] pets" gives "2 pets" for 2 and "1 pet" for
  // 1.
  if (r == 1) ReplaceAll(s, "pets", "pet");
  return s;
}

void SceneManager_PetChosse::UpdatePetsChooseRemaining() {
  Label* l = Text_FishBox ? Text_FishBox->GetComponent<Label>() : nullptr;
  if (!l) return;
  remainingLocale_ = Locales::Selected();
  // With a limit of 4 and three chosen, one remains and the singular key is used; at 0 the text is
  // blank.
  const int r = PetLimit - ChosenCount();
  l->text = r == 0 ? std::string() : RemainingText(Tr(r == 1 ? kRemainingOneKey : kRemainingKey), r);
  // The label's size is remembered once, so each fit starts from the same size and not from the
  // result of the previous one.
  if (remainingFontSize_ <= 0.0f) remainingFontSize_ = l->fontSize;
  const RectTransform* rt = Text_FishBox->GetComponent<RectTransform>();
  l->fontSize = FittedFontSize(l->text, remainingFontSize_, rt ? rt->CanvasRect().w : 0.0f);
}

// Boxes are matched to the pet by object name, and the others are hidden; a null pet hides them
// all.
void SceneManager_PetChosse::ShowFishBox(const Template* petPrefab) {
  for (auto& box : FishBoxes)
    if (SceneObject* o = box.Get()) o->SetActive(petPrefab && o->name == petPrefab->name);
}

void SceneManager_PetChosse::LoadNextLevel() {
  // Three pets at least, also when four are allowed.
  if (ChosenCount() < kMinimumPets) {
    if (Label* n = NoficationText.Get()) n->Object().SetActive(true);
    return;
  }
  for (auto& b : PetButtons)
    if (SceneObject* o = b.Get()) o->SetActive(false);
  for (auto& b : BonusPetButtons)
    if (SceneObject* o = b.Get()) o->SetActive(false);
  const GameManager* gm = gameManager.Get();
  const bool challenge = gm && gm->ChallengeMode;
  // The next tank follows the counter of the run being played, although PetSlotInit opens buttons
  // by the adventure's counter on both runs.
  LoadTarget(AfterPetSelection(Prefs::GetInt(challenge ? kChallengeLevelPassed : kLevelPassed)));
}

void SceneManager_PetChosse::LoadMenu() { Scenes::Load(scenes::kMainMenu); }

// Changes the stored adventure counter alone; the buttons keep their state until PetSlotInit runs
// again.
void SceneManager_PetChosse::Test_SetLevelPassed(int lv) { Prefs::SetInt(kLevelPassed, lv); }

}  // namespace aq
