// The star catcher: the floor, the lowest star, the catch and what it tosses up.
#include "fish/fish_life.h"
#include "fish/star_catcher.h"
#include "fish_test.h"
#include "platform/physics.h"
#include "tank/money_cs.h"

namespace aq::test {
namespace {

class FishStarCatcherTest : public FishTest {
 protected:
  // Tests that are not about the fall pass kFloorY, so the catcher starts on the floor and no time
  // is spent dropping in.
  StarCatcher_CS& Catcher(Vec2 pos, const std::string& tmpl = "starcatcher") {
    auto& c = SpawnFish<StarCatcher_CS>(pos, tmpl);
    StepPhysics(1);
    return c;
  }
  void MakeHungry(StarCatcher_CS& c) {
    c.HungryMeter = 20.0f;
    c.FishStatus = fish_status::kHungry;
  }
  // A star hanging still where it is put.
  SceneObject& Star(Vec2 pos, const std::string& tmpl = "money_star") {
    SceneObject* o = Spawn(tmpl, pos);
    // Without gravity the star keeps its height, so which of two stars is the lower does not
    // change while the test runs.
    o->GetComponent<Body>()->SetGravityScale(0.0f);
    return *o;
  }
};

TEST_F(FishStarCatcherTest, DroppedInItFallsToTheFloorAtTenUnitsASecondAndIsIdleThere) {
  auto& c = SpawnFish<StarCatcher_CS>({0, 2.0f}, "starcatcher");
  StepPhysics(1);
  // Ten units a second over one step of 0.02 s is a fall of 0.2.
  EXPECT_NEAR(c.GetTransform().Position().y, 2.0f - 0.2f, 0.01f);
  // The added 0.4 s would allow four more units of fall, so the catcher must stop at the floor and
  // not merely pass it.
  StepFor(0.4);
  EXPECT_NEAR(c.GetTransform().Position().y, StarCatcher_CS::kFloorY, 0.01f);
  EXPECT_EQ(c.FishStatus, fish_status::kIdle);
  EXPECT_EQ(PlayedCount("fx_splash"), 1);
}

TEST_F(FishStarCatcherTest, OfTwoStarsTheLowerIsChasedEvenWhenTheOtherIsNearerSideways) {
  auto& c = Catcher({0, StarCatcher_CS::kFloorY});
  // This star is 0.3 to the side and the other 2.0, but the other hangs 0.7 lower, and height
  // decides.
  Ref<SceneObject> high = &Star({0.3f, 0.5f});
  Ref<SceneObject> low = &Star({-2.0f, -0.2f});
  Star({-1.0f, 1.0f}).name = "silver(Clone)";  // not a star
  StepPhysics(1);
  // Hunger comes after the step, so the choice is made by the direct call below and not by the
  // catcher's own step.
  MakeHungry(c);
  c.GetClosestObject();
  EXPECT_EQ(c.seekingObject.Get(), low.Get());
  // A star already tapped flies to the counter and is let go.
  low->GetComponent<Money_CS>()->Clicked = true;
  // Letting go of the tapped star and choosing the next may take a step each. The first check
  // therefore asks only that the old target is gone, the second that the other star is taken.
  StepPhysics(1);
  EXPECT_NE(c.seekingObject.Get(), low.Get());
  StepPhysics(1);
  EXPECT_EQ(c.seekingObject.Get(), high.Get());
}

TEST_F(FishStarCatcherTest, AStarCaughtMidFallFeedsItAndADiamondIsTossedUp) {
  auto& c = Catcher({1.0f, StarCatcher_CS::kFloorY});
  MakeHungry(c);
  SceneObject* star = Spawn("money_star", {-1.0f, 0.5f});  // falling under its own weight
  Ref<SceneObject> ref = star;
  // The catcher has to cross two units of floor while the star falls, so the step limit is
  // generous and only the catch itself is required.
  ASSERT_GT(StepsUntil([&] { return !ref; }, 1500), 0);
  EXPECT_GE(c.HungryMeter, 30.0f);
  EXPECT_LE(c.HungryMeter, 34.0f);
  EXPECT_EQ(c.FishStatus, fish_status::kHungry) << "idle again on the next step";
  EXPECT_FALSE(c.isSeekingObject);
  EXPECT_EQ(PlayedCount("fx_toss"), 1);
  StepPhysics(1);
  EXPECT_EQ(c.FishStatus, fish_status::kIdle);
  SceneObject* diamond = Find("diamond(Clone)");
  ASSERT_NE(diamond, nullptr);
  EXPECT_GT(diamond->GetComponent<Body>()->Velocity().y, 0.0f) << "tossed up";
}

TEST_F(FishStarCatcherTest, WhatACatchTossesAndWhenStarsAreIgnored) {
  struct Case { const char* tmpl; const char* star; const char* starTag; bool hungry; bool byContact; const char* toss; };
  // The last two rows differ only in how the star is caught: through the trigger the virtual
  // catcher tosses a shell, through its own step a diamond. A null toss means the star must
  // survive.
  const Case cases[] = {
      {"starcatcher", "money_star(Clone)", "Money", true, true, "diamond(Clone)"},
      {"starcatcher", "money_star(Clone)", "Money", false, true, nullptr},  // a fed one lets stars pass
      {"virtual_starcatcher", "VT_Food_star(Clone)", "Food_Star", true, true, "shell_3(Clone)"},
      {"virtual_starcatcher", "VT_Food_star(Clone)", "Food_Star", true, false, "diamond(Clone)"},
  };
  for (const Case& c : cases) {
    auto& f = Catcher({0, StarCatcher_CS::kFloorY}, c.tmpl);
    if (c.hungry) MakeHungry(f);
    else f.HungryMeter = 40.0f;
    SceneObject& star = Star({0.0f, StarCatcher_CS::kFloorY + 0.1f});
    // The same star template serves each row; name and tag are swapped to make it the virtual
    // tank's food.
    star.name = c.star;
    star.SetTag(c.starTag);
    Ref<SceneObject> ref = &star;
    if (c.byContact) f.OnTriggerEnter(*star.GetComponent<Collider>());
    else StepPhysics(1);
    EXPECT_EQ(!ref, c.toss != nullptr) << c.tmpl << " " << c.hungry;
    if (c.toss) EXPECT_NE(Find(c.toss), nullptr) << c.tmpl << " tosses " << c.toss;
    else EXPECT_FLOAT_EQ(f.HungryMeter, 40.0f);
    // The fed row goes by contact and runs no step after its meter is set, so exactly 40 must
    // remain.
    Destroy(&f.Object());
    // Only the star that was let pass is still there, and it would otherwise be caught in the next
    // row.
    if (ref) Destroy(ref.Get());
    for (SceneObject* o : FindAllWithTag("Money")) Destroy(o);
    StepPhysics(1);
  }
}

TEST_F(FishStarCatcherTest, ItStarvesOnlyInFeedingModeAndARevivalFeedsItWithoutAnAnimation) {
  auto& c = Catcher({0, StarCatcher_CS::kFloorY});
  Tank().actionMode = "Fighting";
  // A minute in Fighting mode must not kill it, so the death further down comes from the switch to
  // Feeding.
  StepFor(60.0);
  EXPECT_NE(c.FishStatus, fish_status::kDead);
  Tank().actionMode = "Feeding";
  // Almost nothing is left on the meter, so it runs out within the two steps instead of after a
  // long wait.
  c.HungryMeter = 0.01f;
  StepPhysics(2);
  ASSERT_EQ(c.FishStatus, fish_status::kDead);
  EXPECT_EQ(c.Object().Tag(), "DeathFish");
  EXPECT_EQ(c.GetComponent<Animator>()->CurrentState(), "starcatcher_die");
  StepFor(1.0);
  EXPECT_LT(Alpha(c), 1.0f) << "fades as it sinks";
  c.Revive();
  EXPECT_EQ(c.Object().Tag(), "Fish");
  EXPECT_FLOAT_EQ(c.HungryMeter, StarCatcher_CS::kRevivedMeter);
  EXPECT_FLOAT_EQ(Alpha(c), 1.0f);
  // Running on after the revival shows that no removal from the death is still pending.
  StepFor(2.0);
  EXPECT_TRUE(c.Object().ActiveSelf()) << "a revived catcher stays";
}

}  // namespace
}  // namespace aq::test
