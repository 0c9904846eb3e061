// The alien: growing in, hunting, eating, what it never hunts, the protector, Gus's share, fleeing.
#include <cmath>

#include "alien_test.h"
#include "aliens/alien_links.h"
#include "aliens/alien_templates.h"
#include "fish/guppy.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "tank/food_cs.h"

namespace aq::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// ---- Growing in ----

struct GrowCase {
  int frames;
  float scale;
};
class AlienGrowth : public AlienTest, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(AlienGrowth, TheScaleRisesByATenthAFrameAndStopsAtExactlyOne) {
  LoadQuiet();
  Alien_CS& a = SpawnAlien({0.0f, 0.0f});
  StepFrames(GetParam().frames);
  const Vec2 s = a.GetTransform().localScale;
  EXPECT_NEAR(s.x, GetParam().scale, 1e-5f);
  EXPECT_NEAR(s.y, GetParam().scale, 1e-5f);
  // At full size the near check is not enough: adding 0.1f ten times in single precision gives
  // about 1.0000001, so the scale has to be set or clamped to one to pass here.
  if (GetParam().scale == 1.0f) {
    EXPECT_EQ(s.x, 1.0f);
    EXPECT_EQ(s.y, 1.0f);
  }
}

// 1, 5 and 9 sample the ramp, 10 is the first full-size frame, and 40 shows that growth does not
// run on.
INSTANTIATE_TEST_SUITE_P(AlienFrames, AlienGrowth,
                         ::testing::Values(GrowCase{1, 0.1f}, GrowCase{5, 0.5f}, GrowCase{9, 0.9f}, GrowCase{10, 1.0f},
                                           GrowCase{40, 1.0f}));

// ---- Hunting and eating ----

TEST_F(AlienTest, ChasesTheNearestLivingFishAndEatsItOnReach) {
  LoadQuiet();
  // The distances are 1.0 and about 2.69, so the choice of the nearest is clear-cut.
  SceneObject& nearFish = PlaceTagged({1.0f, 0.0f});
  SceneObject& farFish = PlaceTagged({-2.5f, 1.0f});
  Ref<SceneObject> nearRef = &nearFish, farRef = &farFish;
  Alien_CS& a = SpawnAlien({0.0f, 0.0f});
  a.speed = 1.0f;
  StepFrames(1);
  EXPECT_EQ(a.chasingFish.Get(), &nearFish);
  // 0.5 of the 1.0 to cover at 1 unit/s: eaten about half a second in.
  const int frames = FramesUntil([&] { return !nearRef; }, 120);
  // Thirty frames are expected; the tolerance allows about three either way.
  EXPECT_NEAR(frames * kFrame, 0.5f, 0.05f);
  EXPECT_TRUE(farRef);
  EXPECT_EQ(alien_links::CurrentTally().fishEaten, 1);
  EXPECT_EQ(PlayedCount("fx_bite"), 1);
  StepFrames(1);
  EXPECT_EQ(a.chasingFish.Get(), farRef.Get()) << "on to the next fish";
}

struct DecoyCase {
  const char* tag;
  const char* name;
};
class AlienDecoy : public AlienTest, public ::testing::WithParamInterface<DecoyCase> {};

TEST_P(AlienDecoy, NeverHuntsWhatIsNotALivingFish) {
  LoadQuiet();
  // At 0.3 the decoy is far closer than the fish at 2.5 and lies on the way to it, so a choice by
  // distance alone, or eating on mere contact, would fail.
  SceneObject& decoy = PlaceTagged({0.3f, 0.0f}, GetParam().tag, GetParam().name);
  Ref<SceneObject> decoyRef = &decoy;
  SceneObject& fish = PlaceTagged({2.5f, 0.0f});
  Alien_CS& a = SpawnAlien({0.0f, 0.0f});
  a.speed = 1.5f;
  StepFrames(1);
  EXPECT_EQ(a.chasingFish.Get(), &fish);
  // At 1.5 units a second this covers 4.5 units, enough to reach the fish, which has to be the
  // single meal in the tally.
  StepSeconds(3.0);
  EXPECT_TRUE(decoyRef) << "passed over, never eaten";
  EXPECT_EQ(alien_links::CurrentTally().fishEaten, 1);
}

