// The gekko: the nearest free beetle, the pearl it leaves, and beetles taken from under it.
#include "fish/fish_life.h"
#include "fish/gekko.h"
#include "fish_test.h"
#include "platform/physics.h"
#include "tank/food_cs.h"
#include "tank/money_cs.h"

namespace aq::test {
namespace {

// HungryGekko returns a gekko ready to hunt at an exact spot, and Beetle a prey that does not
// sink, so distances in the tests are the ones written. The hunt advances in physics steps: a
// search picks a target, the chase ends in a meal or in the target's release, and a meal leaves a
// pearl or, for a virtual gekko, a shell. A Ref turns false once its object is destroyed, which is
// how the tests notice that a beetle was eaten.
class FishGekkoTest : public FishTest {
 protected:
  Gekko_CS& HungryGekko(Vec2 pos, const std::string& tmpl = "gekko") {
    auto& g = SpawnFish<Gekko_CS>(pos, tmpl);
    // The first step comes before the settings below, so whatever it changes in hunger or position
    // is overwritten.
    StepPhysics(1);
    g.HungryMeter = 20.0f;
    g.FishStatus = fish_status::kHungry;
    g.GetTransform().SetPosition(Vec3(pos));
    return g;
  }
  SceneObject& Beetle(Vec2 pos) {
    SceneObject* o = Spawn("beetle", pos);
    o->GetComponent<Body>()->SetGravityScale(0.0f);
    return *o;
  }
};

TEST_F(FishGekkoTest, ItEatsTheNearestBeetleAndDropsAPearlWorthFiveHundred) {
  Ref<SceneObject> near = &Beetle({-0.8f, 0});
  Ref<SceneObject> far = &Beetle({2.5f, 0});
  Gekko_CS& g = HungryGekko({0, 0});
  // Allows 300 steps, 6 s at 0.02 s each; a result above 0 means the beetle vanished in time.
  ASSERT_GT(StepsUntil([&] { return !near; }, 300), 0);
  EXPECT_TRUE(far);
  EXPECT_FLOAT_EQ(g.HungryMeter, Gekko_CS::kFedMeter);
  EXPECT_EQ(PlayedCount(g.fx_chomp), 1);
  SceneObject* pearl = Find("pearl(Clone)");
  ASSERT_NE(pearl, nullptr);
  EXPECT_EQ(pearl->GetComponent<Money_CS>()->MoneyValue, 500);
  EXPECT_EQ(CountNamed("pearl(Clone)"), 1) << "one pearl a beetle";
}

TEST_F(FishGekkoTest, ABeetleCollectedUnderItIsReleasedAtTheNextStepForTheNearestFreeOne) {
  Ref<SceneObject> first = &Beetle({-1.0f, 0});
  Ref<SceneObject> second = &Beetle({1.5f, 0.5f});
  StepPhysics(1);
  Gekko_CS& g = HungryGekko({0, 0});
  StepPhysics(2);
  ASSERT_EQ(g.seekingFoodObject.Get(), first.Get());
  // The clicked beetle still exists, so the gekko has to notice the flag rather than a missing
  // object.
  first->GetComponent<Money_CS>()->Clicked = true;
  // Release and new search take separate steps: this one only clears the target, the next picks
  // the second beetle, about 1.58 away.
  StepPhysics(1);
  EXPECT_FALSE(g.seekingFoodObject);
  EXPECT_FALSE(g.isSeekingFood);
  StepPhysics(1);
  EXPECT_EQ(g.seekingFoodObject.Get(), second.Get());
  EXPECT_EQ(CountNamed("pearl(Clone)"), 0);
}

TEST_F(FishGekkoTest, WhichBeetlesArePrey) {
  struct Case { const char* what; bool useFood; bool taken; bool prey; };
  const Case cases[] = {
      {"coin free", false, false, true},
      {"coin clicked", false, true, false},
      {"food falling", true, false, true},
      {"food on the ground", true, true, false},
  };
  for (const Case& c : cases) {
    SceneObject* o = c.useFood ? &SpawnFood({-1.0f, 0}) : &Beetle({-1.0f, 0});
    StepPhysics(1);
    // A virtual gekko's prey is food with the Beetle tag. Its flag has the opposite sense: a taken
    // piece has IsAvaiable false, a taken beetle has Clicked true.
    if (c.useFood) {
      o->SetTag("Beetle");
      o->GetComponent<Food_CS>()->IsAvaiable = !c.taken;
    } else {
      o->GetComponent<Money_CS>()->Clicked = c.taken;
    }
    Gekko_CS& g = HungryGekko({0, 0}, c.useFood ? "virtual_gekko" : "gekko");
    // Called directly, so the choice is checked before another step can move the gekko.
    g.GetClosestFood();
    EXPECT_EQ(g.seekingFoodObject.Get() == o, c.prey) << c.what;
    Destroy(o);
    Destroy(&g.Object());
    StepPhysics(1);
  }
}

TEST_F(FishGekkoTest, WithNoFreeBeetleItWandersUntilItStarvesAndAVirtualOneDropsItsShell) {
  SceneObject& taken = Beetle({-1.0f, 0});
  StepPhysics(1);
  taken.GetComponent<Money_CS>()->Clicked = true;
  Gekko_CS& g = HungryGekko({0, 0});
  // The meter starts at 20 and loses 1 a second: alive at 19.9 s, dead at 20.1 s.
  StepFor(19.9);
  EXPECT_EQ(g.FishStatus, fish_status::kHungry);
  EXPECT_FALSE(g.seekingFoodObject);
  StepFor(0.2);
  EXPECT_EQ(g.FishStatus, fish_status::kDead);
  EXPECT_EQ(g.GetComponent<Animator>()->CurrentState(), "gekko_die");
  g.Revive();
  EXPECT_EQ(g.GetComponent<Animator>()->CurrentState(), "gekko");
  EXPECT_FLOAT_EQ(g.HungryMeter, Gekko_CS::kRevivedMeter);
  Destroy(&g.Object());

  Tank().isVirtualTankMode = true;
  SceneObject& food = SpawnFood({0.6f, 1.0f});
  food.SetTag("Beetle");
  Ref<SceneObject> ref = &food;
  Gekko_CS& v = HungryGekko({1.0f, 1.0f}, "virtual_gekko");
  ASSERT_GT(StepsUntil([&] { return !ref; }, 300), 0);
  EXPECT_EQ(CountNamed("shell_4(Clone)"), 1);
  EXPECT_EQ(CountNamed("pearl(Clone)"), 0);
  // A minute is well past the 20 s that starved the ordinary gekko above.
  StepFor(60.0);
  EXPECT_NE(v.FishStatus, fish_status::kDead) << "a virtual gekko never starves";
}

}  // namespace
}  // namespace aq::test
