/*
 * Runs the reveal after a tank and the way onward. OnCreate turns the completed scene's name into
 * a creature and, if its object is found, starts ShowCharacterAfterEggShards, which in turn starts
 * EnableContinueButton. LoadNextLevel then picks the next scene from the stored counter of the
 * current run. FinishRun instead closes the run, pays its shells and returns to the menu.
 */
#include "shell/scene_manager_level_completed.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/game_manager.h"
#include "shell/localized_label.h"
#include "shell/music_manager.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "shell/strings.h"

namespace aq {
namespace {

using namespace keys;

// What comes out of the egg after each tank: the pet it unlocks, the boss after the last tank.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kCreatures = {{
    {"Adventure_Tank1_1", "stinky"},   {"Adventure_Tank1_2", "niko"},     {"Adventure_Tank1_3", "itchy"},
    {"Adventure_Tank1_4", "prego"},    {"Adventure_Tank1_5", "zorf"},     {"Adventure_Tank2_1", "clyde"},
    {"Adventure_Tank2_2", "vert"},     {"Adventure_Tank2_3", "rufus"},    {"Adventure_Tank2_4", "meryl"},
    {"Adventure_Tank2_5", "wadsworth"}, {"Adventure_Tank3_1", "seymour"}, {"Adventure_Tank3_2", "shrapnel"},
    {"Adventure_Tank3_3", "gumbo"},    {"Adventure_Tank3_4", "blip"},     {"Adventure_Tank3_5", "rhubarb"},
    {"Adventure_Tank4_1", "nimbus"},   {"Adventure_Tank4_2", "amp"},      {"Adventure_Tank4_3", "gash"},
    {"Adventure_Tank4_4", "angie"},    {"Adventure_Tank4_5", "boss"},     {"Adventure_Tank_BossRoom", "presto"},
}};

constexpr std::string_view kContinueKey = "level_done.continue";

}  // namespace

// The result views text in the static table, so it outlives the call; an unlisted scene gives an
// empty view.
std::string_view SceneManager_LevelCompleted::CreatureForTank(std::string_view tankScene) {
  for (const auto& [scene, creature] : kCreatures)
    if (scene == tankScene) return creature;
  return {};
}

// The boss has a key outside the "pet." family: "stinky" gives "pet.stinky", "boss" gives
// "level_done.boss". InfoKey builds on this, giving "pet.stinky.info" and "level_done.boss.info".
std::string SceneManager_LevelCompleted::NameKey(std::string_view creature) {
  return creature == "boss" ? "level_done.boss" : "pet." + std::string(creature);
}

std::string SceneManager_LevelCompleted::InfoKey(std::string_view creature) { return NameKey(creature) + ".info"; }

void SceneManager_LevelCompleted::OnCreate() {
  gameManager = GameManager::Find();
  if (const MusicManager_CS* m = FindObject<MusicManager_CS>()) music = &m->Object();
  SceneObject* characters = Find("Characters");
  if (const GameManager* gm = gameManager.Get())
    if (std::string_view c = CreatureForTank(gm->CompletedSceneName); !c.empty()) unlockedCharacterName = c;
  // The lookup goes by object name, so it has to follow the step above that may replace the
  // scene's own name.
  unlockedCharacter = characters ? characters->transform.Find(unlockedCharacterName) : nullptr;
  // Without its creature there is no reveal, and continue stays inactive.
  if (unlockedCharacter) StartRoutine(ShowCharacterAfterEggShards(kRevealAfter));
}

// References are fetched after the wait and tested one by one, so a missing label or info box
// skips its own step and continue is still enabled.
Routine SceneManager_LevelCompleted::ShowCharacterAfterEggShards(double seconds) {
  co_await Wait(seconds);
  if (SceneObject* c = unlockedCharacter.Get()) c->SetActive(true);
  if (Label* l = Subtitle.Get())
    if (auto* loc = l->GetComponent<LocalizedLabel>()) loc->SetKey(NameKey(unlockedCharacterName));
  if (SceneObject* info = Info.Get()) {
    for (SceneObject* line : info->Children())
      if (auto* loc = line->GetComponent<LocalizedLabel>()) loc->SetKey(InfoKey(unlockedCharacterName));
    // Shown after its lines have their keys, so the box does not appear with the previous text.
    info->SetActive(true);
  }
  // This delay counts from the reveal: 2.9 s + 1.0 s makes continue usable about 3.9 s after
  // OnCreate.
  StartRoutine(EnableContinueButton(kContinueAfter));
}

Routine SceneManager_LevelCompleted::EnableContinueButton(double seconds) {
  co_await Wait(seconds);
  if (Button* b = ButtonContinue.Get()) b->interactable = true;
  if (Label* l = ButtonContinueText.Get()) {
    // A localised label is given the key; a plain one gets the text as translated at this moment.
    if (auto* loc = l->GetComponent<LocalizedLabel>()) loc->SetKey(std::string(kContinueKey));
    else l->text = Tr(kContinueKey);
  }
}

void SceneManager_LevelCompleted::LoadNextLevel() {
  const GameManager* gm = gameManager.Get();
  const bool challenge = gm && gm->ChallengeMode;
  const int counter = Prefs::GetInt(challenge ? kChallengeLevelPassed : kLevelPassed);
  // Without a game manager the adventure counter also stands in for the completed index: counter 3
  // leads to build index 4.
  LoadTarget(AfterLevelCompleted(counter, gm ? gm->CompletedSceneIndex : counter));
}

void SceneManager_LevelCompleted::LoadMenu() { Scenes::Load(scenes::kMainMenu); }

void SceneManager_LevelCompleted::FinishRun() {
  // It pays: a second tap before the menu has loaded must not pay twice.
  if (finished_) return;
  finished_ = true;
  const GameManager* gm = gameManager.Get();
  const bool challenge = gm && gm->ChallengeMode;
  {
    // One batch holds the counter reset, the finished flag and the payment together. A counter of
    // 0 without the flag would look like a run not yet begun.
    Prefs::Batch batch;
    Prefs::SetInt(challenge ? kChallengeLevelPassed : kLevelPassed, 0);
    Prefs::SetInt(challenge ? kChallengeGameCompleted : kGameCompleted, 1);
    // Added in 64 bits because the int sum could overflow near the top; the result is capped at
    // INT_MAX. A negative balance works too: -300 + 5000 stores 4700.
    const long long shells =
        static_cast<long long>(Prefs::GetInt(kShells)) + (challenge ? kChallengeShells : kAdventureShells);
    Prefs::SetInt(kShells, static_cast<int>(std::min<long long>(shells, INT_MAX)));
    batch.Commit();
  }
  Scenes::Load(scenes::kMainMenu);
}

}  // namespace aq
