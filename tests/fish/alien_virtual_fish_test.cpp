// The small alien creatures sold as fish: growth of the small sylvester, what it hunts, its drops.
#include "fish/alien_virtual_fish_cs.h"
#include "fish/guppy.h"
#include "fish_test.h"
#include "platform/date.h"
#include "platform/prefs.h"
#include "shell/pref_keys.h"

namespace aq::test {
namespace {

// Fixes the clock at kNow and gives each creature a birth date counted back from it, so its age,
// and with it the growth it may reach, is exact. Owned writes age and growth to Prefs, spawns the
// creature and links it to that record; the first frames stepped afterwards let it load them. The
// tests then set its meter or timer directly and step the engine until the meal, growth, drop or
// tint has happened.
const DateTime kNow{2027, 3, 1, 9, 0, 0};

class AlienVirtualFishTest : public FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    SetFakeNow(kNow);
    Tank().isVirtualTankMode = true;
  }
  void TearDown() override {
    SetFakeNow(std::nullopt);
    FishTest::TearDown();
  }
  // Record n with its age and growth, and its creature made as the tank does.
  Alien_VirtualFish_CS& Owned(int n, double ageDays, int growth, const std::string& tmpl = "vt_smallsylv") {
    Prefs::SetString(VirtualFishKey(n, "dob"), kNow.AddDays(-ageDays).ToString());
    Prefs::SetInt(VirtualFishKey(n, "growth"), growth);
    Alien_VirtualFish_CS& a = SpawnFish<Alien_VirtualFish_CS>({0, 0}, tmpl);
    // No frame has run since the spawn, so the record number and birth date are in place when the
    // creation hook looks for them.
    a.VirtualFishID = n;
    a.VirtualFishDOB = Prefs::GetString(VirtualFishKey(n, "dob"));
    return a;
  }
  static int Shown(const Alien_VirtualFish_CS& a) { return a.GetComponent<Animator>()->GetInteger("State"); }
};

TEST_F(AlienVirtualFishTest, ASmallSylvesterIsRebuiltBigFromItsStoredGrowth) {
  struct Case { int growth; int state; const char* food; };
  // At 20 days old the age cap is no obstacle, so the stored growth decides: 949 is still small
  // and hunts guppies, 950 is big and hunts ultravores.
  const Case cases[] = {{0, 1, "Guppy"}, {949, 1, "Guppy"}, {950, 2, "Ultravore"}, {2000, 2, "Ultravore"}};
  int n = 1;
  for (const Case& c : cases) {
    Alien_VirtualFish_CS& a = Owned(n++, 20.0, c.growth);
    StepFrames(2);
    EXPECT_EQ(a.FishState, c.state) << c.growth;
    EXPECT_EQ(Shown(a), c.state) << c.growth;
    EXPECT_EQ(a.FoodType, c.food) << c.growth;
    if (c.state == 2) {
      EXPECT_EQ(a.FishShellPrefab, a.ShellPrefabs[Alien_VirtualFish_CS::kBigShell]);
    }
  }
}

TEST_F(AlienVirtualFishTest, ASmallSylvesterTurnsBigAtTheMealThatReachesNineHundredFifty) {
  // One meal adds 10, so 945 becomes 955 and crosses 950; 12 days of age leave room for it under
  // the cap.
  Alien_VirtualFish_CS& a = Owned(4, 12.0, 945);
  StepFrames(2);
  ASSERT_EQ(a.FishState, 1);
  Ref<SceneObject> prey = &SpawnFish({0.3f, 0.0f}, "guppy").Object();
  a.HungryMeter = 10.0f;
  ClearSounds();
  ASSERT_GT(StepsUntil([&] { return !prey; }, 300), 0) << "the small guppy is eaten";
  EXPECT_EQ(a.GrowthMeter, 955);
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(4, "growth")), 955);
  EXPECT_EQ(PlayedCount("fx_bite"), 1);
  StepFor(0.3);
  EXPECT_EQ(a.FishState, 2);
  EXPECT_EQ(Shown(a), 2);
  EXPECT_EQ(PlayedCount("fx_grow"), 1);
  EXPECT_EQ(a.FoodType, "Ultravore");
}

TEST_F(AlienVirtualFishTest, GrowthStopsAtTheAgeCapAndOnlyTheVirtualSylvesterGrows) {
  struct Case { double age; int growth; int after; };
  // A meal is worth 10 points: 95 would become 105 but stops at 100, the cap at 0.2 days old,
  // while at 3 days 100 goes on to 110.
  const Case cases[] = {{0.2, 95, 100}, {0.2, 100, 100}, {3.0, 100, 110}};
  int n = 1;
  for (const Case& c : cases) {
    Alien_VirtualFish_CS& a = Owned(n, c.age, c.growth);
    StepFrames(1);
    Ref<SceneObject> prey = &SpawnFish(a.GetTransform().Position().xy() + Vec2(0.2f, 0), "guppy").Object();
    a.HungryMeter = 10.0f;
    ASSERT_GT(StepsUntil([&] { return !prey; }, 300), 0);
    EXPECT_EQ(a.GrowthMeter, c.after) << c.age << " " << c.growth;
    Destroy(&a.Object());
    StepFrames(1);
    ++n;
  }
  // A date that cannot be read gives a cap of 100; 9.5 days give 950, which is 100 a day.
  EXPECT_EQ(Alien_VirtualFish_CS::CheckAlienFishMaxGrowth("garbage"), 100);
  EXPECT_EQ(Alien_VirtualFish_CS::CheckAlienFishMaxGrowth(kNow.AddDays(-9.5).ToString()), 950);
}

TEST_F(AlienVirtualFishTest, TheTanksOwnGuppiesAreNeverHunted) {
  Alien_VirtualFish_CS& a = Owned(1, 5.0, 0);
  Guppy_CS& own = SpawnFish({0.3f, 0.0f}, "virtual_guppy");
  a.HungryMeter = 10.0f;
  StepFor(3.0);
  EXPECT_FALSE(own.IsDestroyed());
  EXPECT_EQ(a.FishStatus, 1) << "hungry, wandering with nothing to hunt";
  EXPECT_TRUE(a.hungrySign->ActiveSelf());
}

TEST_F(AlienVirtualFishTest, AVirtualCreatureDropsShellsOnItsTimerAndTintsOnlyOutsideTheTank) {
  Alien_VirtualFish_CS& a = Owned(1, 5.0, 0);
  StepFrames(1);
  a.MoneyDropTimer = 0.01f;
  StepFor(1.1);
  EXPECT_EQ(CountNamed("shell_2(Clone)"), 1);
  EXPECT_GE(a.MoneyDropTimer, 26.0f);

  // This one sits in the same virtual-mode tank, so the tint it gets follows from its own
  // IsVirtualFish flag, cleared before its first frame.
  Alien_VirtualFish_CS& wild = SpawnFish<Alien_VirtualFish_CS>({1, 0}, "vt_smallsylv");
  wild.IsVirtualFish = false;
  StepFrames(1);
  Tank().actionMode = "Feeding";
  wild.HungryMeter = 14.0f;
  StepPhysics(1);
  EXPECT_NEAR(Tint(wild).g, 0.8235294f, 1e-4f);
  EXPECT_NEAR(Tint(a).g, 1.0f, 1e-4f);
  wild.HungryMeter = 30.0f;
  StepPhysics(1);
  EXPECT_NEAR(Tint(wild).g, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace aq::test
