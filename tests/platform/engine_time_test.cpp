// Loop timing: the fixed physics step, catch-up, time scale (0 included) and the clocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "support/scene_test.h"

namespace aq {
namespace {

// Counts every hook and records the time delta each one saw. The two flags work in opposite ways:
// the step flag starts true and is and-ed, so one wrong step clears it, while the frame flag
// starts false and is or-ed, so one wrong frame sets it.
class Clocked final : public Behaviour {
 public:
  int steps = 0, frames = 0, lates = 0, downs = 0;
  std::vector<float> stepDeltas, frameDeltas;
  bool fixedFlagInStep = true, fixedFlagInFrame = false;
  void FixedStep() override {
    ++steps;
    stepDeltas.push_back(Time::Delta());
    fixedFlagInStep &= Time::InFixedStep();
  }
  void Frame() override {
    ++frames;
    frameDeltas.push_back(Time::Delta());
    fixedFlagInFrame |= Time::InFixedStep();
  }
  void LateFrame() override { ++lates; }
  void OnPointerDown(PointerEvent&) override { ++downs; }
};

class EngineTime : public test::SceneTest {
 protected:
  // The unit box around the origin gives a pointer press at {0, 0} something to hit; without a
  // collider the press test would have no target.
  Clocked* MakeClocked() {
    auto& o = CreateObject("clocked");
    o.AddComponent<Collider>()->SetBox({1, 1});
    auto* c = o.AddComponent<Clocked>();
    return c;
  }
};

struct StepCase {
  const char* name;
  double frameTime;
  int frames;
  float scale;
  int expectSteps;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class EngineTimeSteps : public EngineTime, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EngineTimeSteps, PhysicsStepsFollowScaledTime) {
  const StepCase& c = GetParam();
  Clocked* clocked = MakeClocked();
  Time::SetScale(c.scale);
  StepFrames(c.frames, c.frameTime);
  EXPECT_EQ(clocked->steps, c.expectSteps);
  // The engine's own counter must agree with the number of hook calls, so a step without hooks or
  // a hook without a step would show.
  EXPECT_EQ(engine().Stats().physicsSteps, static_cast<uint64_t>(c.expectSteps));
  EXPECT_EQ(clocked->frames, c.frames);
  for (float d : clocked->stepDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
}

// Steps are scaled time divided by 0.02, rounded down: 60 frames of 1/60 s make 1 s and 50 steps,
// and 7 frames of 0.01 s make 3 steps with 0.01 s left over. One frame runs at most 5 steps, so a
// 1 s frame gives 5 instead of 50, and three frames of 0.5 s give 15. Cases that land on a whole
// number also fail if rounding loses a step.
INSTANTIATE_TEST_SUITE_P(
    , EngineTimeSteps,
    ::testing::Values(StepCase{"OneSecondAt60", 1.0 / 60.0, 60, 1.0f, 50},
                      StepCase{"TenSecondsAt60", 1.0 / 60.0, 600, 1.0f, 500},
                      StepCase{"OneSecondAt30", 1.0 / 30.0, 30, 1.0f, 50},
                      StepCase{"OneSecondAt144", 1.0 / 144.0, 144, 1.0f, 50}, StepCase{"ExactSteps", 0.02, 7, 1.0f, 7},
                      StepCase{"HalfSteps", 0.01, 7, 1.0f, 3}, StepCase{"OneLongFrameRunsFive", 1.0, 1, 1.0f, 5},
                      StepCase{"LongFramesCapEach", 0.5, 3, 1.0f, 15}, StepCase{"JustUnderTheCap", 0.1, 1, 1.0f, 5},
                      StepCase{"DoubleSpeed", 1.0 / 60.0, 60, 2.0f, 100},
                      StepCase{"HalfSpeed", 1.0 / 60.0, 60, 0.5f, 25}, StepCase{"Paused", 1.0 / 60.0, 120, 0.0f, 0},
                      StepCase{"ZeroFrameTime", 0.0, 10, 1.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTime, AfterALongFrameTheBacklogIsDropped) {
  Clocked* clocked = MakeClocked();
  StepFrames(1, 1.0);
  EXPECT_EQ(clocked->steps, 5);
  // Of the 50 steps due in the long frame 5 ran. Had the other 45 been kept, the next second would
  // run far more than its usual 50.
  StepFrames(60);
  EXPECT_EQ(clocked->steps, 5 + 50) << "the cadence after a stall is the usual one, no burst";
}

TEST_F(EngineTime, ClocksAndDeltas) {
  Clocked* clocked = MakeClocked();
  StepFrames(30);
  EXPECT_NEAR(Time::Now(), 0.5, 1e-9);
  EXPECT_NEAR(Time::UnscaledNow(), 0.5, 1e-9);
  EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.02f);
  EXPECT_EQ(Time::FrameCount(), 30u);
  // The new scale applies from here on and doesn't rewrite time already passed: 0.5 s at full
  // speed plus 0.5 s at half speed gives 0.75 s scaled, against 1.0 s unscaled.
  Time::SetScale(0.5f);
  StepFrames(30);
  EXPECT_NEAR(Time::Now(), 0.75, 1e-9);
  EXPECT_NEAR(Time::UnscaledNow(), 1.0, 1e-9);
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(clocked->frameDeltas.front(), 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(clocked->frameDeltas.back(), 0.5f / 60.0f);
  EXPECT_TRUE(clocked->fixedFlagInStep);
  EXPECT_FALSE(clocked->fixedFlagInFrame);
  EXPECT_FALSE(Time::InFixedStep());
  Time::SetScale(-3.0f);
  EXPECT_EQ(Time::Scale(), 0.0f) << "a negative scale pauses";
  StepFrames(1, -1.0);
  EXPECT_NEAR(Time::UnscaledNow(), 1.0, 1e-9) << "a negative frame time counts as 0";
}

// The routine keeps the pointer and writes through it in later frames, so the counter must outlive
// the routine. The same holds for the two below.
Routine TwoFrames(int* frames) {
  co_await NextFrame();
  ++*frames;
  co_await NextFrame();
  ++*frames;
}
Routine WaitScaled(double s, int* done) {
  co_await Wait(s);
  ++*done;
}
Routine WaitReal(double s, int* done) {
  co_await WaitUnscaled(s);
  ++*done;
}

// At time scale 0 the game stands still but frames, one-frame waits, real-time waits and input go on.
TEST_F(EngineTime, PausedGameKeepsFramesAndInputButNotScaledTime) {
  Clocked* clocked = MakeClocked();
  // One frame runs before the pause, which is why the totals below are 61 and not 60.
  StepFrames(1);
  Time::SetScale(0.0f);
  const int steps = clocked->steps;
  int delayed0 = 0, delayed = 0, repeating = 0, scaled0 = 0, scaled = 0, real = 0, frames = 0;
  clocked->Invoke("Zero", 0.0, [&] { ++delayed0; });
  clocked->Invoke("Later", 0.1, [&] { ++delayed; });
  clocked->InvokeRepeating("Again", 0.0, 0.05, [&] { ++repeating; });
  clocked->StartRoutine(WaitScaled(0.0, &scaled0));
  clocked->StartRoutine(WaitScaled(0.1, &scaled));
  clocked->StartRoutine(WaitReal(0.5, &real));
  clocked->StartRoutine(TwoFrames(&frames));
  const double since = Time::SinceLevelLoad();
  // The press lands on the box collider at the origin while the scale is 0.
  Press({0, 0});
  StepFrames(60);

  EXPECT_EQ(clocked->steps, steps);
  EXPECT_EQ(clocked->frames, 61) << "frame hooks still run";
  EXPECT_EQ(clocked->lates, 61);
  EXPECT_FLOAT_EQ(clocked->frameDeltas.back(), 0.0f);
  EXPECT_EQ(delayed0 + delayed + repeating + scaled0 + scaled, 0) << "scaled waits and calls wait, delay 0 too";
  EXPECT_EQ(frames, 2) << "one-frame waits advance";
  EXPECT_EQ(real, 1) << "real-time waits run on";
  EXPECT_EQ(clocked->downs, 1) << "input is delivered";
  EXPECT_EQ(Time::SinceLevelLoad(), since);
  EXPECT_NEAR(Time::UnscaledNow(), 61.0 / 60.0, 1e-9);

  Time::SetScale(1.0f);
  // One frame of 1/60 s is enough for everything with delay 0, but not for the second repeat at
  // 0.05 s or the call at 0.1 s. Six more frames bring the scaled time to about 0.117 s, past 0.1.
  StepFrames(1);
  EXPECT_EQ(delayed0, 1);
  EXPECT_EQ(scaled0, 1);
  EXPECT_EQ(repeating, 1);
  EXPECT_EQ(delayed, 0);
  StepFrames(6);
  EXPECT_EQ(delayed, 1);
  EXPECT_EQ(scaled, 1);
}

TEST_F(EngineTime, TimeSinceLevelLoadStartsAgainWithEachScene) {
  Scenes::Register({"zz_TimeScene", -1, [](Scene& s) { s.Create("x"); }});
  ASSERT_TRUE(LoadScene("zz_TimeScene"));
  StepFrames(60);
  EXPECT_NEAR(Time::SinceLevelLoad(), 1.0, 1e-9);
  // Asks for the same scene again, so the level clock has to restart on the load itself and not on
  // a change of scene name.
  Scenes::Load("zz_TimeScene");
  StepFrames(1);  // the load happens at the end of this frame
  EXPECT_NEAR(Time::SinceLevelLoad(), 0.0, 1e-9);
  StepFrames(30);
  EXPECT_NEAR(Time::SinceLevelLoad(), 0.5, 1e-9);
  // The game clock runs on across the load: 60 + 1 + 30 frames make 91/60 s, although the level
  // clock restarted.
  EXPECT_NEAR(Time::Now(), 91.0 / 60.0, 1e-9);
  Time::SetScale(0.5f);
  StepFrames(30);
  EXPECT_NEAR(Time::SinceLevelLoad(), 0.75, 1e-9) << "scaled";
}

}  // namespace
}  // namespace aq