// DeathFish and VirtualTankFish both contain the word Fish, so a match on part of the tag would
// fail those two cases.
INSTANTIATE_TEST_SUITE_P(AlienTargets, AlienDecoy,
                         ::testing::Values(DecoyCase{"DeathFish", "guppy(Clone)"},
                                           DecoyCase{"Untagged", "stinky(Clone)"},
                                           DecoyCase{"VirtualTankFish", "virtual_guppy(Clone)"},
                                           DecoyCase{"Food", "food_0(Clone)"},
                                           DecoyCase{"Money", "gold(Clone)"}));

TEST_F(AlienTest, AStarvedGuppyIsLeftAloneAndTheAlienWanders) {
  LoadQuiet();
  SceneObject* g = Spawn("guppy", {0.6f, 0.0f});
  ASSERT_NE(g, nullptr);
  Alien_CS& a = SpawnAlien({0.0f, 0.0f});
  StepFrames(1);
  g->GetComponent<Guppy_CS>()->HungryMeter = -1.0f;  // starves on its next step
  StepFrames(3);
  // The rest means nothing unless the tag has already changed, hence the ASSERT. The start
  // position is taken after it, so that any chase before the death does not count as wandering.
  ASSERT_TRUE(g->CompareTag("DeathFish"));
  const Vec2 start = Pos(a);
  StepSeconds(1.0);
  EXPECT_EQ(a.chasingFish.Get(), nullptr);
  EXPECT_GT(Vec2::Distance(Pos(a), start), 0.1f) << "it wanders instead";
  EXPECT_EQ(alien_links::CurrentTally().fishEaten, 0);
}

