// The carnivore: what it hunts, its coins, its hunger and its virtual-tank form.
#include "fish/fish_life.h"
#include "fish/guppy.h"
#include "fish/oscar.h"
#include "fish_test.h"
#include "tank/food_cs.h"

namespace aq::test {
namespace {

class FishOscarTest : public FishTest {
 protected:
  // A hungry carnivore at the spot, facing left with no turn pending.
  Oscar_CS& HungryOscar(Vec2 pos, const std::string& tmpl = "oscar") {
    auto& o = SpawnFish<Oscar_CS>(pos, tmpl);
    // The first step runs the creation hook and may already move the fish, so hunger is set and
    // the position put back only afterwards.
    StepPhysics(1);
    o.HungryMeter = 20.0f;
    o.FishStatus = fish_status::kHungry;
    o.GetTransform().SetPosition(Vec3(pos));
    return o;
  }
  // A guppy that stays put and is never hungry, so only the hunter moves.
  Guppy_CS& Bait(Vec2 pos, int state = guppy_state::kSmall, const std::string& tmpl = "guppy") {
    Guppy_CS& g = SpawnFish(pos, tmpl);
    StepPhysics(1);
    // The guppy is disabled after its creation step, so it is fully set up but no longer swims,
    // and the state set below stays as given.
    g.SetEnabled(false);
    g.FishState = state;
    g.GetTransform().SetPosition(Vec3(pos));
    return g;
  }
};

TEST_F(FishOscarTest, AHungryCarnivoreHuntsTheSmallGuppyNotTheNearerMediumOne) {
  // The medium guppy is 0.5 away and the small one about 2.02, so picking by distance alone would
  // fail this test.
  Ref<SceneObject> medium = &Bait({-0.5f, 0}, guppy_state::kMedium).Object();
  Ref<SceneObject> small = &Bait({-2.0f, 0.3f}).Object();
  Oscar_CS& o = HungryOscar({0, 0});
  ASSERT_GT(StepsUntil([&] { return !small; }, 300), 0);
  EXPECT_TRUE(medium);
  EXPECT_FLOAT_EQ(o.HungryMeter, Oscar_CS::kFedMeter);
  // A meal sets the turn chance to -10 and wandering adds two a second, so one step of 0.02 s
  // brings it to -9.96, within the tolerance.
  EXPECT_NEAR(o.swim.turnChance, -10.0f, 0.05f) << "then it wanders on in the same step";
  EXPECT_EQ(PlayedCount("fx_chomp"), 1);
  EXPECT_EQ(Count("DeathFish"), 0) << "swallowed whole: no corpse";
}

TEST_F(FishOscarTest, AGuppyThatGrowsDuringTheChaseIsLetGo) {
  Guppy_CS& g = Bait({-2.5f, 0});
  Oscar_CS& o = HungryOscar({0, 0});
  StepPhysics(3);
  ASSERT_EQ(o.seekingFoodObject.Get(), &g.Object());
  // The size changes after the target was chosen, so the guppy is let go only if the hunter checks
  // its target again during the chase.
  g.FishState = guppy_state::kMedium;
  StepPhysics(1);
  EXPECT_FALSE(o.seekingFoodObject);
  EXPECT_FALSE(o.isSeekingFood);
  // With the target dropped, three more seconds show that the hunter does not pick the same guppy
  // again now that it is medium.
  StepFor(3.0);
  EXPECT_TRUE(g.Object().ActiveSelf()) << "still there";
}

TEST_F(FishOscarTest, PreyIsSmallAndOutsideTheVirtualTanksOwnFishCorpsesIncluded) {
  struct Case { int state; int status; const char* tmpl; bool prey; };
  const Case cases[] = {
      {guppy_state::kSmall, fish_status::kIdle, "guppy", true},
      {guppy_state::kSmall, fish_status::kHungry, "guppy", true},
      {guppy_state::kSmall, fish_status::kDead, "guppy", true},  // a sinking corpse is fair game
      {guppy_state::kMedium, fish_status::kIdle, "guppy", false},
      {guppy_state::kStar, fish_status::kIdle, "guppy", false},
      {guppy_state::kSmall, fish_status::kIdle, "virtual_guppy", false},
  };
  for (const Case& c : cases) {
    // The status is written after Bait returns, and the disabled guppy does not change it before
    // the hunter looks.
    Guppy_CS& g = Bait({-1.0f, 0}, c.state, c.tmpl);
    g.FishStatus = c.status;
    Oscar_CS& o = HungryOscar({0, 0});
    o.GetClosestFood();
    // In the rows that are not prey an empty target passes as well, since the check only asks
    // whether this guppy was chosen.
    EXPECT_EQ(o.seekingFoodObject.Get() == &g.Object(), c.prey)
        << c.tmpl << " state " << c.state << " status " << c.status;
    // Both fish go before the next row; a guppy left behind would be a second candidate at the
    // same spot.
    Destroy(&g.Object());
    Destroy(&o.Object());
    StepPhysics(1);
  }
}

TEST_F(FishOscarTest, OfTwoSmallGuppiesAtTheSameDistanceTheFirstIsHunted) {
  // Both guppies lie exactly 1.0 from the hunter, so distance cannot decide between them and the
  // one created first has to win.
  Ref<SceneObject> first = &Bait({0, 1.0f}).Object();
  Bait({0, -1.0f});
  Oscar_CS& o = HungryOscar({0, 0});
  o.GetClosestFood();
  EXPECT_EQ(o.seekingFoodObject.Get(), first.Get());
}

TEST_F(FishOscarTest, ACoinEveryTenSecondsInEitherModeWhileTheMeterStandsStillInFighting) {
  for (const char* mode : {"Feeding", "Fighting"}) {
    auto& o = SpawnFish<Oscar_CS>({0, 0}, "oscar");
    StepPhysics(1);
    Tank().actionMode = mode;
    // The meter loses one a second while feeding, so 30 lasts through the 20.1 s of this row
    // without starving.
    o.HungryMeter = 30.0f;
    // With the creation step the fish is 9.92 s old here, just short of its first coin. The next
    // two runs take it to 10.12 s and 20.12 s, just past the first and the second.
    StepFor(9.9);
    EXPECT_EQ(CountNamed("diamond(Clone)"), 0) << mode;
    StepFor(0.2);
    EXPECT_EQ(CountNamed("diamond(Clone)"), 1) << mode << ": the first coin 10 s after it came";
    StepFor(10.0);
    EXPECT_EQ(CountNamed("diamond(Clone)"), 2) << mode;
    if (std::string(mode) == "Fighting") EXPECT_FLOAT_EQ(o.HungryMeter, 30.0f);
    else EXPECT_NEAR(o.HungryMeter, 30.0f - 20.1f, 0.05f);
    for (SceneObject* m : FindAllWithTag("Money")) Destroy(m);
    Destroy(&o.Object());
    Tank().actionMode = "Feeding";
    StepPhysics(1);
  }
}

TEST_F(FishOscarTest, WithNothingToEatItIsHungryAfterTwoSecondsAndStarvesAtTwentyFive) {
  auto& o = SpawnFish<Oscar_CS>({0, 0.5f}, "oscar");
  Ref<SceneObject> obj = &o.Object();
  StepFor(1.9);
  EXPECT_EQ(o.FishStatus, fish_status::kIdle);
  StepFor(0.2);
  EXPECT_EQ(o.FishStatus, fish_status::kHungry);
  // This brings the total to 24.9 s, the last moment before the end, and the 0.2 s below carries
  // it over the 25 s limit.
  StepFor(22.8);
  EXPECT_EQ(o.FishStatus, fish_status::kHungry);
  EXPECT_EQ(Tint(o), kStarvingTint);
  StepFor(0.2);
  EXPECT_EQ(o.FishStatus, fish_status::kDead);
  EXPECT_EQ(obj->Tag(), "DeathFish");
  EXPECT_EQ(o.GetComponent<Animator>()->CurrentState(), "oscar_die");
  // A revival has to undo each mark of death: the tag, the empty meter and the death animation.
  o.Revive();
  EXPECT_EQ(obj->Tag(), "Fish");
  EXPECT_FLOAT_EQ(o.HungryMeter, Oscar_CS::kRevivedMeter);
  EXPECT_EQ(o.GetComponent<Animator>()->CurrentState(), "oscar");
}

TEST_F(FishOscarTest, AVirtualCarnivoreNeverStarvesAndDropsShells) {
  Tank().isVirtualTankMode = true;
  Bait({-1.0f, 0}, guppy_state::kSmall, "virtual_guppy");  // the tank's own fish: not prey
  auto& o = SpawnFish<Oscar_CS>({0, 0}, "virtual_oscar");
  StepPhysics(1);
  o.MoneyDropTimer = 0.0f;
  StepFor(60.0);
  EXPECT_EQ(o.FishStatus, fish_status::kHungry);
  EXPECT_TRUE(o.hungrySign->ActiveSelf());
  EXPECT_EQ(CountNamed("virtual_guppy(Clone)"), 1);
  // An ordinary carnivore would have paid several diamonds in this minute, one every ten seconds.
  EXPECT_EQ(CountNamed("diamond(Clone)"), 0);
  // The bounds follow from the waits. With the longest, shells fall at 0 and 31 s, which makes
  // two; with the shortest, at 0, 18, 36 and 54 s, which makes four.
  EXPECT_GE(CountNamed("shell_3(Clone)"), 2) << "a shell at once, then every 18 to 31 s";
  EXPECT_LE(CountNamed("shell_3(Clone)"), 4);
}

TEST_F(FishOscarTest, JohnnyVEatsPizzaAndNothingElse) {
  // The guppy and the other food are 0.8 away and the pizza 1.5, so the pizza is reached first
  // only if the nearer two are passed over.
  Bait({-0.8f, 0});
  SceneObject& other = SpawnFood({0.8f, 0});
  SceneObject& pizza = SpawnFood({0, -1.5f});
  // The piece is an ordinary one under another name, so it is the name that makes it pizza. The
  // fish below gets its special taste from its name too.
  pizza.name = "VT_Food_pizza(Clone)";
  Ref<SceneObject> otherRef = &other, pizzaRef = &pizza;
  auto& o = SpawnFish<Oscar_CS>({0, 0}, "virtual_oscar");
  o.Object().name = "Johnny V(Clone)";
  StepPhysics(1);
  o.HungryMeter = 20.0f;
  ASSERT_GT(StepsUntil([&] { return !pizzaRef; }, 400), 0);
  EXPECT_TRUE(otherRef);
  EXPECT_EQ(CountNamed("guppy(Clone)"), 1);
  // The meter is set low again because the pizza has just fed it, and a fed fish would ignore the
  // food for the wrong reason.
  o.HungryMeter = 20.0f;
  StepFor(3.0);
  EXPECT_TRUE(otherRef) << "other food is never chased";
  EXPECT_FALSE(o.seekingFoodObject);
}

}  // namespace
}  // namespace aq::test
