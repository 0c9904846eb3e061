// The breeder: growth to its sizes, births in the tank, and the tank-born guppy of the virtual tank.
#include "fish/breeder.h"
#include "fish/fish_life.h"
#include "fish/guppy.h"
#include "fish_test.h"
#include "platform/date.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "shell/pref_keys.h"
#include "tank/food_cs.h"

namespace aq::test {
namespace {

// Drives the breeder through meals, hunger and its birth timer, MoneyDropTimer, and counts the
// guppies that appear. Feed makes one meal happen at once, so a test controls how much growth is
// added; LargeVirtualBreeder prepares a stored record and a breeder that gives birth in the next
// step. In the virtual tank the outcome is read back from the Prefs records as well as from the
// scene, and the records in place beforehand decide which kind of baby comes.
const DateTime kNow{2026, 3, 10, 12, 0, 0};

class FishBreederTest : public FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    SetFakeNow(kNow);
    StepPhysics(1);  // the tank sets itself up before a test changes its mode
  }
  void TearDown() override {
    SetFakeNow(std::nullopt);
    FishTest::TearDown();
  }
  // Matches the exact clone name, so a tank-born guppy, whose object is called Guppy JR.(Clone),
  // is not counted.
  int Babies() { return CountNamed("guppy(Clone)"); }
  // Puts a piece of the given worth just ahead of the breeder and steps until it is eaten.
  void Feed(Breeder_CS& b, int points) {
    // The piece lies to the left, so the breeder is made to face left with no turn under way;
    // otherwise it might not reach it within the few steps allowed.
    b.GetTransform().SetTurned(false);
    b.swim.isFacingRight = false;
    b.GetComponent<Animator>()->SetBool("isTurning", false);
    b.FishStatus = fish_status::kHungry;
    b.HungryMeter = 10.0f;
    SceneObject& piece = SpawnFood(b.GetTransform().Position().xy() + Vec2(-0.1f, 0));
    piece.GetComponent<Food_CS>()->FoodPoint = points;
    Ref<SceneObject> ref = &piece;
    // Ten steps are 0.2 s, less than the quarter second before a size change, so callers still see
    // the old size on return. A failed ASSERT here leaves only Feed, and the test goes on.
    ASSERT_GT(StepsUntil([&] { return !ref; }, 10), 0);
  }
  int State(const Breeder_CS& b) { return b.GetComponent<Animator>()->GetInteger("State"); }
  // A virtual breeder of record n, grown large and with its birth due.
  Breeder_CS& LargeVirtualBreeder(int n) {
    Prefs::SetString(VirtualFishKey(n, "name"), "Bubbles");
    Prefs::SetString(VirtualFishKey(n, "notes"), "likes the corner");
    Prefs::SetString(VirtualFishKey(n, "dob"), kNow.AddDays(-10).ToString());
    Prefs::SetInt(VirtualFishKey(n, "growth"), 700);
    auto& b = SpawnFish<Breeder_CS>({0.5f, 0}, "virtual_breeder");
    b.VirtualFishID = n;
    b.VirtualFishDOB = Prefs::GetString(VirtualFishKey(n, "dob"));
    StepPhysics(2);
    // Set after the two loading steps, so the birth falls in the next step the caller takes, after
    // it has cleared the sounds.
    b.MoneyDropTimer = 0.0f;
    return b;
  }
};

TEST_F(FishBreederTest, OneMealAtTheThresholdGrowsItAQuarterSecondLaterAndTheFirstBabyComesTenSecondsOn) {
  struct Case { int points; int size; };
  // Both sides of each limit: 29 stays small and 30 is medium, 59 is medium and 60 large; 200
  // shows one big meal going straight past both limits.
  const Case cases[] = {{29, 1}, {30, 2}, {59, 2}, {60, 3}, {200, 3}};
  for (const Case& c : cases) {
    auto& b = SpawnFish<Breeder_CS>({0, 0}, "breeder");
    StepPhysics(1);
    Feed(b, c.points);
    EXPECT_EQ(State(b), 1) << c.points << ": not yet";
    StepFor(0.3);
    EXPECT_EQ(State(b), c.size) << c.points << " points";
    const int before = Babies();
    // This ends 9.8 s after the meal and the next wait 10.3 s after it; growth at 0.25 s puts the
    // birth at about 10.25 s, between the two.
    StepFor(9.5);
    EXPECT_EQ(Babies(), before) << c.points;
    StepFor(0.5);
    EXPECT_EQ(Babies(), before + (c.size > 1 ? 1 : 0)) << c.points << ": a baby 10 s after medium";
    Destroy(&b.Object());
    for (Guppy_CS* g : FindAll<Guppy_CS>()) Destroy(&g->Object());
    StepPhysics(1);
  }
}

