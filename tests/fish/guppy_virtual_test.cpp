// The guppy in the virtual tank: its save record, the age cap, growth by days and shell drops.
#include "fish/fish_life.h"
#include "fish/guppy.h"
#include "fish/ultravore.h"
#include "fish_test.h"
#include "platform/date.h"
#include "platform/prefs.h"
#include "shell/pref_keys.h"

namespace aq::test {
namespace {

// Birth dates and the fake clock are both taken from this one instant, so the age given to DaysAgo
// is the age the cap works with, whatever day the tests are run.
const DateTime kNow{2026, 3, 10, 12, 0, 0};

class FishVirtualGuppyTest : public FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    // The clock is pinned after the base set-up, and TearDown releases it with nullopt so that a
    // later test does not inherit this date.
    SetFakeNow(kNow);
    Tank().isVirtualTankMode = true;
  }
  void TearDown() override {
    SetFakeNow(std::nullopt);
    FishTest::TearDown();
  }
  // Fractions of a day count: DaysAgo(3.5) goes back from noon on 10 March to midnight at the
  // start of 7 March.
  static std::string DaysAgo(double days) { return kNow.AddDays(-days).ToString(); }
  // Writes record n and creates its fish as the virtual tank does: id and date set right after
  // creation, before the creation hook.
  Guppy_CS& Owned(int n, double ageDays, int growth, int type = 1, int prefab = 0, const std::string& name = "") {
    Prefs::SetString(VirtualFishKey(n, "dob"), DaysAgo(ageDays));
    Prefs::SetInt(VirtualFishKey(n, "growth"), growth);
    Prefs::SetInt(VirtualFishKey(n, "type"), type);
    Prefs::SetInt(VirtualFishKey(n, "prefab"), prefab);
    // The caller has to step physics once after Owned returns, because the saved growth reaches
    // GrowthMeter in the creation hook and not in this helper.
    Guppy_CS& g = SpawnFish({0, 0}, "virtual_guppy");
    if (!name.empty()) g.Object().name = name;
    g.VirtualFishID = n;
    g.VirtualFishDOB = Prefs::GetString(VirtualFishKey(n, "dob"));
    return g;
  }
  // Puts a piece just ahead of the guppy and steps until it is eaten.
  void Feed(Guppy_CS& g, const char* food) {
    // Facing and the isTurning flag are reset along with the routines, because the piece is laid
    // 0.1 to the left and is only ahead of a guppy that faces left.
    g.StopAllRoutines();
    g.GetTransform().SetTurned(false);
    g.swim.isFacingRight = false;
    g.GetComponent<Animator>()->SetBool("isTurning", false);
    g.FishStatus = fish_status::kHungry;
    g.HungryMeter = 10.0f;
    // The Ref goes empty once the piece is removed, so an empty Ref is the sign that it was eaten.
    // A failed ASSERT leaves only Feed, and the calling test goes on.
    Ref<SceneObject> piece = &SpawnFood(g.GetTransform().Position().xy() + Vec2(-0.1f, 0), food);
    ASSERT_GT(StepsUntil([&] { return !piece; }, 10), 0) << food;
  }
};

TEST_F(FishVirtualGuppyTest, TheAgeCapIsAHundredPointsADayFromOneDayOn) {
  struct Case { std::string dob; int cap; };
  // The cap is the age in days times 100, with the age raised to at least one day: 3.5 days give
  // 350, and 1 March noon to 10 March noon is nine days, so 900. Text that is no valid date falls
  // back to the one-day cap of 100.
  const Case cases[] = {
      {"", 100},
      {"not a date", 100},
      {"13/40/2026 1:00:00 AM", 100},  // out of range
      {DaysAgo(0.5), 100},             // at least one day
      {DaysAgo(2.0), 200},
      {DaysAgo(3.5), 350},
      {DaysAgo(9.5), 950},
      {kNow.AddDays(3).ToString(), 100},  // a clock set back: still the first day
      {"03/01/2026 12:00:00", 900},       // the 24-hour form parses too
  };
  for (const Case& c : cases) EXPECT_EQ(Guppy_CS::CheckGuppyMaxGrowth(c.dob), c.cap) << "'" << c.dob << "'";
}

TEST_F(FishVirtualGuppyTest, ATwoDayOldGuppyHoldsAtMostTwoHundredPointsAndStaysSmall) {
  // Two days allow 200 points and the record already holds 190, so the first meal can add no more
  // than 10.
  Guppy_CS& g = Owned(3, 2.0, 190);
  StepPhysics(1);
  EXPECT_EQ(g.GrowthMeter, 190) << "read from the record";
  Feed(g, "food_2");
  EXPECT_EQ(g.GrowthMeter, 200);
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(3, "growth")), 200);
  Prefs::SetInt(VirtualFishKey(3, "growth"), 123);  // a meal at the cap writes nothing
  Feed(g, "food_2");
  EXPECT_EQ(g.GrowthMeter, 200);
  // The marker 123 would read 200 here if the second meal had saved its result.
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(3, "growth")), 123);
  StepFor(0.5);
  // Medium begins at 350 points, out of reach under a cap of 200 however much it eats.
  EXPECT_EQ(g.FishState, guppy_state::kSmall);
}

