// Flappy fish: the waiting fish, kicks, obstacles and scoring, the best score, shells and restart.
#include <optional>

#include "minigames/bird.h"
#include "minigames/column_pool.h"
#include "minigames/flappy_shell_cs.h"
#include "minigames/game_control.h"
#include "minigames/scene_manager_flappy_fish.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "shell/shell_test.h"

namespace aq::test {
namespace {

using keys::kFlappyFishBest;

// Plays the flappy fish scene through taps, clicks and timed steps, then reads the outcome from
// GameControl, the labels, the sounds and the stored prefs. A test first calls Enter, which loads
// the scene with the fish waiting at the prompt, and then usually Start, which clicks the prompt
// away. From there Crash lets gravity end the game, while Hover takes gravity away so that columns
// can be studied without the fish falling. Prefs outlive a scene load, so tests that depend on a
// stored value set or delete it before Enter.
class FlappyFish : public ShellTest {
 protected:
  SceneManager_FlappyFish& Enter() {
    EXPECT_TRUE(LoadScene(std::string(scenes::kFlappyFish)));
    StepFrames(1);
    return *FindObject<SceneManager_FlappyFish>();
  }
  SceneObject& Fish() { return *Find("Fish"); }
  Body& FishBody() { return *Fish().GetComponent<Body>(); }
  void Start() { Click("StartText"); StepFrames(1); }
  // Lets the fish fall onto the floor.
  void Crash() {
    // At most 300 frames, so a fish that never lands fails the test instead of hanging it. The
    // ASSERT below only leaves this helper; the calling test carries on.
    for (int i = 0; i < 300 && !GameControl::Instance()->gameOver; ++i) StepFrames(1);
    ASSERT_TRUE(GameControl::Instance()->gameOver);
  }
  // Holds the fish where it is (no gravity), so the level comes to it.
  void Hover() {
    FishBody().SetGravityScale(0.0f);
    // Gravity alone is not enough: the speed gained so far would keep the fish drifting.
    FishBody().SetVelocity({0.0f, 0.0f});
  }
};

TEST_F(FlappyFish, TheStartDropsTheFishAndBringsObstaclesAndShells) {
  SceneManager_FlappyFish& s = Enter();
  StepSeconds(4.0);
  EXPECT_EQ(CountWithTag("Shell"), 0u);
  // Held down on the prompt: the fish does not move until the finger lifts and starts the game.
  const Vec2 at = Fish().transform.Position().xy();
  Press(at);
  // Three frames with the finger still down show that the press by itself starts nothing.
  StepFrames(3);
  EXPECT_EQ(Fish().transform.Position().xy(), at);
  EXPECT_FALSE(s.GameStarted);
  Release(at);
  StepFrames(1);
  EXPECT_TRUE(s.GameStarted);
  EXPECT_EQ(FishBody().GravityScale(), 1.0f);
  StepSeconds(0.3);
  EXPECT_LT(Fish().transform.Position().y, at.y - 0.2f);  // it falls, though it floated for seconds
  // The fish would otherwise drop to the floor while the test waits for the first column.
  Hover();
  ColumnPool* pool = FindObject<ColumnPool>();
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->columns.size(), 5u);
  StepSeconds(2.6);  // 2.9 s after the start
  EXPECT_LE(pool->columns[0]->transform.Position().x, -15.0f);  // still parked out of sight
  // This wait takes the clock from about 2.9 to 3.1 s. In between the column is brought to x = 10
  // or so and has already scrolled a little to the left, hence the narrow range from 9.5 to 10.
  StepSeconds(0.2);
  EXPECT_LT(pool->columns[0]->transform.Position().x, 10.0f);
  EXPECT_GT(pool->columns[0]->transform.Position().x, 9.5f);
  EXPECT_GE(CountWithTag("Shell"), 1u);
}

TEST_F(FlappyFish, ATapKicksTheFishUpUntilTheGameIsOver) {
  Enter();
  Start();
  StepSeconds(0.3);
  // Sounds from the start are forgotten, so the counts below belong to the taps and the crash
  // alone.
  ClearSounds();
  Tap(Fish().transform.Position().xy());
  EXPECT_GT(FishBody().Velocity().y, 3.0f);
  EXPECT_EQ(PlayedCount("fx_flap"), 1);
  Crash();
  // Taken after the crash: a kick that still worked would change the vertical speed and play a
  // second flap.
  const Vec2 v = FishBody().Velocity();
  Tap(Fish().transform.Position().xy());
  EXPECT_EQ(FishBody().Velocity().y, v.y);
  EXPECT_EQ(PlayedCount("fx_flap"), 1);
  EXPECT_TRUE(Fish().GetComponent<Bird>()->isDead);
  EXPECT_EQ(PlayedCount("fx_fish_bump"), 1);  // landing after the crash is not a second death
}

TEST_F(FlappyFish, ThroughTheGapScoresAndAPillarEndsTheGame) {
  // With offset 0 the gap is level with the fish, which passes and scores 1; with 1.2 the column
  // sits that much higher and a pillar is in the way.
  const struct { float gapOffset; int score; bool over; } cases[] = {{0.0f, 1, false}, {1.2f, 0, true}};
  for (const auto& c : cases) {
    Enter();
    Start();
    Hover();
    ColumnPool* pool = FindObject<ColumnPool>();
    const Vec3 f = Fish().transform.Position();
    // Borrows a parked column and sets it just ahead of the fish. The 1.6 s that follow end well
    // before the 3 s mark at which the pool would place this column itself.
    pool->columns[0]->transform.SetPosition({f.x + 1.2f, f.y + c.gapOffset, 0.0f});
    StepSeconds(1.6);
    GameControl* g = GameControl::Instance();
    EXPECT_EQ(g->score, c.score) << c.gapOffset;
    EXPECT_EQ(g->gameOver, c.over) << c.gapOffset;
    if (c.score) {
      EXPECT_EQ(g->scoreText->text, "Score: 1");
    }
  }
}

TEST_F(FlappyFish, TheBestScore) {
  // A best score is written only when it beats the stored one, and a first game of 0 points stores
  // nothing: 5 then 7 gives 7, 9 then 2 stays 9.
  const struct { std::optional<int> stored; int score; std::optional<int> after; } cases[] = {
      {std::nullopt, 0, std::nullopt}, {std::nullopt, 3, 3}, {5, 5, 5}, {5, 7, 7}, {9, 2, 9}};
  for (const auto& c : cases) {
    Prefs::DeleteKey(kFlappyFishBest);
    if (c.stored) Prefs::SetInt(kFlappyFishBest, *c.stored);
    SceneManager_FlappyFish& s = Enter();
    EXPECT_EQ(s.TextBest->Object().ActiveSelf(), c.stored.has_value());
    if (c.stored) {
      EXPECT_EQ(s.TextBest->text, "BEST: " + std::to_string(*c.stored));
    }
    Start();
    // Points are given directly, with no frames between them, so they are all in before the fish
    // can reach the floor.
    for (int i = 0; i < c.score; ++i) GameControl::Instance()->BirdScored();
    Crash();
    StepSeconds(0.6);
    EXPECT_TRUE(GameControl::Instance()->gameOvertext->ActiveSelf());
    EXPECT_EQ(Prefs::HasKey(kFlappyFishBest), c.after.has_value()) << c.score;
    if (c.after) {
      EXPECT_EQ(Prefs::GetInt(kFlappyFishBest), *c.after) << c.score;
    }
    GameControl::Instance()->BirdScored();  // after the end nothing counts
    EXPECT_EQ(GameControl::Instance()->score, c.score);
  }
}

TEST_F(FlappyFish, AShellTouchedJustBeforeACrashStillPays) {
  Prefs::SetInt(keys::kShells, 40);
  Enter();
  Start();
  SceneObject* shell = Spawn("flappyshell_4", Fish().transform.Position().xy());
  const Ref<SceneObject> gone = shell;  // the shell is removed once it arrives
  const int value = shell->GetComponent<FlappyShell_CS>()->MoneyValue;
  StepFrames(2);
  EXPECT_TRUE(shell->GetComponent<FlappyShell_CS>()->Clicked);
  Crash();
  // Collecting happened before the crash, and the payment must be in the prefs and on the label by
  // now; the shell object itself may linger until the next wait is over.
  StepSeconds(1.0);
  EXPECT_EQ(Prefs::GetInt(keys::kShells), 40 + value);
  EXPECT_EQ(LabelText("Text_Shells"), std::to_string(40 + value));
  StepSeconds(1.1);
  EXPECT_FALSE(gone);
}

TEST_F(FlappyFish, AShellPastTheLeftEdgeGoesUncollected) {
  Prefs::SetInt(keys::kShells, 40);
  Enter();
  Start();
  // It starts so close to the edge that 0.2 s of scrolling takes it out, and it is removed without
  // being paid.
  Ref<SceneObject> shell = Spawn("flappyshell_1", {-9.9f, 1.5f});
  StepSeconds(0.2);
  EXPECT_FALSE(shell);
  EXPECT_EQ(Prefs::GetInt(keys::kShells), 40);
}

TEST_F(FlappyFish, ARestartIsAFreshGame) {
  Enter();
  Start();
  GameControl::Instance()->BirdScored();
  Crash();
  StepSeconds(0.6);
  Click("BtnRestart");
  Settle();
  ASSERT_NE(GameControl::Instance(), nullptr);
  EXPECT_EQ(GameControl::Instance()->score, 0);
  EXPECT_FALSE(GameControl::Instance()->gameOver);
  // The control of the finished game must not survive beside the new one.
  EXPECT_EQ(FindAll<GameControl>().Count(), 1u);
  EXPECT_FALSE(FindObject<SceneManager_FlappyFish>()->GameStarted);
  Click("BtnHome");
  Settle();
  EXPECT_EQ(engine().loadHistory.back(), std::string(scenes::kMainMenu));
}

}  // namespace
}  // namespace aq::test