TEST_F(FishBreederTest, TheInitialBreederNeedsTenPointsAndBabiesComeEveryThirtySecondsHungryOrNot) {
  SceneObject* o = Spawn("breeder", {0, 0});
  // Renamed before the first step, because the name is what gives this one a start of 20 growth
  // points; ten more reach the 30 needed for medium.
  o->name = "breeder (Initial)";
  Breeder_CS& b = *o->GetComponent<Breeder_CS>();
  StepPhysics(1);
  EXPECT_EQ(b.GrowthMeter, 20);
  Feed(b, 10);
  StepFor(10.5);
  EXPECT_EQ(Babies(), 1);
  Tank().actionMode = "Fighting";  // hungry and unfed from now on, but not starving
  b.HungryMeter = 20.0f;
  StepFor(1.0);
  ASSERT_EQ(b.FishStatus, fish_status::kHungry);
  // The first baby came about 10.25 s after the meal, so the second is due at about 40.25 s; this
  // wait ends at 40.5 s.
  StepFor(29.0);
  EXPECT_EQ(Babies(), 2);
  EXPECT_EQ(CountWithTag("Money"), 0u) << "babies instead of coins";
}

TEST_F(FishBreederTest, AMediumBreederThatStarvesStillGivesBirthWhileItsCorpseSinks) {
  auto& b = SpawnFish<Breeder_CS>({0, 1.0f}, "breeder");
  StepPhysics(1);
  Feed(b, 30);
  StepFor(0.3);
  ASSERT_EQ(State(b), 2);
  b.HungryMeter = 0.01f;
  StepPhysics(2);
  ASSERT_EQ(b.FishStatus, fish_status::kDead);
  EXPECT_EQ(b.Object().Tag(), "DeathFish");
  EXPECT_EQ(b.GetComponent<Animator>()->CurrentState(), "breederdie_2");
  // The timer is set on the corpse itself: nothing is born after 0.9 s, one baby after 1.1 s, so
  // death does not stop the countdown.
  b.MoneyDropTimer = 1.0f;
  StepFor(0.9);
  EXPECT_EQ(Babies(), 0);
  StepFor(0.2);
  EXPECT_EQ(Babies(), 1);
  b.Revive();
  EXPECT_EQ(b.Object().Tag(), "Fish");
  EXPECT_EQ(b.FishStatus, fish_status::kHungry);
  EXPECT_EQ(b.GetComponent<Animator>()->CurrentState(), "breeder_2");
}

TEST_F(FishBreederTest, ATankBornGuppyTakesTheLowestFreeRecordWithTheWholeRecordWritten) {
  Tank().isVirtualTankMode = true;
  for (int n : {1, 2, 4}) Prefs::SetString(VirtualFishKey(n, "name"), "Taken " + std::to_string(n));
  Prefs::SetString(VirtualFishKey(3, "name"), "   ");  // blank is free
  Prefs::SetInt(VirtualFishKey(3, "growth"), 999);     // left by a fish sold long ago
  Prefs::SetString(VirtualFishKey(3, "attribute1"), "Speedy");
  Tank().actionMode = "Fighting";
  // This renames record 2 to Bubbles but leaves it taken, so 3 stays the lowest free one.
  Breeder_CS& b = LargeVirtualBreeder(2);
  ClearSounds();
  StepPhysics(1);
  EXPECT_EQ(Prefs::GetString(VirtualFishKey(3, "name")), "Bubbles JR.");
  EXPECT_EQ(Prefs::GetString(VirtualFishKey(3, "home")), "Virtual Tank");
  EXPECT_EQ(Prefs::GetString(VirtualFishKey(3, "notes")), "likes the corner");
  EXPECT_EQ(Prefs::GetString(VirtualFishKey(3, "dob")), "3/10/2026 12:00:00 PM") << "the stored US form";
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(3, "type")), 1);
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(3, "prefab")), 2);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(3, "hidden"), -1), 0);
  EXPECT_EQ(Prefs::GetInt(VirtualFishKey(3, "purchasedPrice")), 25);
  EXPECT_FALSE(Prefs::HasKey(VirtualFishKey(3, "growth"))) << "it starts with no growth";
  EXPECT_FALSE(Prefs::HasKey(VirtualFishKey(3, "attribute1")));
  EXPECT_EQ(Prefs::GetString(VirtualFishKey(4, "name")), "Taken 4");
  EXPECT_TRUE(b.HasGuppyJR);
  EXPECT_EQ(PlayedCount("fx_popout"), 1);
  SceneObject* jr = nullptr;
  for (Guppy_CS* g : FindAll<Guppy_CS>()) jr = &g->Object();
  ASSERT_NE(jr, nullptr);
  EXPECT_NE(jr->name.find("Guppy JR."), std::string::npos);
  EXPECT_EQ(jr->GetComponent<Guppy_CS>()->VirtualFishID, 3);
  EXPECT_EQ(jr->GetComponentInChildren<Label>()->text, "Bubbles JR.");
  // Only one: the next birth is a plain baby with no record.
  StepFor(30.1);
  EXPECT_EQ(Babies(), 1);
  EXPECT_TRUE(Prefs::GetString(VirtualFishKey(5, "name")).empty());
}

