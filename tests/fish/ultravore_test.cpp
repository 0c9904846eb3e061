// The ultravore: it hunts carnivores, drops chests while the tank feeds, and its corpse keeps
// the tag "Fish".
#include "fish/fish_life.h"
#include "fish/oscar.h"
#include "fish/ultravore.h"
#include "fish_test.h"

namespace aq::test {
namespace {

// Puts ultravores and other fish into a test tank, steps the physics and checks what the ultravore
// hunts, eats, drops and leaves behind when it starves. The hunting tests build their scene from
// the two helpers, which take one physics step before they write state and position, so whatever
// that first step changes is overwritten. The later tests spawn the ultravore directly and steer
// it through HungryMeter, MoneyDropTimer and the tank's actionMode. Objects that may vanish are
// held in a Ref, which tests false once its object is gone.
class FishUltravoreTest : public FishTest {
 protected:
  Ultravore_CS& HungryUltravore(Vec2 pos) {
    auto& u = SpawnFish<Ultravore_CS>(pos, "ultravore");
    StepPhysics(1);
    u.HungryMeter = 20.0f;
    u.FishStatus = fish_status::kHungry;
    u.GetTransform().SetPosition(Vec3(pos));
    return u;
  }
  // A carnivore that stays put.
  Oscar_CS& Prey(Vec2 pos, const std::string& tmpl = "oscar") {
    auto& o = SpawnFish<Oscar_CS>(pos, tmpl);
    StepPhysics(1);
    o.SetEnabled(false);
    o.GetTransform().SetPosition(Vec3(pos));
    return o;
  }
};

TEST_F(FishUltravoreTest, ItHuntsTheNearestCarnivoreOfTheTankCorpsesIncluded) {
  struct Case { const char* tmpl; int status; bool prey; };
  const Case cases[] = {
      {"oscar", fish_status::kIdle, true},
      {"oscar", fish_status::kHungry, true},
      {"oscar", fish_status::kDead, true},
      {"virtual_oscar", fish_status::kIdle, false},
  };
  for (const Case& c : cases) {
    Oscar_CS& o = Prey({1.0f, 0}, c.tmpl);
    o.FishStatus = c.status;
    Ultravore_CS& u = HungryUltravore({0, 0});
    // Called directly, with no step in between, so the status set above still stands when the
    // choice is made.
    u.GetClosestFood();
    EXPECT_EQ(u.seekingFoodObject.Get() == &o.Object(), c.prey) << c.tmpl << " status " << c.status;
    // Both fish must be gone before the next case, or its ultravore could pick the carnivore left
    // over from this one.
    Destroy(&o.Object());
    Destroy(&u.Object());
    StepPhysics(1);
  }
}

TEST_F(FishUltravoreTest, TheNearestCarnivoreIsSwallowedWithinHalfAUnit) {
  // This one is about 2.55 away and the other about 1.04, so the nearer prey lies on the opposite
  // side.
  Ref<SceneObject> far = &Prey({2.5f, 0.5f}).Object();
  Ref<SceneObject> near = &Prey({-1.0f, -0.3f}).Object();
  Ultravore_CS& u = HungryUltravore({0, 0});
  ASSERT_GT(StepsUntil([&] { return !near; }, 300), 0);
  EXPECT_TRUE(far);
  EXPECT_FLOAT_EQ(u.HungryMeter, Ultravore_CS::kFedMeter);
  EXPECT_FALSE(u.isSeekingFood);
  EXPECT_EQ(PlayedCount("fx_chomp"), 1);
}

TEST_F(FishUltravoreTest, TwoHuntersOneCarnivoreTheFirstToReachItEatsAndTheOtherLooksAgain) {
  Ref<SceneObject> prey = &Prey({0, 0}).Object();
  Ultravore_CS& a = HungryUltravore({-0.8f, 0});
  Ultravore_CS& b = HungryUltravore({2.5f, 0});
  ASSERT_GT(StepsUntil([&] { return !prey; }, 300), 0);
  EXPECT_FLOAT_EQ(a.HungryMeter, Ultravore_CS::kFedMeter);
  // One more step lets b run its own update and drop the target that a has eaten.
  StepPhysics(1);
  EXPECT_FALSE(b.seekingFoodObject);
  EXPECT_FALSE(b.isSeekingFood);
}

TEST_F(FishUltravoreTest, ChestsOnlyWhileFeedingAndTheFirstFeedingStepDropsAtOnce) {
  auto& u = SpawnFish<Ultravore_CS>({0, 0}, "ultravore");
  StepPhysics(1);
  u.HungryMeter = 1000.0f;
  Tank().actionMode = "Fighting";
  StepFor(15.0);
  EXPECT_EQ(CountNamed("treasurechest(Clone)"), 0);
  // The timer runs on below zero while the tank fights, so the drop is overdue and comes on the
  // first feeding step; the next follows between 9.9 and 10.1 s later.
  EXPECT_LT(u.MoneyDropTimer, 0.0f);
  Tank().actionMode = "Feeding";
  StepPhysics(1);
  EXPECT_EQ(CountNamed("treasurechest(Clone)"), 1);
  StepFor(9.9);
  EXPECT_EQ(CountNamed("treasurechest(Clone)"), 1);
  StepFor(0.2);
  EXPECT_EQ(CountNamed("treasurechest(Clone)"), 2);
}

TEST_F(FishUltravoreTest, AVirtualUltravoreDropsItsBagOnlyWhileFeeding) {
  Tank().isVirtualTankMode = true;
  auto& u = SpawnFish<Ultravore_CS>({0, 0}, "virtual_ultravore");
  StepPhysics(1);
  u.MoneyDropTimer = 0.0f;
  Tank().actionMode = "Fighting";
  StepFor(2.0);
  EXPECT_EQ(Count("Money"), 0);
  Tank().actionMode = "Feeding";
  StepPhysics(1);
  EXPECT_EQ(CountNamed("shell_4(Clone)"), 1);
  EXPECT_EQ(CountNamed("treasurechest(Clone)"), 0);
  // The drop has wound the timer up again from below 0 to at least 24.9 s.
  EXPECT_GE(u.MoneyDropTimer, 24.9f);
  StepFor(60.0);
  EXPECT_NE(u.FishStatus, fish_status::kDead) << "a virtual ultravore never starves";
}

TEST_F(FishUltravoreTest, ItsCorpseKeepsTheTagFishAndTheReviverIsTold) {
  std::vector<std::string> offered;
  // The game's own link (the reviver pet's) comes back after: later tests rely on it.
  auto game = fish_links::SetReviverNotice([&](SceneObject& corpse) { offered.push_back(corpse.name); });
  auto& u = SpawnFish<Ultravore_CS>({0, 0}, "ultravore");
  Ref<SceneObject> obj = &u.Object();
  StepPhysics(1);
  u.HungryMeter = 0.01f;
  StepFor(0.1);
  fish_links::SetReviverNotice(std::move(game));
  EXPECT_EQ(u.FishStatus, fish_status::kDead);
  EXPECT_EQ(obj->Tag(), "Fish");
  // Comparing with a list of one also proves that the corpse was offered only once.
  EXPECT_EQ(offered, std::vector<std::string>{"ultravore(Clone)"});
  EXPECT_EQ(u.GetComponent<Animator>()->CurrentState(), "ultravore_die");
  u.Revive();
  EXPECT_EQ(u.FishStatus, fish_status::kHungry);
  EXPECT_FLOAT_EQ(u.HungryMeter, Ultravore_CS::kRevivedMeter);
  StepFor(5.0);
  EXPECT_TRUE(obj);
  StepFor(4.0);  // sinking from 0 would have ended well before now
  EXPECT_TRUE(obj) << "revived: it swims on";
}

}  // namespace
}  // namespace aq::test
