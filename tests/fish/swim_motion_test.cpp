// The swim motion shared by every creature: glide, wander targets, the box, turns, descent,
// the corpse and the fade.
#include <cmath>

#include "fish/basic_swim.h"
#include "fish/swim_motion.h"
#include "fish_test.h"
#include "platform/random.h"

namespace aq::test {
namespace {

// A creature that is nothing but a swim motion of one table row, driven by the test.
class Swimmer final : public Behaviour {
 public:
  // OnCreate reads the kind to pick the table row, so it must be set before the first physics
  // step; a later change has no effect on the motion.
  SwimKind kind = SwimKind::Guppy;
  SwimMotion swim;
  // Off by default, so a test can call DoSwim or PickWanderTarget itself without the fixed step
  // moving the creature as well.
  bool wander = false;
  // The two ways a corpse can go: sink to the floor and fade there, or fade during the sinking.
  enum class Corpse { None, SinkThenFade, FadeWhileSinking } corpse = Corpse::None;
  void OnCreate() override { swim.Init(*this, SwimRow(kind)); }
  void FixedStep() override {
    const float dt = Time::FixedDelta();
    if (wander) swim.DoSwim(dt);
    if (corpse == Corpse::SinkThenFade) swim.SinkThenFade(dt);
    // With these arguments the corpse sinks 0.5 units and loses half its alpha in the first
    // second, and is removed after two.
    if (corpse == Corpse::FadeWhileSinking) swim.FadeWhileSinking(dt, 1.0f, 0.5f, 2.0);
  }
};

class FishSwimMotionTest : public FishTest {
 protected:
  Swimmer& MakeSwimmer(SwimKind kind, Vec2 pos = {}) {
    SceneObject& o = CreateObject("swimmer");
    o.transform.localPosition = Vec3(pos);
    // The renderer and the animator are in place before the creation hook runs Init; the fade
    // shows in the sprite's alpha and a pending turn in the animator's isTurning flag.
    o.AddComponent<SpriteRenderer>();
    o.AddComponent<Animator>();
    auto* s = o.AddComponent<Swimmer>();
    s->kind = kind;
    StepPhysics(1);  // creation hook
    return *s;
  }
  static Vec2 Pos(const Swimmer& s) { return s.GetTransform().Position().xy(); }
};

TEST(FishGlideStep, LandsOnTheGoalWithinOneStepElseMovesItsReach) {
  struct Case { Vec2 from, goal; float speed, dt; Vec2 expected; };
  // The reach of one step is speed times dt. For the goal (3, 4) that is 5 x 0.1 = 0.5 along a
  // line of length 5, a tenth of the way, which gives (0.3, 0.4). On the descent 3 x 0.02 = 0.06
  // takes 2 to 1.94.
  const Case cases[] = {
      {{1, 1}, {1, 1}, 0.5f, 0.02f, {1, 1}},              // already there
      {{0, 0}, {0.01f, 0}, 1.0f, 0.02f, {0.01f, 0}},      // closer than one step: lands exactly
      {{0, 0}, {0.02f, 0}, 1.0f, 0.02f, {0.02f, 0}},      // exactly one step
      {{0, 0}, {1, 0}, 1.0f, 0.02f, {0.02f, 0}},          // partway
      {{0, 0}, {3, 4}, 5.0f, 0.1f, {0.3f, 0.4f}},         // along the line to the goal
      {{0, 2}, {0, 1.33f}, 3.0f, 0.02f, {0, 1.94f}},      // the entry descent's pace
  };
  for (const Case& c : cases) {
    const Vec2 p = SwimMotion::GlideStep(c.from, c.goal, c.speed, c.dt);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.from.x << "," << c.from.y << " -> " << c.goal.x << "," << c.goal.y;
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.from.x << "," << c.from.y << " -> " << c.goal.x << "," << c.goal.y;
  }
}

TEST_F(FishSwimMotionTest, TargetsAreClampedIntoEachClassesBox) {
  struct Case { SwimKind kind; Vec2 target; Vec2 expected; };
  // A target outside the box is moved to its edge one axis at a time: (3.1, 1.4) keeps its x and
  // only y drops to 1.25. For the ultravore the limit that is tested and the value that is set
  // differ, so 3.0 stays as it is while 3.2 jumps back to 2.73.
  const Case cases[] = {
      {SwimKind::Guppy, {3.2f, 0}, {3.14f, 0}},
      {SwimKind::Guppy, {-3.5f, 0}, {-3.14f, 0}},
      {SwimKind::Guppy, {3.1f, 1.4f}, {3.1f, 1.25f}},
      {SwimKind::Guppy, {0, -1.7f}, {0, -1.62f}},
      {SwimKind::BasicSwim, {3.1f, 0}, {3.0f, 0}},
      {SwimKind::FishBasicAI, {-3.05f, 0}, {-3.0f, 0}},
      // The ultravore tests the guppy box but sets a narrower one.
      {SwimKind::Ultravore, {2.9f, 0}, {2.9f, 0}},
      {SwimKind::Ultravore, {3.0f, 0}, {3.0f, 0}},
      {SwimKind::Ultravore, {3.2f, 0}, {2.73f, 0}},
      {SwimKind::Ultravore, {-3.0f, 0}, {-3.0f, 0}},
      {SwimKind::Ultravore, {-3.2f, 0}, {-2.73f, 0}},
      {SwimKind::StarCatcher, {0, -1.8f}, {0, -1.62f}},  // a floor below the box
  };
  for (const Case& c : cases) {
    Swimmer& s = MakeSwimmer(c.kind);
    const Vec2 t = s.swim.ClampToBox(c.target);
    EXPECT_FLOAT_EQ(t.x, c.expected.x) << s.swim.Row().className << " x " << c.target.x;
    EXPECT_FLOAT_EQ(t.y, c.expected.y) << s.swim.Row().className << " y " << c.target.y;
  }
}

TEST_F(FishSwimMotionTest, TurnsOnlyWhenTheTargetLiesBehindAndOnlyAfterTheDelay) {
  struct Case { SwimKind kind; bool turned; float targetDx; bool turns; };
  // The unturned sprite faces left, so a positive targetDx lies behind it, and a turned one has
  // its back to negative values. Zero is behind neither.
  const Case cases[] = {
      {SwimKind::Guppy, false, 1.0f, true},     // facing left, target to the right
      {SwimKind::Guppy, false, -1.0f, false},   // ahead
      {SwimKind::Guppy, false, 0.0f, false},    // straight above or below: no turn
      {SwimKind::Guppy, true, -1.0f, true},     // facing right, target to the left
      {SwimKind::Guppy, true, 1.0f, false},
      {SwimKind::BasicSwim, false, 1.0f, true},
      {SwimKind::BasicSwim, true, 0.0f, false},
  };
  for (const Case& c : cases) {
    Swimmer& s = MakeSwimmer(c.kind, {0.5f, 0});
    // The turned transform and isFacingRight describe the same facing and are set together, so
    // that each row starts from a consistent fish.
    s.GetTransform().SetTurned(c.turned);
    s.swim.isFacingRight = c.turned;
    s.swim.CheckForRotation({0.5f + c.targetDx, 0.3f});
    const std::string what = std::string(s.swim.Row().className) + " turned=" + std::to_string(c.turned) +
                             " dx=" + std::to_string(c.targetDx);
    EXPECT_EQ(s.swim.IsTurning(), c.turns) << what;
    // The two runs of 0.46 and 0.06 s bracket the delay: at 0.46 the turn must still be waiting,
    // at 0.52 it must be done.
    StepFor(0.46);
    EXPECT_EQ(s.GetTransform().Turned(), c.turned) << what << ": the turn waits 0.5 s";
    StepFor(0.06);
    EXPECT_EQ(s.GetTransform().Turned(), c.turns ? !c.turned : c.turned) << what;
    EXPECT_FALSE(s.swim.IsTurning()) << what;
    if (c.kind == SwimKind::Guppy) {
      EXPECT_EQ(s.swim.isFacingRight, s.GetTransform().Turned()) << what;
    }
  }
}

TEST_F(FishSwimMotionTest, TheGenericFishSetsItsFacingWhenTheTurnEndsAndPlaysItsTurn) {
  Swimmer& s = MakeSwimmer(SwimKind::FishBasicAI);
  s.swim.turnAnimation = "smallturn_2";
  s.swim.CheckForRotation({1.0f, 0});
  // The animation starts with the request, while the facing and the transform change only when the
  // delay is over.
  EXPECT_EQ(s.GetComponent<Animator>()->CurrentState(), "smallturn_2");
  EXPECT_FALSE(s.swim.isFacingRight) << "set only when the turn is done";
  StepFor(0.52);
  EXPECT_TRUE(s.swim.isFacingRight);
  EXPECT_TRUE(s.GetTransform().Turned());
}

TEST_F(FishSwimMotionTest, ForwardWanderReversesByTheTurnChanceUnlessATurnIsPending) {
  struct Case { float turnChance; bool pendingTurn; int minReversed, maxReversed; };
  // The direction reverses when turnChance is strictly above a roll of 0 to 99. A chance of 50
  // beats the rolls 0 to 49, so about 100 of 200 targets, and 100 beats even the highest roll.
  const Case cases[] = {
      {-10.0f, false, 0, 0},      // just ate: keeps its direction
      {0.0f, false, 0, 0},        // never strictly above a roll of 0..99
      {50.0f, false, 80, 120},    // about half of 200
      {100.0f, false, 200, 200},  // above every roll: always reverses
      {100.0f, true, 0, 0},       // but not while turning
  };
  for (const Case& c : cases) {
    Swimmer& s = MakeSwimmer(SwimKind::Guppy);
    s.swim.turnChance = c.turnChance;
    // The animator flag alone marks a turn as pending here; no turn is really started.
    s.GetComponent<Animator>()->SetBool("isTurning", c.pendingTurn);
    int reversed = 0;
    // No step runs inside this loop, so the fish stays at the origin and its turn chance does not
    // grow between picks.
    for (int i = 0; i < 200; ++i) {
      const Vec2 t = s.swim.PickWanderTarget();
      const float dx = t.x - Pos(s).x;
      // A target lies 0.5 to 3.0 to the side and at most 0.5 up or down. From the origin even the
      // furthest is inside the guppy's limit of 3.14, so the box does not shorten these distances.
      ASSERT_GE(std::fabs(dx), 0.5f);
      ASSERT_LE(std::fabs(dx), 3.0f);
      ASSERT_LE(std::fabs(t.y - Pos(s).y), 0.5f);
      reversed += dx > 0 ? 1 : 0;  // facing left: a target to the right is a reversal
    }
    EXPECT_GE(reversed, c.minReversed) << "turnChance " << c.turnChance;
    EXPECT_LE(reversed, c.maxReversed) << "turnChance " << c.turnChance;
  }
}

TEST_F(FishSwimMotionTest, TheGenericFishReversesOneTargetInFive) {
  Swimmer& s = MakeSwimmer(SwimKind::FishBasicAI);
  int reversed = 0;
  for (int i = 0; i < 1000; ++i) reversed += s.swim.PickWanderTarget().x > 0 ? 1 : 0;
  // One in five of 1000 is 200. The spread of such a count is about 13, so a margin of 40 is some
  // three times that.
  EXPECT_NEAR(reversed, 200, 40);
}

TEST_F(FishSwimMotionTest, TheTurnChanceGrowsByTwoASecondOfWandering) {
  Swimmer& s = MakeSwimmer(SwimKind::Guppy);
  s.swim.turnChance = -10.0f;
  s.wander = true;
  StepFor(5.0);
  // Five seconds at two a second add 10 to the starting -10.
  EXPECT_NEAR(s.swim.turnChance, 0.0f, 1e-3f);
}

TEST_F(FishSwimMotionTest, ATargetOnTheSpotIsReachedAtOnce) {
  Swimmer& s = MakeSwimmer(SwimKind::BasicSwim, {0.4f, 0.2f});
  // The flag is cleared by hand so that DoSwim heads for the target set below instead of picking a
  // new one.
  s.swim.isReachTargetSwimTo = false;
  s.swim.MoveTarget = {0.4f, 0.2f};
  s.swim.DoSwim(0.02f);
  EXPECT_TRUE(s.swim.isReachTargetSwimTo);
  // A goal at zero distance gives no direction to move in, so the position has to come out exactly
  // unchanged.
  EXPECT_EQ(Pos(s), Vec2(0.4f, 0.2f));
}

TEST_F(FishSwimMotionTest, AGuppyAtTheRightWallSwimsIntoTheWallLineThenPicksAgain) {
  Swimmer& s = MakeSwimmer(SwimKind::Guppy, {3.0f, 0});
  s.GetTransform().SetTurned(true);
  s.swim.isFacingRight = true;
  // At -10 the chance cannot beat any roll, so the fish keeps facing the wall and the target is
  // sure to fall beyond it.
  s.swim.turnChance = -10.0f;
  s.swim.speed = 1.0f;
  s.swim.DoSwim(0.02f);
  // The shortest pick is 0.5 ahead, which from 3.0 gives 3.5, so whatever is rolled ends on the
  // wall line at 3.14.
  EXPECT_FLOAT_EQ(s.swim.MoveTarget.x, 3.14f);
  // Only 0.14 units remain at 0.02 a step, about seven steps, so the limit of 200 is never close.
  ASSERT_GT(StepsUntil([&] { s.swim.DoSwim(0.02f); return s.swim.isReachTargetSwimTo; }, 200), 0);
  EXPECT_NEAR(Pos(s).x, 3.14f, 1e-4f);
}

TEST_F(FishSwimMotionTest, AFishDroppedInAboveTheEntryLineDescendsToIt) {
  Swimmer& s = MakeSwimmer(SwimKind::Guppy, {0.7f, 2.0f});
  int steps = 0;
  while (!s.swim.EntryDescent(0.02f)) ASSERT_LT(++steps, 100);
  // Each step covers 0.06. Eleven calls make 0.66 and return false, and the twelfth covers the
  // last 0.01 and returns true; the loop does not count that one, hence the added 1.
  EXPECT_EQ(steps + 1, 12) << "0.67 units at 3 units/s";
  EXPECT_FLOAT_EQ(Pos(s).y, 1.33f);
  EXPECT_FLOAT_EQ(Pos(s).x, 0.7f);
  // True comes only from the call that lands. False can mean still on the way down or already on
  // the line, so a caller cannot tell the two apart by the result.
  EXPECT_FALSE(s.swim.EntryDescent(0.02f)) << "on the line: nothing more to do";
}

TEST_F(FishSwimMotionTest, ACorpseSinksToTheFloorThenFadesForASecondAndGoes) {
  Swimmer& s = MakeSwimmer(SwimKind::Guppy, {0.0f, 0.0f});
  Ref<SceneObject> obj = &s.Object();
  s.corpse = Swimmer::Corpse::SinkThenFade;
  StepFor(3.7);
  // At 0.5 units a second 3.7 s make 1.85. The tolerance allows for one step of 0.01 more or less.
  EXPECT_NEAR(Pos(s).y, -1.85f, 0.011f) << "0.5 units/s straight down";
  EXPECT_EQ(Alpha(s), 1.0f);
  StepFor(0.1);
  // Sinking on would have brought it to -1.9 by now, so -1.88 shows that it stopped at the floor.
  EXPECT_NEAR(Pos(s).y, -1.88f, 0.011f);
  EXPECT_TRUE(s.swim.FadeStarted());
  StepFor(0.9);
  // The swimmer goes together with its object, so this must hold before its alpha is read below.
  ASSERT_TRUE(obj);
  // The floor was reached about 3.76 s in and 4.7 s have now passed, so some 0.94 s of fading at
  // half the alpha a second leave about 0.53.
  EXPECT_NEAR(Alpha(s), 0.55f, 0.03f) << "fade speed 2: half the alpha in a second";
  StepFor(0.12);
  EXPECT_FALSE(obj) << "removed a second after reaching the floor";
}

TEST_F(FishSwimMotionTest, TheGenericCorpseFadesWhileItSinksAndGoesAfterTwoSeconds) {
  Swimmer& s = MakeSwimmer(SwimKind::FishBasicAI, {0.0f, 0.5f});
  Ref<SceneObject> obj = &s.Object();
  s.corpse = Swimmer::Corpse::FadeWhileSinking;
  StepFor(1.0);
  EXPECT_NEAR(Alpha(s), 0.5f, 0.03f);
  EXPECT_NEAR(Pos(s).y, 0.0f, 0.011f);
  // At 1.96 s the corpse is almost invisible but must still exist; the next 0.06 s carry it past
  // the two-second removal.
  StepFor(0.96);
  ASSERT_TRUE(obj);
  EXPECT_LT(Alpha(s), 0.05f);
  StepFor(0.06);
  EXPECT_FALSE(obj);
}

TEST_F(FishSwimMotionTest, TheFadeStartsOnceAndARevivalUndoesItAndTheRemoval) {
  // Starting below the floor line skips the sinking, so the fade begins at once.
  Swimmer& s = MakeSwimmer(SwimKind::Guppy, {0.0f, -1.9f});
  Ref<SceneObject> obj = &s.Object();
  s.corpse = Swimmer::Corpse::SinkThenFade;
  StepFor(0.5);
  s.swim.StartFadeOut(0.1f);  // a second request changes nothing
  StepFor(0.1);
  // After 0.6 s at half the alpha a second 0.7 is left. Had the second request been taken up, with
  // its much shorter 0.1, the alpha would be off this value.
  EXPECT_NEAR(Alpha(s), 0.7f, 0.03f);
  // The corpse mode is switched off before the fade is cancelled; otherwise the next fixed step
  // would find the fish on the floor and start it again.
  s.corpse = Swimmer::Corpse::None;
  s.swim.CancelFadeOut();
  EXPECT_EQ(Alpha(s), 1.0f);
  EXPECT_FALSE(s.swim.FadeStarted());
  // Two seconds are twice the time from the start of a fade to the removal, so a removal still
  // pending would show.
  StepFor(2.0);
  EXPECT_TRUE(obj) << "the removal was cancelled";
  EXPECT_EQ(Alpha(s), 1.0f);
}

TEST_F(FishSwimMotionTest, SpeedChangesAtOnceThenEveryFiveOrSixSecondsWithinTheRange) {
  for (SwimKind kind : {SwimKind::Guppy, SwimKind::FishBasicAI}) {
    Swimmer& s = MakeSwimmer(kind);
    const SwimParams& row = s.swim.Row();
    // A speed of -1 lies outside the range, so the check after one step can pass only if a new
    // speed was really set.
    s.swim.speed = -1.0f;
    s.swim.BeginChangeSpeed();
    StepPhysics(1);
    ASSERT_GE(s.swim.speed, row.speedMin) << row.className << ": the first change comes at once";
    ASSERT_LE(s.swim.speed, row.speedMax);
    float last = s.swim.speed;
    int changes = 0;
    for (int i = 0; i < 1500; ++i) {  // 30 s
      StepPhysics(1);
      // A change is seen as a difference from the speed last noted, so the count does not depend
      // on the step in which it happens.
      if (s.swim.speed != last) ++changes, last = s.swim.speed;
      ASSERT_GE(s.swim.speed, row.speedMin);
      ASSERT_LE(s.swim.speed, row.speedMax);
    }
    // In 30 s a wait of 5 s gives six changes and a wait of 6 s gives five, the last right at the
    // end of the run, so four are accepted too.
    EXPECT_GE(changes, 4) << row.className;
    EXPECT_LE(changes, 6) << row.className;
  }
}

TEST_F(FishSwimMotionTest, AWandererStartsInTheMiddleOfTheTankAndStaysInItsBox) {
  for (int i = 0; i < 5; ++i) {
    auto& w = SpawnFish<BasicSwim_CS>({0, 0}, "wanderer_minnow");
    StepPhysics(1);
    const Vec2 p = w.GetTransform().Position().xy();
    // The starting area is 3.0 to either side and 1.0 up or down. The extra 0.01 allows for what
    // the fish swims in its first step.
    EXPECT_LE(std::fabs(p.x), 3.0f + 0.01f);
    EXPECT_LE(std::fabs(p.y), 1.0f + 0.01f);
  }
  int turns = 0;
  for (int i = 0; i < 3000; ++i) {  // 60 s
    StepPhysics(1);
    // The fish are looked up afresh in each step, so none is held across a removal, and the final
    // count shows that all five are still there.
    for (BasicSwim_CS* w : FindAll<BasicSwim_CS>()) {
      const Vec2 p = w->GetTransform().Position().xy();
      ASSERT_LE(std::fabs(p.x), 3.0f + 1e-4f);
      ASSERT_GE(p.y, -1.62f - 1e-4f);
      ASSERT_LE(p.y, 1.25f + 1e-4f);
      // This adds one for each step a fish spends in its turn animation, not one for each turn, so
      // only a total above zero means anything.
      turns += w->GetComponent<Animator>()->CurrentState() == "minnow_turn" ? 1 : 0;
    }
  }
  EXPECT_EQ(FindAll<BasicSwim_CS>().Count(), 5u) << "wanderers never die";
  EXPECT_GT(turns, 0) << "they play their turn animation";
}

}  // namespace
}  // namespace aq::test