TEST_F(FishBreederTest, WithATankBornGuppyAlreadyHomeOrEveryRecordTakenOnlyPlainBabiesAreBorn) {
  struct Case { const char* what; bool tankBornHome; bool full; };
  const Case cases[] = {{"tank-born guppy home", true, false}, {"all twenty taken", false, true}};
  for (const Case& c : cases) {
    // Records outlive the scene objects, so those of the previous case have to be wiped.
    Prefs::DeleteAll();
    Tank().isVirtualTankMode = true;
    Tank().actionMode = "Fighting";  // the plain babies are not fed here
    if (c.tankBornHome) {
      Prefs::SetString(VirtualFishKey(7, "name"), "Old JR.");
      Prefs::SetString(VirtualFishKey(7, "home"), "Virtual Tank");
    }
    if (c.full)
      for (int n = 1; n <= kVirtualFishRecords; ++n) Prefs::SetString(VirtualFishKey(n, "name"), "Fish");
    Breeder_CS& b = LargeVirtualBreeder(1);
    ClearSounds();
    StepPhysics(1);
    EXPECT_EQ(Babies(), 1) << c.what;
    EXPECT_EQ(CountNamed("Guppy JR.(Clone)"), 0) << c.what;
    // With all records taken the birth still plays fx_popout though a plain baby comes; with a
    // tank-born guppy home it stays silent.
    EXPECT_EQ(PlayedCount("fx_popout"), c.full ? 1 : 0) << c.what;
    StepFor(30.1);
    EXPECT_EQ(Babies(), 2) << c.what << ": again 30 s later";
    for (int n = 2; n <= kVirtualFishRecords; ++n)
      if (!c.full && n != 7) {
        EXPECT_TRUE(Prefs::GetString(VirtualFishKey(n, "name")).empty()) << c.what << " " << n;
      }
    Destroy(&b.Object());
    for (Guppy_CS* g : FindAll<Guppy_CS>()) Destroy(&g->Object());
    StepPhysics(1);
  }
}

TEST_F(FishBreederTest, AVirtualBreederGrowsUpToItsAgeCapAndAnUnreadableBirthDateKeepsItSmall) {
  struct Case { std::string dob; int cap; int size; };
  const Case cases[] = {
      {"", 100, 1},
      {"someday", 100, 1},
      {"2/30/2026 1:00:00 AM", 100, 1},
      {kNow.AddDays(-4).ToString(), 400, 2},
      {kNow.AddDays(-9).ToString(), 900, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Breeder_CS::CheckBreederMaxGrowth(c.dob), c.cap) << c.dob;
    Prefs::SetString(VirtualFishKey(1, "dob"), c.dob);
    Prefs::SetInt(VirtualFishKey(1, "growth"), 0);
    auto& b = SpawnFish<Breeder_CS>({0, 0}, "virtual_breeder");
    b.VirtualFishID = 1;
    b.VirtualFishDOB = c.dob;
    StepPhysics(1);
    // Five meals of 200 offer 1000 points, more than the highest cap here, so the meter has to
    // stop at the cap: 400 for 4 days, 900 for 9.
    for (int meal = 0; meal < 5; ++meal) Feed(b, 200);
    StepFor(0.3);
    EXPECT_EQ(b.GrowthMeter, std::min(c.cap, 1000)) << c.dob;
    EXPECT_EQ(Prefs::GetInt(VirtualFishKey(1, "growth")), b.GrowthMeter) << c.dob;
    EXPECT_EQ(State(b), c.size) << c.dob;
    EXPECT_EQ(b.FishStatus, fish_status::kIdle) << "never starves";
    Destroy(&b.Object());
    StepPhysics(1);
  }
}

}  // namespace
}  // namespace aq::test
