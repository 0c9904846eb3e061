// The adventure guppy: hunger, food search, eating rules, growth, coins, death and revival.
#include <algorithm>

#include "fish/fish_life.h"
#include "fish/guppy.h"
#include "fish_test.h"
#include "platform/audio.h"
#include "tank/food_cs.h"

namespace aq::test {
namespace {

// The helpers remove chance from a guppy's behaviour: FedGuppy keeps hunger out of the way,
// FaceLeft cancels a turn, and StepsUntilBite runs until a chomp is heard. The tests set meters,
// sizes and timers directly and then step the physics, where hunger, chase, bite, growth and coin
// drops follow from one another. Values are set after a first step because the guppy's own start
// fills them in. References such as g stay usable only while the fish exists, so tests in which it
// may vanish also hold a Ref.
class FishGuppyTest : public FishTest {
 protected:
  // A guppy that will not get hungry on its own for a long while.
  Guppy_CS& FedGuppy(Vec2 pos = {}) {
    Guppy_CS& g = SpawnFish(pos);
    StepPhysics(1);
    // At 1 a second this lasts far longer than the longest FedGuppy test, which runs 80 s.
    g.HungryMeter = 1000.0f;
    return g;
  }
  // Faces left with no turn pending, so a piece just ahead is bitten without turning first.
  static void FaceLeft(Guppy_CS& g) {
    g.StopAllRoutines();
    // The transform, the swim flag and the animator each hold a part of the facing and have to
    // agree; changing one alone would leave a turn half done.
    g.GetTransform().SetTurned(false);
    g.swim.isFacingRight = false;
    g.GetComponent<Animator>()->SetBool("isTurning", false);
  }
  // Steps until the guppy has taken a bite of something (its target changes or vanishes).
  int StepsUntilBite(Guppy_CS& g, int maxSteps = 200) {
    // Listens for the sound and not for a vanished piece, because a bite can leave the piece in
    // place, as the food_3 change to a star does. Counting from the present number ignores earlier
    // bites.
    const int chomps = PlayedCount("fx_chomp");
    return StepsUntil([&] { return PlayedCount("fx_chomp") > chomps; }, maxSteps);
  }
};

// A stand-in for the pet a starving guppy becomes; the pet itself comes with the pets.
const Template kFakePet{"fake_pet", [](SceneObject& o) { o.SetTag("Pet"); }};

TEST_F(FishGuppyTest, StarvesOnTheTimelineTintedForItsLastTwelveSeconds) {
  Guppy_CS& g = SpawnFish({0, 0});
  Ref<SceneObject> obj = &g.Object();
  struct Mark { double at; int status; bool tinted; };
  const Mark marks[] = {
      {0.02, fish_status::kHungry, false},  // the meter starts at the hunger point
      {7.9, fish_status::kHungry, false},
      {8.1, fish_status::kHungry, true},    // 8 below the hunger point
      {19.9, fish_status::kHungry, true},
      {20.1, fish_status::kDead, true},
  };
  double now = 0;
  for (const Mark& m : marks) {
    // The marks are absolute times, so only the difference is stepped: 0.02, 7.88, 0.2, 11.8 and
    // 0.2 s.
    StepFor(m.at - now);
    now = m.at;
    // Stops the test if the fish is gone, since g is a plain reference and would dangle.
    ASSERT_TRUE(obj) << m.at;
    EXPECT_EQ(g.FishStatus, m.status) << "at " << m.at << " s";
    EXPECT_EQ(Tint(g) == kStarvingTint, m.tinted) << "at " << m.at << " s";
  }
  EXPECT_EQ(obj->Tag(), "DeathFish");
  EXPECT_EQ(PlayedCount("fx_die"), 1);
  EXPECT_EQ(g.GetComponent<Animator>()->CurrentState(), "smalldie_1");
}

TEST_F(FishGuppyTest, WhileTheTankFightsTheMeterAndTintStandStillAndNoCoinDrops) {
  Guppy_CS& g = SpawnFish({0, 0});
  StepPhysics(1);
  Tank().actionMode = "Fighting";
  g.FishState = guppy_state::kMedium;
  g.MoneyDropTimer = 3.0f;
  const float meter = g.HungryMeter;
  // Longer than the 20 s in which a feeding tank would starve this guppy.
  StepFor(30.0);
  EXPECT_FLOAT_EQ(g.HungryMeter, meter);
  EXPECT_EQ(g.FishStatus, fish_status::kHungry);
  EXPECT_NE(Tint(g), kStarvingTint);
  EXPECT_EQ(Count("Money"), 0);
  EXPECT_LT(g.MoneyDropTimer, 0.0f) << "the coin timer runs on";
  Tank().actionMode = "Feeding";
  StepFor(1.0);
  // The 30 s of held-back drops leave no backlog: an overdue timer pays a single coin.
  EXPECT_EQ(CountNamed("silver(Clone)"), 1) << "the first check after feeding resumes drops at once";
}

TEST_F(FishGuppyTest, AHungryGuppyChasesEatsIsFedForEightSecondsAndGrowsAQuarterSecondLater) {
  Guppy_CS& g = SpawnFish({0, 0});
  StepPhysics(1);
  // The thresholds are drawn during the first step, so an earlier value would be lost.
  g.GrowthPoint1 = 10;  // one piece of the first food is enough
  Ref<SceneObject> piece = &SpawnFood({1.2f, 0.3f});
  ASSERT_GT(StepsUntilBite(g), 0);
  EXPECT_FALSE(piece) << "eaten";
  EXPECT_EQ(g.GrowthMeter, 10);
  EXPECT_FLOAT_EQ(g.HungryMeter, Guppy_CS::kFedMeter);
  EXPECT_NEAR(g.swim.turnChance, -10.0f, 0.05f) << "then it wanders on in the same step";
  EXPECT_FALSE(g.isSeekingFood);
  EXPECT_GE(g.swim.speed, 0.2f);
  EXPECT_LE(g.swim.speed, 0.5f);
  // Times since the bite add up: 0.22 s is before the 0.25 s growth check, 0.28 s after it, and
  // 0.34 s gives the animator time to follow. Later, 7.84 s is still idle and 8.04 s is hungry.
  StepFor(0.22);
  EXPECT_EQ(g.FishState, guppy_state::kSmall) << "growth waits 0.25 s";
  EXPECT_EQ(g.FishStatus, fish_status::kIdle);
  StepFor(0.06);
  EXPECT_EQ(g.FishState, guppy_state::kMedium);
  EXPECT_EQ(PlayedCount("fx_grow"), 1);
  StepFor(0.06);
  const std::string shown = g.GetComponent<Animator>()->CurrentState();
  // The fish may be in the middle of a turn, so either animation of the second size is accepted.
  EXPECT_TRUE(shown == "smallswim_2" || shown == "smallturn_2") << shown << ": the animation shows the size";
  StepFor(7.5);
  EXPECT_EQ(g.FishStatus, fish_status::kIdle);
  StepFor(0.2);
  EXPECT_EQ(g.FishStatus, fish_status::kHungry) << "hungry again 8 s after the meal";
}

TEST_F(FishGuppyTest, ItOpensItsMouthWithinHalfAUnitAndBitesOnlyWithinAQuarter) {
  Guppy_CS& g = SpawnFish({0, 0});
  StepPhysics(1);
  FaceLeft(g);
  const Vec2 at = g.GetTransform().Position().xy();
  // Starts beyond both ranges, so the approach passes first the mouth-opening distance and then
  // the bite distance.
  Ref<SceneObject> piece = &SpawnFood(at + Vec2(-0.9f, 0));
  // Copied now because the piece no longer exists when the bite distance is measured. The check
  // relies on the piece staying where it was put.
  const Vec2 food = piece->transform.Position().xy();
  auto* anim = g.GetComponent<Animator>();
  bool opened = false;
  for (int i = 0; i < 100 && piece; ++i) {
    StepPhysics(1);
    const float d = Vec2::Distance(g.GetTransform().Position().xy(), food);
    if (!piece) {
      EXPECT_LT(d, Guppy_CS::kBiteRange);
      break;
    }
    // Compared on every step until the bite, so a mouth that opens too early fails as well as one
    // that opens too late.
    EXPECT_EQ(anim->GetBool("isEating"), d < Guppy_CS::kEatRange) << "at distance " << d;
    if (d < Guppy_CS::kEatRange) {
      opened = true;
      EXPECT_EQ(anim->CurrentState(), "smalleat_1");
    }
    ASSERT_GE(d, Guppy_CS::kBiteRange) << "still uneaten this close";
  }
  EXPECT_TRUE(opened);
  EXPECT_FALSE(piece);
  EXPECT_FALSE(anim->GetBool("isEating")) << "the mouth closes after the bite";
}

TEST_F(FishGuppyTest, AHungryGuppyStillChasesFoodWhileTheTankFights) {
  Tank().actionMode = "Fighting";
  Guppy_CS& g = SpawnFish({0, 0});
  Ref<SceneObject> piece = &SpawnFood({1.0f, -0.5f});
  ASSERT_GT(StepsUntil([&] { return !piece; }, 300), 0);
  EXPECT_FLOAT_EQ(g.HungryMeter, Guppy_CS::kFedMeter);
}

TEST_F(FishGuppyTest, OfTwoPiecesAtTheSameDistanceTheFirstCreatedIsChased) {
  // Both orders are tried, so a preference for one side cannot pass as a preference for the older
  // piece.
  for (bool leftFirst : {true, false}) {
    Guppy_CS& g = SpawnFish({0, 0});
    StepPhysics(1);
    Ref<SceneObject> first = &SpawnFood({leftFirst ? -1.0f : 1.0f, 0});
    Ref<SceneObject> second = &SpawnFood({leftFirst ? 1.0f : -1.0f, 0});
    // The earlier step may have moved the guppy. Back at the centre both pieces are exactly 1.0
    // away, and calling the search directly keeps it so.
    g.GetTransform().SetPosition({0, 0, 0});
    g.GetClosestFood();
    EXPECT_EQ(g.seekingFoodObject.Get(), first.Get()) << "left first: " << leftFirst;
    Destroy(&g.Object());
    Destroy(first.Get());
    Destroy(second.Get());
    StepPhysics(1);
  }
}

TEST_F(FishGuppyTest, AStrictlyCloserPieceWinsWhateverItsOrder) {
  Guppy_CS& g = SpawnFish({0, 0});
  StepPhysics(1);
  g.GetTransform().SetPosition({0, 0, 0});
  SpawnFood({2.0f, 0});
  // Distance 0.9, against 2.0 and about 1.58 for the others. It is created second, so neither
  // taking the first nor taking the last piece would find it.
  Ref<SceneObject> near = &SpawnFood({0, -0.9f});
  SpawnFood({-1.5f, 0.5f});
  g.GetClosestFood();
  EXPECT_EQ(g.seekingFoodObject.Get(), near.Get());
}

TEST_F(FishGuppyTest, ACoinOfItsSizeDropsEveryFewSecondsAtItsPosition) {
  struct Case { int state; const char* coin; };
  const Case cases[] = {{2, "silver(Clone)"}, {3, "gold(Clone)"}, {4, "diamond(Clone)"}, {5, "money_star(Clone)"}};
  for (const Case& c : cases) {
    Guppy_CS& g = FedGuppy({0.5f, 0.2f});
    g.FishState = c.state;
    g.MoneyDropTimer = 0.0f;
    // 51 steps are 1.02 s: an expired timer is not paid at once but at the next check, which comes
    // within about a second.
    ASSERT_GT(StepsUntil([&] { return CountNamed(c.coin) == 1; }, 51), 0) << "state " << c.state;
    SceneObject* coin = FindWithTag("Money");
    EXPECT_LT(Vec2::Distance(coin->transform.Position().xy(), g.GetTransform().Position().xy()), 0.05f);
    // A new timer is drawn with the drop, 6 or 7 s, less the little that may have run since.
    EXPECT_GE(g.MoneyDropTimer, 5.9f);
    EXPECT_LE(g.MoneyDropTimer, 7.0f);
    StepFor(5.9);
    EXPECT_EQ(CountNamed(c.coin), 1);
    // 5.9 + 2.2 = 8.1 s after the first coin, past the longest gap expected here.
    StepFor(2.2);
    EXPECT_EQ(CountNamed(c.coin), 2) << "a coin every 6 to 8 s";
    for (SceneObject* o : FindAllWithTag("Money")) Destroy(o);
    Destroy(&g.Object());
    StepPhysics(1);
  }
}

TEST_F(FishGuppyTest, CoinsComeSixOrSevenSecondsApartNeverEight) {
  Guppy_CS& g = FedGuppy({0.5f, 0.2f});
  g.FishState = 2;
  double last = -1.0, shortest = 99.0, longest = 0.0;
  for (double t = 0.0; t < 80.0; t += Engine::kFixedStep) {
    StepPhysics(1);
    if (Count("Money") == 0) continue;
    // Removed as soon as they are seen, so a coin found in a later step is a new drop.
    for (SceneObject* o : FindAllWithTag("Money")) Destroy(o);
    // The first coin only sets the starting point, since the timer before it was not begun by a
    // drop.
    if (last >= 0.0) {
      shortest = std::min(shortest, t - last);
      longest = std::max(longest, t - last);
    }
    last = t;
  }
  EXPECT_GT(shortest, 5.9);
  // Needs at least one 6 s draw; 80 s hold eleven or so gaps even if they all last 7 s.
  EXPECT_LT(shortest, 6.1) << "a 6 s timer pays after 6 s";
  EXPECT_LT(longest, 7.1) << "a 7 s timer pays after 7 s";
}

TEST_F(FishGuppyTest, ASmallGuppyDropsNoCoinAndItsTimerWaits) {
  Guppy_CS& g = FedGuppy();
  const float timer = g.MoneyDropTimer;
  StepFor(20.0);
  EXPECT_EQ(Count("Money"), 0);
  // Unlike in a fighting tank, where the timer runs below zero, a small guppy's timer does not
  // move at all.
  EXPECT_FLOAT_EQ(g.MoneyDropTimer, timer);
}

TEST_F(FishGuppyTest, SpecialPiecesFollowTheirRules) {
  enum class Outcome { DiesNextStep, BecomesStarThenEats, Meal, BecomesThePet };
  struct Case { int state; const char* piece; float meter; const char* mode; Outcome outcome; };
  // Size, piece and meter decide together. Starvation takes 20 s from the hunger point and the
  // tint comes 8 below it, so a meter under 12 is tinted: 5 counts as starving, 15 does not. That
  // alone separates the two food_4 rows.
  const Case cases[] = {
      {1, "food_3", 15.0f, "Feeding", Outcome::DiesNextStep},
      {2, "food_3", 15.0f, "Feeding", Outcome::DiesNextStep},
      {1, "food_3", 15.0f, "Fighting", Outcome::DiesNextStep},  // death does not wait for the mode
      {3, "food_3", 15.0f, "Feeding", Outcome::BecomesStarThenEats},
      {4, "food_3", 15.0f, "Feeding", Outcome::Meal},
      {1, "food_4", 5.0f, "Feeding", Outcome::BecomesThePet},   // starving: the tint shows
      {1, "food_4", 15.0f, "Feeding", Outcome::Meal},           // hungry but not yet tinted
      {2, "food_0", 5.0f, "Feeding", Outcome::Meal},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.piece) + " state " + std::to_string(c.state) + " meter " +
                             std::to_string(c.meter) + " " + c.mode;
    Guppy_CS& g = SpawnFish({0, 0});
    StepPhysics(1);
    Ref<SceneObject> fish = &g.Object();
    // Replaces the pet on this one fish, so the change can be recognised by the name of its clone.
    g.NostradamusPrefab = &kFakePet;
    g.FishState = c.state;
    g.HungryMeter = c.meter;
    g.FishStatus = fish_status::kHungry;
    Tank().actionMode = c.mode;
    FaceLeft(g);
    const Vec2 at = g.GetTransform().Position().xy();
    // 0.1 ahead is inside the bite range, so the bite comes within five steps and the meter hardly
    // moves from the row's value.
    Ref<SceneObject> piece = &SpawnFood(at + Vec2(-0.1f, 0), c.piece);
    ASSERT_GT(StepsUntilBite(g, 5), 0) << what;
    switch (c.outcome) {
      case Outcome::DiesNextStep:
        EXPECT_FALSE(piece) << what;
        // The bite only prepares the death; the status changes in the step after it.
        StepPhysics(1);
        EXPECT_EQ(g.FishStatus, fish_status::kDead) << what;
        break;
      case Outcome::BecomesStarThenEats:
        EXPECT_TRUE(piece) << what << ": the potion is not used up by the change";
        EXPECT_EQ(g.FishState, guppy_state::kStar) << what;
        EXPECT_FLOAT_EQ(Tint(g).a, kStarGuppyAlpha) << what;
        // The same piece is bitten twice: the first bite changes the fish to a star, the second
        // finds a star and is an ordinary meal.
        ASSERT_GT(StepsUntilBite(g, 5), 0) << what;
        EXPECT_FALSE(piece) << what << ": then eaten as a meal";
        EXPECT_FLOAT_EQ(g.HungryMeter, Guppy_CS::kFedMeter) << what;
        break;
      case Outcome::Meal:
        EXPECT_FALSE(piece) << what;
        EXPECT_FLOAT_EQ(g.HungryMeter, Guppy_CS::kFedMeter) << what;
        EXPECT_EQ(g.FishState, c.state) << what;
        break;
      case Outcome::BecomesThePet:
        EXPECT_FALSE(piece) << what;
        // The guppy itself is destroyed here, so g must not be read in this branch.
        EXPECT_FALSE(fish) << what;
        ASSERT_EQ(CountNamed("fake_pet(Clone)"), 1) << what;
        EXPECT_LT(Vec2::Distance(FindWithTag("Pet")->transform.Position().xy(), at), 0.2f) << what;
        break;
    }
    // The mode belongs to the tank and not to the fish, so it has to be put back before the next
    // row.
    Tank().actionMode = "Feeding";
    for (SceneObject* o : engine().AllObjects())
      if (o->GetComponent<Guppy_CS>() || o->CompareTag("Pet") || o->CompareTag("Food")) Destroy(o);
    StepPhysics(1);
  }
}

TEST_F(FishGuppyTest, ABigMealGrowsThroughTwoSizesInOneCheck) {
  Guppy_CS& g = SpawnFish({0, 0});
  StepPhysics(1);
  g.GrowthPoint1 = 40;
  g.GrowthPoint2 = 90;
  g.GrowthPoint3 = 900;
  // 85 + 10 = 95 passes both 40 and 90 but not 900, so a single check must go from small through
  // medium to large and stop there, with one grow sound for each size.
  g.GrowthMeter = 85;
  FaceLeft(g);
  SpawnFood(g.GetTransform().Position().xy() + Vec2(-0.1f, 0));  // 10 points: 95
  ASSERT_GT(StepsUntilBite(g, 5), 0);
  StepFor(0.3);
  EXPECT_EQ(g.FishState, guppy_state::kLarge);
  EXPECT_EQ(PlayedCount("fx_grow"), 2);
}

TEST_F(FishGuppyTest, GrowthThresholdsAreDrawnAtCreation) {
  // The thresholds are random, so many fish are drawn. The first is 40 or 50, the second then 90
  // to 110, and the third 900 to 1100.
  for (int i = 0; i < 40; ++i) {
    Guppy_CS& g = SpawnFish({0, 0});
    StepPhysics(1);
    EXPECT_TRUE(g.GrowthPoint1 == 40 || g.GrowthPoint1 == 50) << g.GrowthPoint1;
    const int step = g.GrowthPoint2 - g.GrowthPoint1;
    EXPECT_TRUE(step == 50 || step == 60) << step;
    EXPECT_EQ(g.GrowthPoint3, 10 * g.GrowthPoint2);
    Destroy(&g.Object());
  }
}

TEST_F(FishGuppyTest, ALargeGuppyCrownsAndAStarNeverDoes) {
  for (int state : {guppy_state::kLarge, guppy_state::kStar}) {
    Guppy_CS& g = FedGuppy();
    g.FishState = state;
    // Above the highest third threshold that can be drawn, 1100, so only the state decides who is
    // crowned.
    g.GrowthMeter = 5000;
    StepPhysics(1);
    // Starts the check by hand with no delay; normally it follows a meal 0.25 s later.
    g.StartRoutine(g.CheckForGrowth(0.0f));
    StepPhysics(2);
    EXPECT_EQ(g.FishState, state == guppy_state::kLarge ? guppy_state::kCrowned : guppy_state::kStar);
    Destroy(&g.Object());
  }
  // Counted over both rounds: one sound for the large guppy and none for the star.
  EXPECT_EQ(PlayedCount("fx_crowned"), 1);
}

TEST_F(FishGuppyTest, AnAdventureGuppyDoesNotGrowInTheVirtualTank) {
  Tank().isVirtualTankMode = true;
  Guppy_CS& g = FedGuppy();
  // Past the second threshold, at most 110, so only the virtual mode can hold it at small.
  g.GrowthMeter = 500;
  g.StartRoutine(g.CheckForGrowth(0.0f));
  StepFor(0.1);
  EXPECT_EQ(g.FishState, guppy_state::kSmall);
}

TEST_F(FishGuppyTest, DroppedInFromAboveItSplashesDescendsAndIsHungryAtOnce) {
  Guppy_CS& g = SpawnFish({0.3f, 2.0f});
  StepPhysics(1);
  EXPECT_EQ(PlayedCount("fx_splash"), 1);
  EXPECT_EQ(g.FishStatus, fish_status::kHungry);
  StepFor(0.3);
  // It must have sunk at least 0.67 from 2.0 in little more than 0.3 s.
  EXPECT_LE(g.GetTransform().Position().y, 1.33f);
  Guppy_CS& low = SpawnFish({0.3f, 1.0f});
  StepPhysics(1);
  // The count is the total for the test, so staying at 1 means the guppy from 1.0 made no splash.
  EXPECT_EQ(PlayedCount("fx_splash"), 1) << "only fish above the entry line splash";
  EXPECT_EQ(low.FishStatus, fish_status::kHungry);
}

TEST_F(FishGuppyTest, WhileGusIsInTheTankAHungryGuppyOnlyWanders) {
  Tank().hasGusInScene = true;
  Guppy_CS& g = SpawnFish({0, 0});
  // Near enough to be eaten well within the 3 s if the guppy were allowed to chase.
  Ref<SceneObject> piece = &SpawnFood({0.6f, 0});
  StepFor(3.0);
  EXPECT_TRUE(piece);
  EXPECT_FALSE(g.isSeekingFood);
}

TEST_F(FishGuppyTest, APieceTakenByAnotherEndsTheChaseAndTheSearchGoesOn) {
  Guppy_CS& g = SpawnFish({0, 0});
  Ref<SceneObject> far = &SpawnFood({2.5f, 1.0f});
  StepPhysics(2);
  ASSERT_TRUE(g.isSeekingFood);
  Destroy(far.Get());
  StepPhysics(1);
  EXPECT_FALSE(g.isSeekingFood);
  // Marking the swim target as reached frees the fish to choose a new one; otherwise it would keep
  // heading for the place of the lost piece.
  EXPECT_TRUE(g.swim.isReachTargetSwimTo);
  Ref<SceneObject> next = &SpawnFood({-2.5f, 1.0f});
  StepPhysics(2);
  EXPECT_EQ(g.seekingFoodObject.Get(), next.Get());
}

TEST_F(FishGuppyTest, ARevivedGuppyStaysIsFedForEightSecondsThenHungryAgain) {
  // Starts close to the floor so the corpse lands and begins to fade within the half second below.
  Guppy_CS& g = SpawnFish({0, -1.7f});
  Ref<SceneObject> obj = &g.Object();
  StepPhysics(1);
  g.HungryMeter = 0.01f;
  StepFor(0.5);  // dies, reaches the floor and starts fading
  ASSERT_EQ(g.FishStatus, fish_status::kDead);
  ASSERT_TRUE(g.swim.FadeStarted());
  g.Revive();
  EXPECT_EQ(obj->Tag(), "Fish");
  EXPECT_EQ(g.GetComponent<Animator>()->CurrentState(), "smallswim_1");
  StepPhysics(1);
  EXPECT_EQ(g.FishStatus, fish_status::kIdle);
  EXPECT_EQ(Tint(g), Color::White());
  EXPECT_EQ(Alpha(g), 1.0f);
  // Together with the step above this makes 7.92 s. A fade that had only been hidden, not
  // cancelled, would show in the alpha or remove the fish by then.
  StepFor(7.9);
  ASSERT_TRUE(obj) << "the removal was cancelled";
  EXPECT_EQ(Alpha(g), 1.0f);
  EXPECT_EQ(g.FishStatus, fish_status::kIdle);
  StepFor(0.2);
  EXPECT_EQ(g.FishStatus, fish_status::kHungry);
}

TEST_F(FishGuppyTest, AStarvingGuppyIsOfferedToTheReviver) {
  std::vector<std::string> offered;
  // The game's own link (the reviver pet's) comes back after: later tests rely on it.
  auto game = fish_links::SetReviverNotice([&](SceneObject& corpse) { offered.push_back(corpse.name); });
  Guppy_CS& g = SpawnFish({0, 0});
  StepPhysics(1);
  g.HungryMeter = 0.01f;
  StepFor(0.1);
  // Put back before the check. The link outlives the test, and the lambda refers to the local
  // list, so leaving it installed would let a later death write to a list that is gone.
  fish_links::SetReviverNotice(std::move(game));
  // Comparing the whole list also proves that the corpse is offered just once.
  EXPECT_EQ(offered, std::vector<std::string>{"guppy(Clone)"});
}

TEST_F(FishGuppyTest, TheStartingGuppyOfATankBeginsWithTwentyPoints) {
  Guppy_CS& placed = SpawnFish({0, 0});
  // Renamed before the first step, when the starting points are given out. The other guppy keeps
  // its clone name and begins with 0.
  placed.Object().name = "Guppy (Initial)";
  Guppy_CS& bought = SpawnFish({0, 0});
  StepPhysics(1);
  EXPECT_EQ(placed.GrowthMeter, 20);
  EXPECT_EQ(bought.GrowthMeter, 0);
}

}  // namespace
}  // namespace aq::test
