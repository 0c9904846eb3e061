// The grub grubber: beetles while fed, the hunt for the lowest small guppy, the leap and the meal.
#include "fish/fish_life.h"
#include "fish/grub_grubber.h"
#include "fish/guppy.h"
#include "fish_test.h"
#include "platform/physics.h"

namespace aq::test {
namespace {

// Grubber places the hunter on the floor, MakeHungry starts its hunt at once, and Bait supplies
// prey that stays put. While fed, a grubber produces beetles on a timer; once hungry it picks a
// guppy, walks under it and leaps, and a meal makes it fed again. All of this runs in physics
// steps, and the tests time it by setting HungryMeter, which falls by 1 a second.
class FishGrubGrubberTest : public FishTest {
 protected:
  GrubGrubber_CS& Grubber(Vec2 pos = {0, GrubGrubber_CS::kFloorY}, const std::string& tmpl = "grubgrubber") {
    auto& g = SpawnFish<GrubGrubber_CS>(pos, tmpl);
    StepPhysics(1);
    return g;
  }
  void MakeHungry(GrubGrubber_CS& g) {
    g.HungryMeter = 25.0f;
    g.FishStatus = fish_status::kHungry;
  }
  // A guppy that holds still, never hungry.
  Guppy_CS& Bait(Vec2 pos, int state = guppy_state::kSmall, const std::string& tmpl = "guppy") {
    Guppy_CS& g = SpawnFish(pos, tmpl);
    StepPhysics(1);
    // Disabled only after its first step, so its start has run; state and position are then set
    // with nothing left to change them.
    g.SetEnabled(false);
    g.FishState = state;
    g.GetTransform().SetPosition(Vec3(pos));
    return g;
  }
};

TEST_F(FishGrubGrubberTest, ItHuntsTheLowestSmallGuppyOfTheTankAndSearchesAgainWhenItRisesAboveTheMiddle) {
  Ref<SceneObject> high = &Bait({-1.5f, 0.5f}).Object();
  Ref<SceneObject> low = &Bait({2.0f, -1.0f}).Object();
  // This guppy and the next both lie lower than the prey at -1.0, but one is medium and the other
  // virtual, so neither may be chosen.
  Bait({0.5f, -1.5f}, guppy_state::kMedium);
  Bait({-0.5f, -1.6f}, guppy_state::kSmall, "virtual_guppy");
  auto& g = Grubber();
  MakeHungry(g);
  StepPhysics(1);
  EXPECT_EQ(g.seekingObject.Get(), low.Get());
  EXPECT_TRUE(g.isSeekingObject);
  // At 0.8 the old prey is above the other guppy at 0.5. Dropping it and choosing again both
  // happen within the one step below.
  low->transform.SetPosition({2.0f, 0.8f, 0.0f});
  StepPhysics(1);
  EXPECT_EQ(g.seekingObject.Get(), high.Get()) << "the other is lower now";
}

TEST_F(FishGrubGrubberTest, UnderItsPreyItLeapsEveryFourSecondsUntilItEatsAndIsFedForThirtySeconds) {
  Guppy_CS& prey = Bait({0.1f, -1.2f});
  Ref<SceneObject> ref = &prey.Object();
  auto& g = Grubber({0, GrubGrubber_CS::kFloorY});
  MakeHungry(g);
  StepPhysics(2);
  EXPECT_TRUE(g.isCrunch);
  EXPECT_GT(g.rb->Velocity().y, 0.0f) << "the first leap at once";
  EXPECT_EQ(g.GetComponent<Animator>()->CurrentState(), "grubgrubber_crunch");
  // 200 steps are 4 s, no longer than the pause between leaps, so the first leap has to make the
  // catch.
  ASSERT_GT(StepsUntil([&] { return !ref; }, 200), 0) << "caught on the way up";
  EXPECT_FLOAT_EQ(g.HungryMeter, GrubGrubber_CS::kFedMeter);
  EXPECT_FALSE(g.isCrunch);
  EXPECT_EQ(PlayedCount(g.fx_chomp), 1);
  StepFor(2.0);
  EXPECT_NEAR(g.GetTransform().Position().y, GrubGrubber_CS::kFloorY, 0.01f) << "back on the floor";
  // 2.0 + 27.9 = 29.9 s after the meal it is still idle; 0.3 s later, at 30.2 s, it is hungry.
  StepFor(27.9);
  EXPECT_EQ(g.FishStatus, fish_status::kIdle);
  StepFor(0.3);
  EXPECT_EQ(g.FishStatus, fish_status::kHungry) << "30 s fed by one meal";
}

TEST_F(FishGrubGrubberTest, ALeapThatMissesRepeatsEveryFourSecondsEvenAfterThePreyIsGone) {
  Guppy_CS& prey = Bait({0.1f, 0.2f});  // well out of reach
  auto& g = Grubber({0, GrubGrubber_CS::kFloorY});
  MakeHungry(g);
  g.HungryMeter = 29.0f;  // hungry, far from starving
  Tank().actionMode = "Fighting";
  StepPhysics(2);
  ASSERT_TRUE(g.isCrunch);
  // The leaping must go on without a target, so it is the repeat timer and not the prey that
  // drives it.
  Destroy(&prey.Object());  // another hunter took it
  int leaps = 0;
  // Starts from the current state, so a first leap still under way is not counted again.
  bool rising = g.rb->Velocity().y > 2.0f;
  for (int i = 0; i < static_cast<int>(8.5 / 0.02); ++i) {
    StepPhysics(1);
    const bool up = g.rb->Velocity().y > 2.0f;
    // Counts only the change from not rising to rising, so the many steps of one leap add up to 1.
    // In 8.5 s that gives the leaps at 4 s and 8 s, with 12 s out of reach.
    leaps += up && !rising;
    rising = up;
  }
  EXPECT_EQ(leaps, 2) << "at 4 s and 8 s";
  EXPECT_FALSE(g.seekingObject);
}

TEST_F(FishGrubGrubberTest, BeetlesComeOnlyWhileFedFirstAfterTwentySecondsThenEveryTenInAnyMode) {
  struct Case { const char* tmpl; const char* mode; const char* beetle; };
  const Case cases[] = {
      {"grubgrubber", "Feeding", "beetle(Clone)"},
      {"grubgrubber", "Fighting", "beetle(Clone)"},
      {"virtual_grubgrubber", "Fighting", "shell_2(Clone)"},
  };
  for (const Case& c : cases) {
    Tank().actionMode = c.mode;
    auto& g = Grubber({0, GrubGrubber_CS::kFloorY}, c.tmpl);
    // Enough to stay fed through the 30.1 s of the two drops, at 20 s and 30 s.
    g.HungryMeter = 200.0f;
    StepFor(19.9);
    EXPECT_EQ(CountNamed(c.beetle), 0) << c.tmpl << " " << c.mode;
    StepFor(0.2);
    EXPECT_EQ(CountNamed(c.beetle), 1) << c.tmpl << " " << c.mode;
    StepFor(10.0);
    EXPECT_EQ(CountNamed(c.beetle), 2) << c.tmpl << " " << c.mode;
    g.FishStatus = fish_status::kHungry;
    g.HungryMeter = 25.0f;
    // Longer than the 10 s interval, so a third beetle would have shown by now if hunger did not
    // stop the timer's drops.
    StepFor(12.0);
    EXPECT_EQ(CountNamed(c.beetle), 2) << "none while hungry";
    Destroy(&g.Object());
    // Clears both tags so the next row counts from zero.
    for (SceneObject* o : FindAllWithTag("Beetle")) Destroy(o);
    for (SceneObject* o : FindAllWithTag("Money")) Destroy(o);
    StepPhysics(1);
  }
}

TEST_F(FishGrubGrubberTest, ARevivedGrubberIsHungryAtOnceButUntintedUntilItsMeterFallsBelowTwentyTwo) {
  auto& g = Grubber();
  // Less than one step's loss of 0.02, so it starves at once.
  g.HungryMeter = 0.01f;
  StepPhysics(2);
  ASSERT_EQ(g.FishStatus, fish_status::kDead);
  EXPECT_EQ(g.Object().Tag(), "Fish") << "its tag stays";
  EXPECT_EQ(g.GetComponent<Animator>()->CurrentState(), "grubgrubber_die");
  g.Revive();
  StepPhysics(1);
  EXPECT_EQ(g.FishStatus, fish_status::kHungry);
  EXPECT_EQ(Tint(g), Color::White());
  // The tint needs a meter below 22. At 1 a second it gets there within 8.1 s of the revival,
  // while the hungry status was already set after one step.
  StepFor(8.1);
  EXPECT_EQ(Tint(g), kStarvingTint);
}

}  // namespace
}  // namespace aq::test