TEST_F(FishVirtualGuppyTest, GrowthFromTheRecordShowsAtCreationAndOnlyTheStoreGuppyCrowns) {
  struct Case { int growth, type, prefab, state; };
  // The thresholds include their own value: 349 points are still small and 350 are medium. The
  // last three rows hold the points at 1000 and change only the prefab, so the prefab alone
  // decides the crown.
  const Case cases[] = {
      {0, 1, 0, guppy_state::kSmall},
      {349, 1, 0, guppy_state::kSmall},
      {350, 1, 0, guppy_state::kMedium},
      {700, 1, 0, guppy_state::kLarge},   // two sizes in one check
      {1000, 1, 0, guppy_state::kCrowned},
      {1000, 1, 1, guppy_state::kLarge},  // the Santa guppy does not crown
      {1000, 1, 2, guppy_state::kLarge},  // nor does one bred in the tank
  };
  int n = 1;
  for (const Case& c : cases) {
    // Twenty days give a cap of 2000, double the highest growth in the table, so the cap cannot
    // shape the result. The guppies of earlier rows stay in the tank, hence a new record number
    // for each.
    Guppy_CS& g = Owned(n++, 20.0, c.growth, c.type, c.prefab);
    StepPhysics(3);
    EXPECT_EQ(g.FishState, c.state) << c.growth << " points, type " << c.type << " prefab " << c.prefab;
  }
}

TEST_F(FishVirtualGuppyTest, AVirtualGuppyNeverStarvesAndShowsItsHunger) {
  Guppy_CS& g = Owned(1, 5.0, 0);
  // Ordinary starting guppies left unfed are dead after 22 seconds, so a full minute is ample to
  // show that this one does not starve.
  StepFor(60.0);
  EXPECT_EQ(g.FishStatus, fish_status::kHungry);
  EXPECT_LT(g.HungryMeter, 0.0f) << "its meter keeps falling";
  EXPECT_EQ(Tint(g), Color::White()) << "no starving tint";
  ASSERT_TRUE(g.hungrySign);
  EXPECT_TRUE(g.hungrySign->ActiveSelf());
  EXPECT_EQ(g.Object().Tag(), "VirtualTankFish");
}

TEST_F(FishVirtualGuppyTest, ShellsDropBySizeAndTheTankBornDropWhileSmall) {
  struct Case { std::string name; int state; const char* coin; };
  const Case cases[] = {
      {"", guppy_state::kSmall, nullptr},
      {"", guppy_state::kMedium, "shell_2(Clone)"},
      {"", guppy_state::kCrowned, "shell_4(Clone)"},
      {"Guppy JR. Bubbles", guppy_state::kSmall, "shell_1(Clone)"},
      {"Rocky(Clone)", guppy_state::kSmall, "shell_4(Clone)"},
  };
  int n = 1;
  for (const Case& c : cases) {
    Guppy_CS& g = Owned(n++, 30.0, 0, 1, 0, c.name);
    StepPhysics(1);
    // The large meter keeps hunger out of the run, and the zero timer below makes a drop due at
    // once.
    g.HungryMeter = 1000.0f;
    // The size is set by hand while the record holds 0 points, so the shell follows FishState and
    // the name, not the growth.
    g.FishState = c.state;
    g.MoneyDropTimer = 0.0f;
    StepFor(1.1);
    const std::string what = c.name + " state " + std::to_string(c.state);
    if (!c.coin) {
      EXPECT_EQ(Count("Money"), 0) << what;
    } else {
      EXPECT_EQ(CountNamed(c.coin), 1) << what;
      // The lower bound leaves room for the part of the 1.1 s that passes after the drop.
      EXPECT_GE(g.MoneyDropTimer, 26.9f) << what;
      EXPECT_LE(g.MoneyDropTimer, 31.0f) << what;
    }
    // Coins and guppy are cleared after each row because the counts cover the whole tank.
    for (SceneObject* o : FindAllWithTag("Money")) Destroy(o);
    Destroy(&g.Object());
    StepPhysics(1);
  }
}

TEST_F(FishVirtualGuppyTest, RockyHuntsTheTanksOwnUltravoresAndNeverChangesSize) {
  // One catch takes the record from 300 to 400 points, past the 350 at which other guppies turn
  // medium, and 30 days leave the cap far above that. Staying small is therefore Rocky's own rule.
  Guppy_CS& rocky = Owned(1, 30.0, 300, 6, 4, "Rocky(Clone)");
  StepPhysics(1);
  // The pet is put nearer than the prey, 0.6 against 1.0 away, so a hunt that went by distance
  // alone would take the pet first.
  auto& pet = SpawnFish<Ultravore_CS>({-0.6f, 0}, "virtual_ultravore");
  auto& prey = SpawnFish<Ultravore_CS>({-1.0f, 0}, "ultravore");
  Ref<SceneObject> petObj = &pet.Object(), preyObj = &prey.Object();
  ASSERT_GT(StepsUntil([&] { return !preyObj; }, 400), 0);
  EXPECT_TRUE(petObj) << "a virtual ultravore is not prey";
  EXPECT_EQ(rocky.GrowthMeter, 400) << "100 points a catch";
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(1, "growth")), 400);
  StepFor(0.5);
  EXPECT_EQ(rocky.FishState, guppy_state::kSmall);
}

}  // namespace
}  // namespace aq::test
