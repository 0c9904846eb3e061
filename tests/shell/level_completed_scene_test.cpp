// The level-completed screen: which creature hatches, when continue opens, where it leads on
// both runs, and finishing a run (also from the thank-you scene).
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "shell/egg_shards.h"
#include "shell/pref_keys.h"
#include "shell/scene_manager_level_completed.h"
#include "shell/strings.h"
#include "shell_test.h"
#include "tank/scene_manager_adventure.h"

namespace aq::test {
namespace {

using namespace keys;

// Drives the level-completed scene from both sides: entered directly with a made-up result, and
// reached from a real tank or from the thank-you scene. The tests share one flow: the menu comes
// first, then the game manager is told which tank was completed, then the scene loads and reads
// it. From there the tests step time past the hatching at about three seconds and the opening of
// the continue button at about four. Stored counters, one for each run, decide where continue
// leads and what finishing a run resets.
class LevelCompleted : public ShellTest {
 protected:
  // The menu is entered first so that the game manager is there to be filled in, and its fields
  // are set before the load because the scene reads them as it starts. The one frame stepped
  // afterwards lets the scene come up before its controller is looked up. The returned reference
  // belongs to this load of the scene, so a later Enter calls for a new one.
  SceneManager_LevelCompleted& Enter(const std::string& completed, int index, bool challenge = false) {
    EnterMenu();
    Manager()->CompletedSceneName = completed;
    Manager()->CompletedSceneIndex = index;
    Manager()->ChallengeMode = challenge;
    EXPECT_TRUE(LoadScene(std::string(scenes::kLevelCompleted)));
    StepFrames(1);
    return *FindObject<SceneManager_LevelCompleted>();
  }
  // Returns the names of the active creatures only. An empty list means that nothing has hatched
  // yet, and more than one name would mean that the scene shows too many.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (SceneObject* c : Find("Characters")->Children())
      if (c->ActiveSelf()) out.push_back(c->name);
    return out;
  }
};

TEST_F(LevelCompleted, TheCompletedTankPicksTheCreature) {
  // The index is the tank's place in the build order, five tanks to a world: Adventure_Tank3_4 is
  // 2 * 5 + 4 = 14, and the boss room follows tank 20 as 21.
  const struct { const char* tank; int index; const char* creature; } cases[] = {
      {"Adventure_Tank1_1", 1, "stinky"}, {"Adventure_Tank1_3", 3, "itchy"}, {"Adventure_Tank3_4", 14, "blip"},
      {"Adventure_Tank4_4", 19, "angie"}, {"Adventure_Tank4_5", 20, "boss"}, {"Adventure_Tank_BossRoom", 21, "presto"},
      {"", 0, "stinky"},  // outside the table: the scene's own default
  };
  for (const auto& c : cases) {
    SceneManager_LevelCompleted& s = Enter(c.tank, c.index);
    EXPECT_EQ(s.unlockedCharacterName, c.creature);
    // The two steps bracket the reveal: at 2.8 s the egg must still be whole, and 0.2 s later, at
    // 3.0 s, the creature must be out. Moving the reveal by more than that breaks one of the two
    // halves.
    StepSeconds(2.8);
    EXPECT_TRUE(Shown().empty()) << c.tank;
    EXPECT_EQ(s.Subtitle->text, "Something is hatching...");
    EXPECT_EQ(Find("Info"), nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(Shown(), std::vector<std::string>{c.creature}) << c.tank;
    // Out of the egg it is named, with what it does.
    EXPECT_EQ(s.Subtitle->text, Tr(s.NameKey(c.creature))) << c.tank;
    ASSERT_NE(Find("Info"), nullptr);
    std::string info;
    // The line may be spread over several labels, so the non-empty ones are joined with newlines
    // before the comparison with the translated text. Empty labels are skipped and add no blank
    // line.
    for (SceneObject* line : Find("Info")->Children())
      if (const std::string& t = line->GetComponent<Label>()->text; !t.empty()) info += (info.empty() ? "" : "\n") + t;
    EXPECT_EQ(info, Tr(s.InfoKey(c.creature))) << c.tank;
    // It moves as in a tank, but nothing of the pet's behaviour comes along.
    SceneObject* shown = Find("Characters")->transform.Find(c.creature);
    EXPECT_NE(shown->GetComponent<Animator>()->controller, nullptr) << c.tank;
    EXPECT_EQ(shown->GetComponent<Behaviour>(), nullptr) << c.tank;
  }
}

TEST_F(LevelCompleted, TheNameAndTheLineExistInEveryLanguage) {
  for (const char* creature : {"stinky", "presto", "walter", "boss"})
    for (const char* locale : {"en", "ja", "ko", "th", "vi", "es"}) {
      // A result equal to the key itself would mean that the locale has no text for it, so being
      // different is what proves the entry exists.
      EXPECT_NE(TrIn(locale, SceneManager_LevelCompleted::NameKey(creature)), SceneManager_LevelCompleted::NameKey(creature));
      EXPECT_NE(TrIn(locale, SceneManager_LevelCompleted::InfoKey(creature)), SceneManager_LevelCompleted::InfoKey(creature));
    }
}

TEST_F(LevelCompleted, ContinueOpensASecondAfterTheReveal) {
  Prefs::SetInt(kLevelPassed, 3);
  SceneManager_LevelCompleted& s = Enter("Adventure_Tank1_3", 3);
  Button* go = s.ButtonContinue.Get();
  ASSERT_NE(go, nullptr);
  // The button opens between 3.8 s and 4.0 s, one second after the creature appears at 3.0 s.
  StepSeconds(3.8);
  EXPECT_FALSE(go->IsInteractable());
  // Counting the loads before the click shows that the early click started nothing, not even a
  // load that would only finish during the settling.
  const size_t before = LoadCount();
  go->Click();  // ignored while not interactable
  Settle(3);
  EXPECT_EQ(LoadCount(), before);
  StepSeconds(0.2);
  EXPECT_TRUE(go->IsInteractable());
  EXPECT_EQ(s.ButtonContinueText->text, "CLICK HERE TO CONTINUE");
}

TEST_F(LevelCompleted, ShardsBurstAtTheRevealAndGoThreeSecondsLater) {
  Enter("Adventure_Tank1_1", 1);
  // The references are kept across the removal and turn false once their object is gone, which the
  // last loop relies on.
  std::vector<Ref<SceneObject>> shards;
  for (const char* n : {"EggShard1", "EggShard2", "EggShard3"}) shards.push_back(Find(n));
  const Vec3 start = shards[0]->transform.Position();
  // Physics steps are counted here instead of seconds, so that the first push is pinned to the
  // three steps after step 144.
  StepPhysics(144);
  EXPECT_EQ(shards[0]->transform.Position(), start);  // still whole
  StepPhysics(3);
  EXPECT_NE(shards[0]->transform.Position(), start);  // pushed from 2.9 s on
  // Together 2.8 s and 0.3 s reach 3.1 s after the push, so the removal at 3 s falls between the
  // two checks.
  StepSeconds(2.8);
  EXPECT_TRUE(shards[0]);
  StepSeconds(0.3);
  for (auto& s : shards) EXPECT_FALSE(s);  // removed 3 s after the first push
}

TEST_F(LevelCompleted, ContinueRuleOnBothRuns) {
  // The counter is the number of the tank just passed. 1 and 3 lead straight to the next tank, 4
  // goes to the pet selection before the fifth tank, 5, 10 and 20 end a world and open the bonus
  // round, and 21 is the boss room, which ends the run.
  const struct { int counter; std::string want; bool viaLoader; } cases[] = {
      {1, "Adventure_Tank1_2", true}, {3, "Adventure_Tank1_4", true}, {4, "03_Pet Chosse", false},
      {5, "05_Bonus Round", false},   {10, "05_Bonus Round", false},  {20, "05_Bonus Round", false},
      {21, "06_Thank For Playing", true}};
  for (bool challenge : {false, true})
    for (const auto& c : cases) {
      // The other run's counter is set far off, so only the right one can decide.
      Prefs::SetInt(challenge ? kChallengeLevelPassed : kLevelPassed, c.counter);
      Prefs::SetInt(challenge ? kLevelPassed : kChallengeLevelPassed, 12);
      StandIn(std::string(scenes::kBonusRound), 25);
      SceneManager_LevelCompleted& s = Enter("", c.counter, challenge);
      const size_t before = LoadCount();
      // Called directly because the button would still ignore a click this early in the scene.
      s.LoadNextLevel();
      Settle(3);
      const auto loads = LoadsSince(before);
      ASSERT_FALSE(loads.empty()) << c.counter;
      if (c.viaLoader) {
        EXPECT_EQ(loads.front(), std::string(scenes::kLoading)) << c.counter;
        // With the loader in between, the first load is the loading scene, so the destination is
        // read from the loader's target instead of the list of loads.
        EXPECT_EQ(Scenes::LoadingTarget(), c.want) << c.counter << " challenge " << challenge;
      } else {
        EXPECT_EQ(loads.front(), c.want) << c.counter << " challenge " << challenge;
      }
    }
}

TEST_F(LevelCompleted, FinishRunPaysOnceAndResetsTheRun) {
  // The adventure pays 5000 and the challenge 10000, so from 321 shells the totals must be 5321
  // and 10321.
  const struct { bool challenge; const char* counter; const char* flag; const char* other; int shells; } cases[] = {
      {false, "LevelPassed", "GameCompleted", "ChallengeLevelPassed", 5000},
      {true, "ChallengeLevelPassed", "ChallengeGameCompleted", "LevelPassed", 10000}};
  for (const auto& c : cases) {
    Prefs::SetInt(kShells, 321);
    // Both counters start at 21, so a reset that hits the wrong run shows up in the check of the
    // other counter.
    Prefs::SetInt(kLevelPassed, 21);
    Prefs::SetInt(kChallengeLevelPassed, 21);
    Prefs::SetInt(kGameCompleted, 0);
    Prefs::SetInt(kChallengeGameCompleted, 0);
    EnterMenu();
    Manager()->ChallengeMode = c.challenge;
    ASSERT_TRUE(LoadScene(std::string(scenes::kThankForPlaying)));
    StepFrames(1);
    // No creature hatches here.
    EXPECT_EQ(Find("Characters"), nullptr);
    Click("ButtonFinishRun");
    Click("ButtonFinishRun");  // a second tap before the menu loads pays nothing more
    EXPECT_EQ(Prefs::GetInt(kShells), 321 + c.shells);
    EXPECT_EQ(Prefs::GetInt(c.counter), 0);
    EXPECT_EQ(Prefs::GetInt(c.flag), 1);
    EXPECT_EQ(Prefs::GetInt(c.other), 21);  // the other run is untouched
    Settle(3);
    EXPECT_EQ(Scenes::ActiveName(), std::string(scenes::kMainMenu));
  }
}

TEST_F(LevelCompleted, ATankCompletedThroughTheFlowShowsItsPet) {
  EnterMenu();
  ASSERT_TRUE(LoadScene("Adventure_Tank1_1"));
  StepFrames(1);
  // Completing the egg has to store the passed tank as well as load the scene: the counter goes
  // from nothing to 1, and the first tank's pet then hatches after the usual three seconds.
  FindObject<SceneManager_Adventure>()->EggCompleted();
  Settle(3);
  ASSERT_EQ(Scenes::ActiveName(), std::string(scenes::kLevelCompleted));
  EXPECT_EQ(Prefs::GetInt(kLevelPassed), 1);
  StepSeconds(3.0);
  EXPECT_EQ(Shown(), std::vector<std::string>{"stinky"});
}

}  // namespace
}  // namespace aq::test
