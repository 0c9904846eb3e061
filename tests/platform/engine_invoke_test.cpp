// Delayed and repeating calls by method name, on scaled time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "support/scene_test.h"

namespace aq {
namespace {

// Checks calls that a behaviour schedules under a name: when they run, in what order, and how they
// are cancelled. Each test schedules methods or lambdas on a Caller, steps frames, then compares
// counters or recorded frame numbers with the expected ones. Scheduling by itself runs nothing;
// calls come due while frames are stepped, measured in scaled time. The parameterized suites cover
// delays and repeat counts, the plain tests cover cancelling, rescheduling from inside a call, and
// removal of the owner.
class Caller final : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  int spawns = 0;
  std::vector<uint64_t> spawnFrames;
  void Spawn() {
    ++spawns;
    spawnFrames.push_back(Time::FrameCount());
  }
  // Schedules itself again from inside the call, as the game's spawners do.
  void Respawn() {
    Spawn();
    // Spawn has already counted this run, so runs 1 and 2 schedule another and run 3 does not: the
    // chain ends after three calls without a cancel.
    if (spawns < 3) Invoke("Respawn", 0.5, &Caller::Respawn);
  }
};

class EngineInvoke : public test::SceneTest {
 protected:
  Caller* MakeCaller(const char* name = "caller") { return CreateObject(name).AddComponent<Caller>(); }
};

struct DelayCase {
  const char* name;
  double delay;
  float scale;
  uint64_t expectFrame;  // the frame (1/60 s) in which the call runs
};

void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class EngineInvokeDelay : public EngineInvoke, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(EngineInvokeDelay, RunsOnceInTheFrameThatReachesTheDelay) {
  const DelayCase& c = GetParam();
  Caller* caller = MakeCaller();
  // The scale is set before scheduling, so the whole delay passes at that scale. At 0.5 a 1/60 s
  // frame adds 1/120 s, so a delay of 1 s is reached in frame 120.
  Time::SetScale(c.scale);
  caller->Invoke("Spawn", c.delay, &Caller::Spawn);
  EXPECT_TRUE(caller->IsInvoking("Spawn"));
  StepFrames(200);
  ASSERT_EQ(caller->spawns, 1);
  EXPECT_EQ(caller->spawnFrames[0], c.expectFrame);
  EXPECT_FALSE(caller->IsInvoking("Spawn"));
}

// A zero or negative delay still waits for the next frame, so both expect frame 1; 0.15 s takes
// 0.15 * 60 = 9 frames. The lambda turns the case names into test names, so they must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, EngineInvokeDelay,
                         ::testing::Values(DelayCase{"Zero", 0.0, 1.0f, 1}, DelayCase{"Negative", -1.0, 1.0f, 1},
                                           DelayCase{"OneFrame", 1.0 / 60.0, 1.0f, 1},
                                           DelayCase{"PointOneFive", 0.15, 1.0f, 9},
                                           DelayCase{"OneSecond", 1.0, 1.0f, 60},
                                           DelayCase{"OneSecondAtHalfSpeed", 1.0, 0.5f, 120},
                                           DelayCase{"TwoSecondsAtDoubleSpeed", 2.0, 2.0f, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CadenceCase {
  const char* name;
  double delay, period, seconds;
  int expectCalls;
};

void PrintTo(const CadenceCase& c, std::ostream* os) { *os << c.name; }

class EngineInvokeCadence : public EngineInvoke, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(EngineInvokeCadence, RepeatingCallsKeepTheirPeriod) {
  const CadenceCase& c = GetParam();
  Caller* caller = MakeCaller();
  caller->InvokeRepeating("Spawn", c.delay, c.period, &Caller::Spawn);
  StepSeconds(c.seconds);
  EXPECT_EQ(caller->spawns, c.expectCalls);
  EXPECT_TRUE(caller->IsInvoking("Spawn"));
}

// A call due exactly at the end counts too: 60 / 0.15 = 400 periods plus the call at 0 give 401,
// which leaves no room for drift over the minute. EveryFrame expects one call in each of its 60
// frames.
INSTANTIATE_TEST_SUITE_P(, EngineInvokeCadence,
                         ::testing::Values(CadenceCase{"RapidFireOneSecond", 0.0, 0.15, 1.0, 7},  // 0, 0.15 ... 0.90
                                           CadenceCase{"RapidFireAfterAPeriod", 0.15, 0.15, 1.0, 6},  // 0.15 ... 0.90
                                           CadenceCase{"DuckingSteps", 0.0, 0.05, 1.0, 21},           // 0 ... 1.00
                                           CadenceCase{"ChallengeEveryFour", 1.0, 4.0, 10.0, 3},      // 1, 5, 9
                                           CadenceCase{"EveryFrame", 0.0, 1.0 / 60.0, 1.0, 60},
                                           CadenceCase{"LongRun", 0.0, 0.15, 60.0, 401}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineInvoke, CancelByNameLeavesOtherNames) {
  Caller* caller = MakeCaller();
  int a = 0, b = 0;
  caller->InvokeRepeating("A", 0.0, 0.1, [&] { ++a; });
  caller->InvokeRepeating("B", 0.0, 0.1, [&] { ++b; });
  caller->Invoke("C", 1.0, [] {});
  StepFrames(1);
  caller->CancelInvoke("A");
  EXPECT_FALSE(caller->IsInvoking("A"));
  EXPECT_TRUE(caller->IsInvoking("B"));
  EXPECT_FALSE(caller->IsInvoking("Nothing"));
  StepSeconds(1.0);
  EXPECT_EQ(a, 1);
  // B is due at 0, 0.1 ... 1.0: one call in the first frame and ten in the next second.
  EXPECT_EQ(b, 11);
  caller->CancelInvoke();
  EXPECT_FALSE(caller->IsInvoking("B"));
  EXPECT_FALSE(caller->IsInvoking("C"));
  StepSeconds(1.0);
  EXPECT_EQ(b, 11);
}

TEST_F(EngineInvoke, CancelCoversEveryPendingCallOfThatName) {
  Caller* caller = MakeCaller();
  caller->Invoke("Spawn", 0.1, &Caller::Spawn);
  caller->Invoke("Spawn", 0.2, &Caller::Spawn);
  caller->CancelInvoke("Spawn");
  StepSeconds(1.0);
  EXPECT_EQ(caller->spawns, 0);
}

TEST_F(EngineInvoke, NamesBelongToTheirBehaviour) {
  Caller* a = MakeCaller("a");
  Caller* b = MakeCaller("b");
  a->InvokeRepeating("Spawn", 0.0, 0.1, &Caller::Spawn);
  b->InvokeRepeating("Spawn", 0.0, 0.1, &Caller::Spawn);
  // Cancelled before a frame has run, so even the call with zero delay is lost and a->spawns stays
  // 0. The entry of the same name on b is untouched and runs at 0, 0.1 ... 0.5, six times.
  a->CancelInvoke("Spawn");
  EXPECT_TRUE(b->IsInvoking("Spawn"));
  StepSeconds(0.5);
  EXPECT_EQ(a->spawns, 0);
  EXPECT_EQ(b->spawns, 6);
}

TEST_F(EngineInvoke, ARepeatingCallMayCancelItself) {
  Caller* caller = MakeCaller();
  int calls = 0;
  bool invokingInside = true;
  caller->InvokeRepeating("Tick", 0.0, 0.05, [&] {
    if (++calls == 3) {
      caller->CancelInvoke("Tick");
      // Read inside the running call: the name must already count as gone here, not just after the
      // call returns. The flag starts as true, so the test also fails if this line is not reached.
      invokingInside = caller->IsInvoking("Tick");
    }
  });
  StepSeconds(1.0);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(invokingInside);
  EXPECT_FALSE(caller->IsInvoking("Tick"));
}

TEST_F(EngineInvoke, ACallMayScheduleItselfAgain) {
  Caller* caller = MakeCaller();
  caller->Invoke("Respawn", 0.5, &Caller::Respawn);
  // Frame 30 reaches 0.5 s and the call schedules its successor from there, giving frames 60 and
  // 90.
  StepSeconds(0.5);
  EXPECT_EQ(caller->spawns, 1);
  EXPECT_TRUE(caller->IsInvoking("Respawn"));
  StepSeconds(2.0);
  EXPECT_EQ(caller->spawns, 3);
  EXPECT_EQ(caller->spawnFrames, (std::vector<uint64_t>{30, 60, 90}));
  EXPECT_FALSE(caller->IsInvoking("Respawn"));
}

TEST_F(EngineInvoke, DueCallsRunInTimeThenRequestOrder) {
  Caller* caller = MakeCaller();
  std::vector<std::string> order;
  caller->Invoke("Late", 0.03, [&] { order.push_back("late"); });
  caller->Invoke("First", 0.01, [&] { order.push_back("first"); });
  caller->Invoke("SecondA", 0.02, [&] { order.push_back("secondA"); });
  caller->Invoke("SecondB", 0.02, [&] { order.push_back("secondB"); });
  // One frame of 0.05 s passes all four due times at once, so the order cannot come from separate
  // frames. The two calls at 0.02 keep the order of their requests, and 0.03 comes last though it
  // was requested first.
  StepFrames(1, 0.05);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "secondA", "secondB", "late"}));
}

TEST_F(EngineInvoke, CallsOfARemovedBehaviourNeverRun) {
  Caller* killer = MakeCaller("killer");
  Caller* victim = MakeCaller("victim");
  int victimCalls = 0;  // the victim itself is freed by the end of the frame
  victim->Invoke("Spawn", 0.1, [&] { ++victimCalls; });
  victim->InvokeRepeating("Again", 0.1, 0.1, [&] { ++victimCalls; });
  // Due in the same pass, after the call that removes the victim.
  killer->Invoke("Kill", 0.05, [&] { Destroy(&victim->Object()); });
  StepSeconds(1.0);
  EXPECT_EQ(victimCalls, 0);

  SceneObject& host = CreateObject("host");
  Caller* alone = host.AddComponent<Caller>();
  int calls = 0;
  alone->InvokeRepeating("Tick", 0.0, 0.1, [&] { ++calls; });
  StepFrames(1);
  Destroy(alone);  // the behaviour alone; its object lives on
  StepSeconds(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Find("host"), &host);
}

TEST_F(EngineInvoke, ACallRemovingItsOwnObjectFinishes) {
  Caller* caller = MakeCaller();
  bool finished = false;
  int calls = 0;
  caller->InvokeRepeating("Die", 0.0, 0.05, [&] {
    ++calls;
    Destroy(&caller->Object());
    // Runs after the removal request, so the callable and what it captured must stay valid until
    // the call returns. Later repeats are dropped, which leaves calls at 1.
    finished = true;
  });
  StepSeconds(1.0);
  EXPECT_TRUE(finished);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace aq
