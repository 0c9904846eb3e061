#pragma once
// The main menu panel: run buttons, player name, shell balance, rename dialog, quit.
// It talks to the game manager directly (found at creation) and to its own scene objects by Ref.
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace aq {

class GameManager;
class Canvas_OptionsMenu_CS;

class Canvas_MainMenu_CS final : public Behaviour {
 public:
  // "LevelPassed" + 1, set at creation.
  int LevelToLoad = 0;
  // Shown once the adventure has been finished.
  Ref<SceneObject> text_BonusAdventure;
  Ref<Label> text_Challenge;
  Ref<Label> text_shells;
  // The greeting: name + "!" or "Adventurer!".
  Ref<Label> Text_PlayerName;
  Ref<TextInput> PlayernameField;
  Ref<SceneObject> SilverTrophy;
  Ref<GameManager> gameManager;

  // Scene wiring beyond the fields above.
  Ref<Label> managerNameLabel;     // the game manager's raw-name label in this menu
  Ref<SceneObject> renameDialog;
  Ref<SceneObject> quitDialog;
  Ref<SceneObject> challengeLock;  // lock and hint while the challenge is closed
  Ref<Canvas_OptionsMenu_CS> options;

  void OnCreate() override;

  void ButtonAdventureClick();
  void ButtonChallengeClick();
  void ButtonVirtualTankClick();
  // The minigame panel comes as the template "Canvas_MiniGame" when that subsystem is built.
  void ButtonMinigamesClick();
  void ButtonOptionsClick();
  // Open the next scene of the adventure or challenge run, at once.
  void LoadLastSceneAfterDelay();
  void LoadLastChallengeSceneAfterDelay();
  void ButtonRenameUserClick();
  void ButtonRenameUserOK();
  void ButtonRenameUserCancel();
  void Quit();
  void OpenQuitConfirm();
  void CloseQuitConfirm();
  // The back key: closes the topmost open dialog, or asks whether to quit.
  void Back();

  bool RenameOpen() const;
  bool QuitConfirmOpen() const;

 private:
  void ShowPlayerName(const std::string& name);
};

// The menu's greeting for a stored name: the name (clipped for display) + "!", or empty when
// the greeting falls back to the localized "Adventurer!".
std::string GreetingFor(const std::string& storedName);

// Template name of the minigame panel that the minigame subsystem registers.
inline constexpr const char* kMinigamePanelTemplate = "Canvas_MiniGame";

}  // namespace aq
