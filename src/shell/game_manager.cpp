#include "shell/game_manager.h"

#include <algorithm>
#include <climits>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/prefs.h"
#include "platform/world.h"
#include "shell/app_services.h"
#include "shell/language_selector.h"
#include "shell/pref_keys.h"
#include "shell/save_notice.h"
#include "shell/scene_flow.h"
#include "shell/strings.h"

namespace aq {

using namespace keys;

GameManager* GameManager::Find() { return FindObject<GameManager>(); }

void GameManager::OnCreate() {
  pets = {};
  // Before the defaults: a fresh save has no code yet, and the locale keeps its own default.
  ApplyStoredLocale();
  FirstTimeInit();
  if (Prefs::HasKey(kPlayerName)) UpdatePlayerName();
  SaveNotice::Ensure();
}

void GameManager::FirstTimeInit() {
  // One batch: a first run cut short must not leave the volumes missing (a mute game for good).
  Prefs::Batch batch;
  if (!Prefs::HasKey(kMusicVol) && !Prefs::HasKey(kSoundFXVol) && !Prefs::HasKey(kLevelPassed) &&
      !Prefs::HasKey(kBonusRoundTime)) {
    WriteFirstRunValue(kMusicVol);
    WriteFirstRunValue(kSoundFXVol);
    WriteFirstRunValue(kLevelPassed);
    WriteFirstRunValue(kBonusRoundTime);
  }
  if (!Prefs::HasKey(kShells)) {
    WriteFirstRunValue(kShells);
    if (Label* l = text_MainMenuShells.Get()) l->text = std::to_string(Prefs::GetInt(kShells));
  }
  if (!Prefs::HasKey(kGameCompleted)) WriteFirstRunValue(kGameCompleted);
  if (Prefs::HasKey(kMusicVol) && Prefs::HasKey(kSoundFXVol)) {
    Mixer::SetFloat("Music", ConvertToDecibel(Prefs::GetFloat(kMusicVol)));
    Mixer::SetFloat("SoundFX", ConvertToDecibel(Prefs::GetFloat(kSoundFXVol)));
  }
  if (!Prefs::HasKey(kChallengeLevelPassed) && !Prefs::HasKey(kChallengeGameCompleted)) {
    WriteFirstRunValue(kChallengeLevelPassed);
    WriteFirstRunValue(kChallengeGameCompleted);
  }
  for (std::string_view k : {k4PetLimitUnlocked, kSelectedLocale, kHasBubbulator, kVtBackground,
                             kVtBackgroundUnlocked})
    if (!Prefs::HasKey(k)) WriteFirstRunValue(k);
  batch.Commit();
}

Routine GameManager::LoadAfter(int sceneIndex, double seconds) {
  co_await Wait(seconds);
  Scenes::Load(sceneIndex);
}

void GameManager::LoadSceneAfterDelay(int sceneIndex) { StartRoutine(LoadAfter(sceneIndex, 1.0)); }

void GameManager::LoadNextLevel() {
  const std::string name = SceneNameAt(CompletedSceneIndex + 1);
  if (name.empty()) {
    LogWarn("No scene after build index " + std::to_string(CompletedSceneIndex));
    return;
  }
  Scenes::LoadWithLoadingScreen(name);
}

void GameManager::LoadSceneByName(const std::string& name) { Scenes::Load(name); }

void GameManager::Quit() { QuitApp(); }

float GameManager::ConvertToDecibel(float value) { return Mathf::LinearToDecibel(value); }

void GameManager::PetInit() {
  for (const Template* t : pets) {
    if (!t) continue;
    // Instantiate without a parent overrides the template's placement; going through a holder
    // at the origin keeps it.
    SceneObject& holder = CreateObject("PetInit");
    SceneObject* pet = Instantiate(*t, holder);
    pet->transform.SetParent(nullptr, true);
    Destroy(&holder);
  }
}

void GameManager::SaveLevelPassed(int scene) {
  Prefs::SetInt(ChallengeMode ? kChallengeLevelPassed : kLevelPassed, scene);
}

void GameManager::UpdatePlayerName() {
  if (Label* l = text_PlayerName.Get()) l->text = ClipText(Prefs::GetString(kPlayerName), kPlayerNameMaxLength);
}

void GameManager::UpdateShell(int amount) {
  // Widened so an odd stored balance cannot overflow; the sum itself is not clamped at zero.
  const long long sum = static_cast<long long>(Prefs::GetInt(kShells)) + amount;
  Prefs::SetInt(kShells, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
  UpdateShellLabel();
}

void GameManager::UpdateShellLabel() {
  if (Label* l = text_MainMenuShells.Get()) l->text = std::to_string(Prefs::GetInt(kShells));
}

}  // namespace aq
