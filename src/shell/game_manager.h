#pragma once
// The object that lives from the first menu frame to the end of the process: run mode, the
// pets for the next tank, the tank just completed, first-run defaults and stored progress.
// Scene controllers find it with GameManager::Find() at their creation.
#include <array>
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace aq {

class GameManager final : public Behaviour {
 public:
  // Tank whose egg was just completed; set by the tank before it leaves.
  std::string CompletedSceneName;
  int CompletedSceneIndex = 0;
  // Pets chosen for the next tank; an empty slot is null. Templates live in the registry.
  std::array<const Template*, 4> pets{};
  // The mixer is the engine's single Mixer ("Music", "SoundFX" in decibels); no field needed.
  // Menu labels: the raw player name and the shell balance. Rebound by each menu entry.
  Ref<Label> text_PlayerName;
  Ref<Label> text_MainMenuShells;
  // True on the challenge run. Never stored: false after each launch.
  bool ChallengeMode = false;
  // The studio splash has played in this process.
  bool splashPlayed = false;

  // The single live game manager, or null outside a launched game.
  static GameManager* Find();

  void OnCreate() override;
  // First-run defaults, then the stored volumes on the mixer.
  void FirstTimeInit();
  // Loads the scene at a build index after 1 second of scaled time.
  void LoadSceneAfterDelay(int sceneIndex);
  // The scene after CompletedSceneIndex, by its stored path, through the loading screen.
  void LoadNextLevel();
  void LoadSceneByName(const std::string& name);
  void Quit();
  static float ConvertToDecibel(float value);
  // Creates each chosen pet in the current scene, in slot order, at the template's placement.
  void PetInit();
  // Stores the completed tank's build index in the counter of the current run.
  void SaveLevelPassed(int scene);
  // Shows the stored name in text_PlayerName.
  void UpdatePlayerName();
  // Adds to the stored shells (no clamping: a balance may go negative).
  void UpdateShell(int amount);
  // Shows the stored shells in text_MainMenuShells.
  void UpdateShellLabel();

 private:
  Routine LoadAfter(int sceneIndex, double seconds);
};

}  // namespace aq
