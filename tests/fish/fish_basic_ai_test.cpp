// The generic fish: coins from the tank's registry by its animated size, growth, and a corpse
// that fades while it sinks.
#include "fish/fish_basic_ai.h"
#include "fish/fish_life.h"
#include "fish_test.h"
#include "tank/game_prefabs_container.h"

namespace aq::test {
namespace {

// Runs single FishBasicAI_CS fish in a bare tank and compares coins, growth and death with the
// time stepped. SetUp registers the silver and gold templates before a fish exists, since the
// coins come from there. The tests set the Animator's State, the hunger meter or the growth meter
// by hand and then step the physics; State is both what the fish reads to choose its coin and
// where its growth shows up.
class FishBasicAITest : public FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    auto* c = CreateObject("GamePrefabsContainer").AddComponent<GamePrefabsContainer>();
    c->money_silver = Templates::Find("silver");
    c->money_gold = Templates::Find("gold");
  }
  FishBasicAI_CS& Fish(Vec2 pos = {}) {
    auto& f = SpawnFish<FishBasicAI_CS>(pos, "fishbasic");
    StepPhysics(1);
    return f;
  }
  static Animator& Anim(FishBasicAI_CS& f) { return *f.GetComponent<Animator>(); }
};

TEST_F(FishBasicAITest, ItsAnimatedSizePicksTheCoinKindEveryTenSecondsInAnyMode) {
  struct Case { int state; const char* mode; const char* coin; };
  const Case cases[] = {
      {1, "Feeding", nullptr},
      {2, "Feeding", "silver(Clone)"},
      {3, "Feeding", "gold(Clone)"},
      {2, "Fighting", "silver(Clone)"},  // it never looks at the tank mode
  };
  for (const Case& c : cases) {
    FishBasicAI_CS& f = Fish();
    Tank().actionMode = c.mode;
    Anim(f).SetInteger("State", c.state);
    // Enough in reserve that hunger plays no part during the ten seconds.
    f.HungryMeter = 1000.0f;
    StepFor(9.9);
    EXPECT_EQ(Count("Money"), 0) << c.state << " " << c.mode;
    StepFor(0.2);
    EXPECT_EQ(f.FishState, c.state);
    if (c.coin) EXPECT_EQ(CountNamed(c.coin), 1) << c.state << " " << c.mode;
    else EXPECT_EQ(Count("Money"), 0);
    for (SceneObject* m : FindAllWithTag("Money")) Destroy(m);
    Destroy(&f.Object());
    Tank().actionMode = "Feeding";
    StepPhysics(1);
  }
}

TEST_F(FishBasicAITest, ItEatsTheNearestPieceAndGrowsAtThirtyAndSeventyPoints) {
  FishBasicAI_CS& f = Fish();
  // A piece of food_0 adds 10 points: 25 becomes 35 and passes 30; further down 65 becomes 75 and
  // passes 70.
  f.GrowthMeter = 25;
  f.HungryMeter = 10.0f;
  Ref<SceneObject> piece = &SpawnFood({1.5f, 0.5f}, "food_0");
  ASSERT_GT(StepsUntil([&] { return !piece; }, 400), 0);
  EXPECT_EQ(f.GrowthMeter, 35);
  EXPECT_FLOAT_EQ(f.HungryMeter, 30.0f);
  EXPECT_EQ(Anim(f).GetInteger("State"), 2);
  f.HungryMeter = 10.0f;
  f.GrowthMeter = 65;
  piece = &SpawnFood({-1.5f, -0.5f}, "food_0");
  ASSERT_GT(StepsUntil([&] { return !piece; }, 400), 0);
  EXPECT_EQ(Anim(f).GetInteger("State"), 3);
  EXPECT_EQ(PlayedCount("fx_grow"), 2);
}

TEST_F(FishBasicAITest, ItHungersInAnyModeAndItsCorpseFadesAsItSinksWithoutANewTag) {
  FishBasicAI_CS& f = Fish({0, 0.5f});
  // The Ref turns false once the object is gone, so it can still be asked when f may no longer be
  // used.
  Ref<SceneObject> obj = &f.Object();
  Tank().actionMode = "Fighting";
  f.HungryMeter = 0.01f;
  StepPhysics(2);
  EXPECT_EQ(f.FishStatus, fish_status::kDead);
  EXPECT_EQ(obj->Tag(), "Fish");
  EXPECT_EQ(PlayedCount("fx_die"), 1);
  StepFor(1.0);
  // Halfway through the 2 s fade, so the alpha is near 1 - 1/2 = 0.5.
  EXPECT_NEAR(Alpha(f), 0.5f, 0.05f);
  StepFor(1.05);
  EXPECT_FALSE(obj) << "removed 2 s after its death";
}

}  // namespace
}  // namespace aq::test