TEST_F(AlienTest, WithNothingToHuntItWandersInsideTheBox) {
  LoadQuiet();
  // Starts 0.2 from the right limit and 0.05 below the top one, so a missing bound shows early.
  // Ten seconds at speed 3 is a path of up to 30 units in a box 6 wide.
  Alien_CS& a = SpawnAlien({2.8f, 1.2f});
  a.speed = 3.0f;
  // The extremes start inverted, so the first position replaces all four.
  float minX = 9, maxX = -9, minY = 9, maxY = -9;
  for (int i = 0; i < 600; ++i) {
    StepFrames(1);
    const Vec2 p = Pos(a);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  EXPECT_EQ(a.chasingFish.Get(), nullptr);
  EXPECT_GT(maxX - minX, 1.0f) << "it moves about";
  EXPECT_GE(minX, -3.0f);
  EXPECT_LE(maxX, 3.0f);
  EXPECT_GE(minY, -1.62f);
  EXPECT_LE(maxY, 1.25f);
}

TEST_F(AlienTest, ABottomAlienKeepsItsHeightAndNeverChases) {
  LoadQuiet();
  PlaceTagged({0.5f, 1.0f});
  Alien_CS& a = SpawnAlien({0.0f, -1.32f});
  a.isBottomEnemy = true;
  a.speed = 2.0f;
  for (int i = 0; i < 300; ++i) {
    StepFrames(1);
    // ASSERT ends the test at the first frame of drift instead of reporting up to 300 failures.
    ASSERT_FLOAT_EQ(Pos(a).y, -1.32f) << "frame " << i;
  }
  EXPECT_EQ(alien_links::CurrentTally().fishEaten, 0);
}

TEST_F(AlienTest, ForceCantAttackMakesItWanderPastItsPrey) {
  LoadQuiet();
  SceneObject& fish = PlaceTagged({0.4f, 0.0f});
  Ref<SceneObject> fishRef = &fish;
  Alien_CS& a = SpawnAlien({0.0f, 0.0f});
  a.forceCantAttack = true;
  StepSeconds(2.0);
  EXPECT_TRUE(fishRef);
  a.forceCantAttack = false;
  // Two seconds at speed 3 is 6 units, more than the distance to the fish from any point of the
  // wander box.
  a.speed = 3.0f;
  StepSeconds(2.0);
  EXPECT_FALSE(fishRef) << "hunting again once the flag is cleared";
}

TEST_F(AlienTest, AFishUnderTheProtectorIsNeverEaten) {
  LoadQuiet();
  SceneObject& guard = PlaceTagged({1.0f, 0.0f}, "Untagged", "wadsworth(Clone)");
  Ref<SceneObject> guardRef = &guard;
  // The finder is shared state that outlives this test, so the old one is kept. The lambda holds a
  // Ref, not a reference, and so yields null once the guard is gone.
  auto previous = alien_links::SetProtectorFinder([guardRef] { return guardRef.Get(); });
  SceneObject& sheltered = PlaceTagged({1.1f, 0.0f});
  Ref<SceneObject> shelteredRef = &sheltered;
  Alien_CS& a = SpawnAlien({-1.0f, 0.0f});
  a.speed = 2.0f;
  StepSeconds(4.0);
  // The exact radius is left open: 0.1 shelters the fish, while 0.5, after the move below, does
  // not.
  EXPECT_TRUE(shelteredRef) << "0.1 from the protector";
  sheltered.transform.SetPosition({1.5f, 0.0f, 0.0f});  // out from under it
  StepSeconds(4.0);
  EXPECT_FALSE(shelteredRef);
  // The checks above are EXPECTs because a failed ASSERT would return before this line and leave
  // the finder in place for later tests.
  alien_links::SetProtectorFinder(previous);
}

// ---- Gus's share of the base behaviour ----

const Template kGusLike{"gus", [](SceneObject& o) {
                          // An ordinary sylv with only isGus set, so what is tested is the base
                          // behaviour's part. The flag is set during the build, before the
                          // creation hook runs.
                          const AlienKind& k = *FindAlienKind("sylv");
                          BuildAlienBody(o, k);
                          AddAlienBehaviour(o, k).isGus = true;
                        }};

TEST_F(AlienTest, GusTurnsToFoodTheFrameItIsDroppedAndEatsItForItsHealth) {
  auto& tank = LoadQuiet();
  tank.hasGusInScene = true;
  PlaceTagged({1.5f, 0.0f});
  SceneObject* gusObj = Instantiate(kGusLike, Vec3(0.0f, 0.0f));
  Alien_CS& gus = *gusObj->GetComponent<Alien_CS>();
  int eaten = 0;
  gus.onGusEat = [&] { ++eaten; };
  gus.speed = 1.0f;
  StepFrames(5);
  ASSERT_NE(gus.chasingFish.Get(), nullptr);
  EXPECT_TRUE(gus.chasingFish->CompareTag("Fish"));
  SceneObject* food = Spawn("food_0", {-0.8f, 0.0f});
  // Without gravity the food stays level with Gus instead of sinking during the chase.
  food->GetComponent<Body>()->SetGravityScale(0.0f);
  // Read now, because the component goes with the food when it is eaten.
  const int point = food->GetComponent<Food_CS>()->FoodPoint;
  const int health = gus.heathPoint;
  StepFrames(1);
  EXPECT_EQ(gus.chasingFish.Get(), food) << "switched in the frame the food appeared";
  Ref<SceneObject> foodRef = food;
  ASSERT_GT(FramesUntil([&] { return !foodRef; }, 120), 0);
  EXPECT_EQ(eaten, 1);
  EXPECT_EQ(gus.heathPoint, health - point);
  EXPECT_EQ(alien_links::CurrentTally().fishEaten, 0);
  // Its death frees the player's gun again.
  gus.heathPoint = 0;
  StepFrames(1);
  EXPECT_FALSE(tank.hasGusInScene);
}

const Template kBossLike{"cyrax", [](SceneObject& o) {
                           // Nothing in this builder marks a boss; only the template name sets it
                           // apart from the brute kind it is built from.
                           const AlienKind& k = *FindAlienKind("brute");
                           BuildAlienBody(o, k);
                           AddAlienBehaviour(o, k);
                         }};

TEST_F(AlienTest, TheBossIsToldOfItsDeathInEveryDyingFrame) {
  LoadQuiet();
  Alien_CS& boss = *Instantiate(kBossLike, Vec3(0.0f, 0.0f))->GetComponent<Alien_CS>();
  int told = 0;
  boss.onGameComplete = [&] { ++told; };
  Grow();
  EXPECT_EQ(told, 0);
  boss.heathPoint = -5;
  StepFrames(30);
  // One call for each of the 30 frames: the callback is not a single event, so a handler has to
  // bear being called again.
  EXPECT_EQ(told, 30);
}

// ---- The flee second ----

struct FleeCase {
  float alienX;
  float preyX;
  int direction;  // +1 right, -1 left, 0 holds still
};
class AlienFlee : public AlienTest, public ::testing::WithParamInterface<FleeCase> {};

TEST_P(AlienFlee, MovesAwayFromItsPreyUnlessThatLeavesTheTank) {
  LoadQuiet();
  const FleeCase c = GetParam();
  PlaceTagged({c.preyX, 0.3f});
  Alien_CS& a = SpawnAlien({c.alienX, 0.3f});
  a.speed = 1.2f;
  a.isTurnWhenGetHit = true;  // as a shot leaves it
  StepFrames(1);
  const Vec2 p = Pos(a);
  // One frame at 1.2 units a second is 0.02 units: the case 0.0, 1.0, -1 ends at -0.02, and
  // direction 0 has to leave x as it was.
  EXPECT_NEAR(p.x - c.alienX, c.direction * 1.2f * kFrame, 1e-4f);
  EXPECT_FLOAT_EQ(p.y, 0.3f);
  EXPECT_EQ(alien_links::CurrentTally().fishEaten, 0);
}

// Prey at the same x counts as a flight to the right. At 2.9 a flight right is blocked but one
// left is free, and at 2.79 the step right is still taken, so the limit lies between those two.
INSTANTIATE_TEST_SUITE_P(AlienSides, AlienFlee,
                         ::testing::Values(FleeCase{0.0f, -1.0f, +1}, FleeCase{0.0f, 0.0f, +1},
                                           FleeCase{0.0f, 1.0f, -1}, FleeCase{2.9f, 1.0f, 0},
                                           FleeCase{2.9f, 3.5f, -1}, FleeCase{-2.9f, 0.0f, 0},
                                           FleeCase{-2.9f, -3.5f, +1}, FleeCase{2.79f, 0.0f, +1}));

TEST_F(AlienTest, ASecondShotDuringTheFleeSecondHurtsButStartsNoFleeOfItsOwn) {
  LoadQuiet();
  PlaceTagged({3.0f, 1.0f});
  Alien_CS& a = SpawnAlien({0.0f, 0.0f});
  a.speed = 0.0f;  // stays under the shots
  Grow();
  const int full = a.heathPoint;
  Shoot({0.0f, 0.0f});
  ASSERT_GT(FramesUntil([&] { return a.heathPoint < full; }, 10), 0);
  EXPECT_TRUE(a.isTurnWhenGetHit);
  int frames = 0;
  // Counted from the first hit, so that this half second, the wait for the second hit and the
  // remainder add up to the whole flee.
  for (; frames < 30; ++frames) StepFrames(1);  // half a second in
  Shoot({0.0f, 0.0f});
  // Two hits of ten each.
  const int more = FramesUntil([&] { return a.heathPoint == full - 20; }, 10);
  ASSERT_GT(more, 0);
  frames += more;
  EXPECT_TRUE(a.isTurnWhenGetHit);
  const int rest = FramesUntil([&] { return !a.isTurnWhenGetHit; }, 120);
  ASSERT_GT(rest, 0);
  EXPECT_NEAR((frames + rest) * kFrame, 1.0f, 0.04f) << "one second from the first shot";
  // A shot after the flee gets a full second of its own: nothing left over from the second
  // shot may cut it short.
  StepFrames(6);
  // The second shot landed about half a second into the first flee. A timer of its own would run
  // out about half a second after that flee ended and cut this one to roughly 0.4 s.
  Shoot({0.0f, 0.0f});
  ASSERT_GT(FramesUntil([&] { return a.isTurnWhenGetHit; }, 10), 0);
  const int third = FramesUntil([&] { return !a.isTurnWhenGetHit; }, 120);
  EXPECT_NEAR(third * kFrame, 1.0f, 0.04f);
}

}  // namespace
}  // namespace aq::test
