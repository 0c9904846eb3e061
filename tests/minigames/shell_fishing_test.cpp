// Shell fishing: the intro, the first batch, a dive into the floor or onto a shell, and the end.
#include "minigames/flappy_shell_cs.h"
#include "minigames/shell_fishing.h"
#include <algorithm>
#include <set>

#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "shell/shell_test.h"

namespace aq::test {
namespace {

// Runs the shell fishing round from its intro of about 4 s to the return to the main menu, driven
// by taps on the water. Hook().State is the thread through the tests: 0 while the hook hangs, 1 on
// the way down and 2 on the way up, with the arm swinging only when it hangs. A test that needs a
// predictable dive waits for the intro to pass, calls ClearShells, taps and then lets UntilHome
// step until the hook is back. Shells caught are counted in shellCollected and paid into the
// prefs.
class ShellFishing : public ShellTest {
 protected:
  ShellFishing_SceneManager& Enter() {
    EXPECT_TRUE(LoadScene(std::string(scenes::kShellFishing)));
    StepFrames(1);
    return *FindObject<ShellFishing_SceneManager>();
  }
  ShellFishing_Rufus& Hook() { return *FindObject<ShellFishing_Rufus>(); }
  ShellFishing_Pendulum& Arm() { return *FindObject<ShellFishing_Pendulum>(); }
  void TapWater() { Tap({0.0f, -1.0f}); }
  // Removes every shell and stops the drops, so only the shells a test places are there.
  void ClearShells() {
    // The repeating drop is stopped first, or new shells would fall in after the clearing.
    FindObject<ShellFishing_SceneManager>()->CancelInvoke("DropShells");
    for (SceneObject* s : FindAllWithTag("Shell")) Destroy(s);
    StepFrames(1);
  }
  // Runs physics steps until the hook hangs again (or a limit).
  int UntilHome() {
    int steps = 0;
    // A hook that never returns stops the loop at 1000 steps, which is why callers can compare the
    // result with that number.
    while (Hook().State != 0 && steps < 1000) {
      StepPhysics(1);
      ++steps;
    }
    return steps;
  }
};

TEST_F(ShellFishing, TheFirstBatchHoldsNineOrTenShells) {
  std::set<size_t> counts;
  for (uint64_t s : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    // Seeded before the scene loads, so each round is repeatable from its start.
    Random::Seed(s);
    Enter();
    StepSeconds(3.9);
    EXPECT_EQ(CountWithTag("Shell"), 0u);
    StepSeconds(0.2);
    // The batch and the first of the drops every 3 s land together.
    const size_t n = CountWithTag("Shell") - 1;
    // Eleven tagged shells mean a batch of ten. With none at all the subtraction wraps to a huge
    // number, which fails here too.
    EXPECT_TRUE(n == 9 || n == 10) << n;
    counts.insert(n);
  }
  // Over the eight seeds both sizes must turn up, not just one of them.
  EXPECT_EQ(counts.size(), 2u);
}

TEST_F(ShellFishing, TheArmSwingsToAndFroWithoutDrifting) {
  Enter();
  Transform& arm = Arm().Object().transform;
  const float start = arm.localRotation;
  // A quarter swing a second, fastest at the bottom: out to one side, back, out to the other.
  struct Window { int from, to; float most, least; };
  // The second window measures the same swing some 3000 steps later; a drift would push one
  // extreme past 40 degrees or leave the other short of 35.
  for (const Window& w : {Window{0, 250, 40.0f, -40.0f}, Window{3000, 3250, 40.0f, -40.0f}}) {
    float most = -1e9f, least = 1e9f;
    while (static_cast<int>(engine().Stats().physicsSteps) < w.to) {
      StepPhysics(1);
      // Steps before the window still have to run, but are not measured.
      if (static_cast<int>(engine().Stats().physicsSteps) < w.from) continue;
      most = std::max(most, arm.localRotation - start);
      least = std::min(least, arm.localRotation - start);
    }
    EXPECT_GT(most, 35.0f) << w.from;
    EXPECT_LT(most, w.most) << w.from;
    EXPECT_LT(least, -35.0f) << w.from;
    EXPECT_GT(least, w.least) << w.from;
  }
}

TEST_F(ShellFishing, TapsDuringTheIntroAndWhileRisingAreIgnored) {
  ShellFishing_SceneManager& m = Enter();
  TapWater();
  StepPhysics(5);
  EXPECT_EQ(Hook().State, 0);
  EXPECT_TRUE(Arm().Enabled());
  StepSeconds(4.0);
  EXPECT_TRUE(m.BonusRoundStarted);
  // Only the 16 characters of the caption are compared, because the time after them keeps
  // changing.
  EXPECT_EQ(m.TextTimer->text.substr(0, 16), "Time Remaining: ");
  // With no shells about, nothing can be caught and the dive must reach the floor.
  ClearShells();
  TapWater();
  EXPECT_EQ(Hook().State, 1);
  EXPECT_FALSE(Arm().Enabled());
  while (Hook().State == 1) StepPhysics(1);
  ASSERT_EQ(Hook().State, 2);
  TapWater();
  EXPECT_EQ(Hook().State, 2);
}

TEST_F(ShellFishing, ADiveComesBackFromTheFloorOrWithAShell) {
  const struct { bool shellOnTheLine; int value; } cases[] = {{false, 0}, {true, 3}};
  for (const auto& c : cases) {
    Prefs::SetInt(keys::kShells, 100);
    ShellFishing_SceneManager& m = Enter();
    StepSeconds(4.1);
    ClearShells();
    Ref<SceneObject> shell;
    if (c.shellOnTheLine) {
      Transform& h = Hook().Object().transform;
      // Measured along the hook's own axis, since it hangs at whatever angle the arm has swung to;
      // a point straight below could be missed.
      const Vec2 at = h.Position().xy() - h.Up() * 1.2f;
      shell = Spawn("fishingshell_4", at);
      // Without gravity the shell waits on the line until the hook gets there.
      shell->GetComponent<Body>()->SetGravityScale(0.0f);
      ASSERT_EQ(shell->GetComponent<FlappyShell_CS>()->MoneyValue, c.value);
    }
    ClearSounds();
    TapWater();
    EXPECT_LT(UntilHome(), 1000);
    // The ground sound tells the two ways back apart: a hook that catches a shell turns before the
    // floor.
    EXPECT_EQ(PlayedCount("fx_hook_ground"), c.shellOnTheLine ? 0 : 1);
    EXPECT_EQ(m.shellCollected, c.value);
    EXPECT_TRUE(Arm().Enabled());
    EXPECT_FALSE(Hook().GrabbedShell);
    StepSeconds(1.0);
    EXPECT_EQ(Prefs::GetInt(keys::kShells), 100 + c.value);
    // The next dive goes out empty again: nothing is counted twice.
    TapWater();
    UntilHome();
    EXPECT_EQ(m.shellCollected, c.value);
  }
}

TEST_F(ShellFishing, TheEndButtonEndsTheRoundAtOnce) {
  ShellFishing_SceneManager& m = Enter();
  StepSeconds(10.0);
  Click("BtnForceEnd");
  StepSeconds(1.0);
  EXPECT_TRUE(m.BonusRoundEnded);
  EXPECT_EQ(m.TextTimer->text, "Time Remaining: 00:00");
  // The round is over at once, but the end panel follows between 1.0 and 2.1 s after the click.
  EXPECT_FALSE(m.Canvas_BonusRoundEnd->ActiveSelf());
  StepSeconds(1.1);
  EXPECT_TRUE(m.Canvas_BonusRoundEnd->ActiveSelf());
  TapWater();
  EXPECT_EQ(Hook().State, 0);
}

TEST_F(ShellFishing, TheRoundEndsAtSixtySecondsWithTheHookUnderWater) {
  ShellFishing_SceneManager& m = Enter();
  // The intro plus 59.5 s leaves half a second, so the dive starts inside the round and the 0.6 s
  // below carry it past the end.
  StepSeconds(4.0 + 59.5);
  ClearShells();
  TapWater();
  StepSeconds(0.6);
  EXPECT_TRUE(m.BonusRoundEnded);
  EXPECT_EQ(m.TextTimer->text, "Time Remaining: 00:00");
  EXPECT_NE(Hook().State, 0);  // still down there
  UntilHome();
  // The hook is home again, so only the finished round can be what refuses this tap.
  TapWater();
  EXPECT_EQ(Hook().State, 0);
  StepSeconds(3.1);
  EXPECT_TRUE(m.Canvas_BonusRoundEnd->ActiveSelf());
  EXPECT_EQ(m.Text_Collected->text, "0");
  const size_t before = LoadCount();
  // Nobody touches the end panel, and the main menu must still load by itself, once.
  StepSeconds(5.0);
  EXPECT_EQ(LoadsSince(before), std::vector<std::string>{std::string(scenes::kMainMenu)});
}

}  // namespace
}  // namespace aq::test
