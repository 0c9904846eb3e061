/*
 * Drives the main menu. At creation it fills the labels from stored preferences and points the
 * game manager at this menu's labels; after that it reacts to clicks and the back key. The run
 * buttons set the manager's mode flag and then load a scene chosen from stored progress. Dialogs
 * are objects switched on and off, and that active state is the record of what is open, which Back
 * reads to decide what to close.
 */
#include "shell/canvas_main_menu.h"

#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/world.h"
#include "shell/app_services.h"
#include "shell/canvas_options_menu.h"
#include "shell/game_manager.h"
#include "shell/localized_label.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "shell/strings.h"
#include "shell/ui_kit.h"

namespace aq {

using namespace keys;

std::string GreetingFor(const std::string& storedName) {
  // Without this check an empty name would be greeted with a lone "!"; the empty result tells
  // ShowPlayerName to use the localized text instead.
  if (storedName.empty()) return {};
  return ClipText(storedName, kPlayerNameMaxLength) + "!";
}

void Canvas_MainMenu_CS::OnCreate() {
  gameManager = GameManager::Find();
  Time::SetScale(1.0f);  // a paused scene may have left it at 0
  // A surviving game manager still points at the labels of the menu it was made in.
  if (GameManager* gm = gameManager.Get()) {
    gm->text_PlayerName = managerNameLabel;
    gm->text_MainMenuShells = text_shells;
    gm->UpdatePlayerName();
    gm->UpdateShellLabel();
  }
  LevelToLoad = Prefs::GetInt(kLevelPassed) + 1;
  if (Label* l = text_shells.Get()) l->text = std::to_string(Prefs::GetInt(kShells));
  const bool completed = Prefs::GetInt(kGameCompleted) == 1;
  if (completed) {
    // Bonus text and gold colour are only ever switched on here, so before completion the scene's
    // own settings stay. The lock below is set both ways.
    if (SceneObject* b = text_BonusAdventure.Get()) b->SetActive(true);
    if (Label* l = text_Challenge.Get()) l->color = ui::kGold;
  }
  if (SceneObject* lock = challengeLock.Get()) lock->SetActive(!completed);
  ShowPlayerName(Prefs::HasKey(kPlayerName) ? Prefs::GetString(kPlayerName) : std::string());
  if (Prefs::GetInt(k7PetLimitUnlocked) == 1)
    if (SceneObject* t = SilverTrophy.Get()) t->SetActive(true);
  Input().back.Add(this, [this] { Back(); });
}

void Canvas_MainMenu_CS::ShowPlayerName(const std::string& name) {
  Label* l = Text_PlayerName.Get();
  if (!l) return;
  // When the label has a LocalizedLabel, the text goes through its key; a plain label gets the
  // translated string directly.
  auto* loc = l->GetComponent<LocalizedLabel>();
  const std::string greeting = GreetingFor(name);
  if (greeting.empty()) {
    if (loc) loc->SetKey("menu.adventurer");
    else l->text = Tr("menu.adventurer");
  } else {
    if (loc) loc->SetKey("");
    l->text = greeting;
  }
}

void Canvas_MainMenu_CS::ButtonAdventureClick() {
  // The mode is set before the load, so it is already in place when the next scene starts.
  if (GameManager* gm = gameManager.Get()) gm->ChallengeMode = false;
  LoadLastSceneAfterDelay();
}

void Canvas_MainMenu_CS::ButtonChallengeClick() {
  // Completion is checked here as well, so the click does nothing while the challenge is closed,
  // whatever the lock object shows.
  if (Prefs::GetInt(kGameCompleted) != 1) return;
  if (GameManager* gm = gameManager.Get()) gm->ChallengeMode = true;
  LoadLastChallengeSceneAfterDelay();
}

void Canvas_MainMenu_CS::ButtonVirtualTankClick() {
  LoadTarget({std::string(scenes::kVirtualTank), true});
}

void Canvas_MainMenu_CS::ButtonMinigamesClick() {
  // An existing panel is shown again rather than a second one being created.
  if (SceneObject* open = Find(kMinigamePanelTemplate)) {
    open->SetActive(true);
    return;
  }
  if (!Templates::Find(kMinigamePanelTemplate)) {
    LogWarn("The minigame panel is not part of this build");
    return;
  }
  // The copy takes exactly the template name because both the lookup above and Back search for it
  // by that name.
  if (SceneObject* p = Instantiate(kMinigamePanelTemplate)) p->name = kMinigamePanelTemplate;
}

void Canvas_MainMenu_CS::ButtonOptionsClick() {
  if (Canvas_OptionsMenu_CS* o = options.Get()) o->Open();
}

void Canvas_MainMenu_CS::LoadLastSceneAfterDelay() {
  LoadTarget(RunButtonTarget(Prefs::GetInt(kGameCompleted), Prefs::GetInt(kLevelPassed)));
}

void Canvas_MainMenu_CS::LoadLastChallengeSceneAfterDelay() {
  // Uses the same completion flag as the adventure, but the challenge's own progress counter.
  LoadTarget(RunButtonTarget(Prefs::GetInt(kGameCompleted), Prefs::GetInt(kChallengeLevelPassed)));
}

void Canvas_MainMenu_CS::ButtonRenameUserClick() {
  SceneObject* d = renameDialog.Get();
  TextInput* field = PlayernameField.Get();
  if (!d || !field) return;
  d->SetActive(true);
  field->placeholder = Tr("rename.placeholder");
  // The field takes at most 20 code points, also from an odd stored name.
  field->text = TakeCodePoints(Prefs::GetString(kPlayerName), kPlayerNameMaxLength);
  // Focus comes last, when the dialog is active and the text is filled in. It does nothing if the
  // field is not interactable.
  field->Focus();
}

void Canvas_MainMenu_CS::ButtonRenameUserOK() {
  TextInput* field = PlayernameField.Get();
  if (!field) return;
  // Ending the edit first drops unfinished composition and lets onEndEdit listeners run before the
  // text is read and stored.
  if (field->Focused()) field->EndEdit();
  // An empty name is stored as it is; ShowPlayerName then falls back to the default greeting.
  Prefs::SetString(kPlayerName, field->text);
  ShowPlayerName(field->text);
  if (GameManager* gm = gameManager.Get()) gm->UpdatePlayerName();
  if (SceneObject* d = renameDialog.Get()) d->SetActive(false);
}

void Canvas_MainMenu_CS::ButtonRenameUserCancel() {
  // onEndEdit still fires on cancel, but nothing is stored here, and the next opening refills the
  // field from the preferences.
  if (TextInput* field = PlayernameField.Get(); field && field->Focused()) field->EndEdit();
  if (SceneObject* d = renameDialog.Get()) d->SetActive(false);
}

void Canvas_MainMenu_CS::Quit() { QuitApp(); }

void Canvas_MainMenu_CS::OpenQuitConfirm() {
  if (SceneObject* d = quitDialog.Get()) d->SetActive(true);
}

void Canvas_MainMenu_CS::CloseQuitConfirm() {
  if (SceneObject* d = quitDialog.Get()) d->SetActive(false);
}

bool Canvas_MainMenu_CS::RenameOpen() const {
  SceneObject* d = renameDialog.Get();
  return d && d->ActiveSelf();
}

bool Canvas_MainMenu_CS::QuitConfirmOpen() const {
  SceneObject* d = quitDialog.Get();
  return d && d->ActiveSelf();
}

// Each press handles one layer, so the order of the tests is the stacking order. The options menu
// registers its own back handler only when pauseScreen is set; otherwise closing it is left to
// this method.
void Canvas_MainMenu_CS::Back() {
  Canvas_OptionsMenu_CS* o = options.Get();
  // A dialog opened from the options panel lies above it, so it closes first.
  if (RenameOpen()) ButtonRenameUserCancel();
  else if (QuitConfirmOpen()) CloseQuitConfirm();
  else if (SceneObject* mg = Find(kMinigamePanelTemplate)) mg->SetActive(false);
  else if (o && o->IsOpen()) o->CloseInstructions();
  else OpenQuitConfirm();
}

}  // namespace aq
