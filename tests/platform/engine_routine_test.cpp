// Routines: run at once until the first wait, resume when due, end with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "support/scene_test.h"

namespace aq {
namespace {

// The routines are members, so each resume works on this object's own fields. The counters the
// tests check are passed in as pointers to the test's locals, so they can still be read after the
// object is destroyed.
class Owner final : public Behaviour {
 public:
  std::vector<std::string> trace;
  int frames = 0;
  void Frame() override { ++frames; }

  Routine Steps() {
    trace.push_back("start");
    co_await Wait(0.5);
    trace.push_back("half");
    co_await NextFrame();
    trace.push_back("next");
    co_await Wait(0.5);
    trace.push_back("done");
  }
  Routine Ticker(int* n) {
    for (;;) {
      // Counts before it waits, so StartRoutine alone makes the count 1 and each later frame adds
      // one: after 3 frames it is 4. The loop has no exit, so only something outside the loop can
      // end it.
      ++*n;
      co_await NextFrame();
    }
  }
  // Stops itself on its second run; that run still finishes.
  Routine StopsItself(const RoutineId* id, int* n) {
    ++*n;
    co_await NextFrame();
    // The id comes by pointer because the first stretch runs inside StartRoutine, before the
    // caller has an id to store. By this second run the caller's variable has been filled in.
    StopRoutine(*id);
    ++*n;
    co_await NextFrame();
    ++*n;
  }
  Routine RemovesItsObject(int* before, int* after) {
    ++*before;
    Destroy(&Object());
    ++*before;  // finishes the call it is in
    co_await NextFrame();
    ++*after;
  }
  Routine FrameOfResume(WaitKind kind, double s, uint64_t* frame) {
    if (kind == WaitKind::Scaled)
      co_await Wait(s);
    else if (kind == WaitKind::Unscaled)
      co_await WaitUnscaled(s);
    else
      co_await NextFrame();
    *frame = Time::FrameCount();
    // Snapshot of the hook count. It equals the frame number only if this frame's Frame() ran
    // before the routine resumed; with the opposite order it would be one less.
    framesAtResume = frames;
  }
  Routine Parent(int* childRuns) {
    // The child is started on the same behaviour and makes its first count inside this call,
    // before the parent reaches its own wait.
    StartRoutine(Ticker(childRuns));
    co_await Wait(10.0);
  }
  // Stays -1 when the routine never resumes, which no real hook count can be.
  int framesAtResume = -1;
};

class EngineRoutine : public test::SceneTest {
 protected:
  Owner* MakeOwner(const char* name = "owner") { return CreateObject(name).AddComponent<Owner>(); }
};

TEST_F(EngineRoutine, RunsAtOnceUntilItsFirstWaitThenResumesWhenDue) {
  Owner* o = MakeOwner();
  RoutineId id = o->StartRoutine(o->Steps());
  EXPECT_TRUE(id);
  EXPECT_EQ(o->trace, (std::vector<std::string>{"start"}));
  // A frame is 1/60 s here, so 0.5 s takes 30 frames: after 29 the routine is still waiting, and
  // the next one resumes it.
  StepFrames(29);
  EXPECT_EQ(o->trace.size(), 1u);
  StepFrames(1);
  EXPECT_EQ(o->trace, (std::vector<std::string>{"start", "half"}));
  StepFrames(1);
  EXPECT_EQ(o->trace.back(), "next");
  // The second wait is counted from the resume in frame 31, so it falls due in frame 61. These 29
  // frames end at 60, one short.
  StepFrames(29);
  EXPECT_EQ(o->trace.back(), "next");
  StepFrames(1);
  EXPECT_EQ(o->trace.back(), "done");
  o->StopRoutine(id);  // stopping a finished routine is harmless
  StepFrames(1);
}

struct ResumeCase {
  const char* name;
  WaitKind kind;
  double seconds;
  float scale;
  // Frame number at which the routine resumes, or 0 if it must still be waiting when the test
  // ends.
  uint64_t expectFrame;
};

void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

class EngineRoutineResume : public EngineRoutine, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(EngineRoutineResume, ResumesInTheDueFrameAfterTheFrameHooks) {
  const ResumeCase& c = GetParam();
  Owner* o = MakeOwner();
  // The routine starts when the frame count is 1, so NextFrame resumes in 2 and one second at full
  // speed in 1 + 60 = 61. At half speed a scaled second takes 120 frames, giving 121.
  StepFrames(1);
  Time::SetScale(c.scale);
  uint64_t frame = 0;
  o->StartRoutine(o->FrameOfResume(c.kind, c.seconds, &frame));
  StepFrames(200);
  EXPECT_EQ(frame, c.expectFrame);
  if (frame) {
    EXPECT_EQ(o->framesAtResume, static_cast<int>(frame)) << "the frame hooks of that frame ran first";
  }
}

// The two zero-length rows mark the difference from NextFrame: a scaled wait of 0 resumes in the
// next frame while time runs, but never at scale 0, where NextFrame still does.
INSTANTIATE_TEST_SUITE_P(, EngineRoutineResume,
                         ::testing::Values(ResumeCase{"NextFrame", WaitKind::NextFrame, 0, 1.0f, 2},
                                           ResumeCase{"NextFramePaused", WaitKind::NextFrame, 0, 0.0f, 2},
                                           ResumeCase{"WaitZeroIsNextFrame", WaitKind::Scaled, 0.0, 1.0f, 2},
                                           ResumeCase{"WaitOneSecond", WaitKind::Scaled, 1.0, 1.0f, 61},
                                           ResumeCase{"WaitAtHalfSpeed", WaitKind::Scaled, 1.0, 0.5f, 121},
                                           ResumeCase{"WaitPaused", WaitKind::Scaled, 0.1, 0.0f, 0},
                                           ResumeCase{"WaitZeroPaused", WaitKind::Scaled, 0.0, 0.0f, 0},
                                           ResumeCase{"UnscaledAtHalfSpeed", WaitKind::Unscaled, 1.0, 0.5f, 61},
                                           ResumeCase{"UnscaledPaused", WaitKind::Unscaled, 1.0, 0.0f, 61}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class End { RemoveObject, RemoveBehaviour, Deactivate, DeactivateParent, StopById, StopAll };
struct EndCase {
  const char* name;
  End how;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EngineRoutineEnd : public EngineRoutine, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EngineRoutineEnd, EndsAndNeverResumes) {
  auto& parent = CreateObject("parent");
  // The owner sits under a parent so that one case can deactivate it from above; the bystander is
  // outside that tree and must not be affected by any case.
  auto& obj = CreateObject("owner", &parent);
  Owner* o = obj.AddComponent<Owner>();
  Owner* bystander = MakeOwner("bystander");
  // n counts the routine whose id is kept, k a second routine on the same owner, and m the
  // bystander's.
  int n = 0, m = 0, k = 0;
  RoutineId id = o->StartRoutine(o->Ticker(&n));
  o->StartRoutine(o->Ticker(&k));
  bystander->StartRoutine(bystander->Ticker(&m));
  StepFrames(3);
  EXPECT_EQ(n, 4);
  switch (GetParam().how) {
    case End::RemoveObject:
      Destroy(&obj);
      break;
    case End::RemoveBehaviour:
      Destroy(o);
      break;
    case End::Deactivate:
      obj.SetActive(false);
      break;
    case End::DeactivateParent:
      parent.SetActive(false);
      break;
    case End::StopById:
      o->StopRoutine(id);
      break;
    case End::StopAll:
      o->StopAllRoutines();
      break;
  }
  StepFrames(3);
  // Switching the object back on tells an ended routine from a paused one: a paused one would
  // start counting again in the next three frames.
  if (GetParam().how == End::Deactivate) obj.SetActive(true);
  if (GetParam().how == End::DeactivateParent) parent.SetActive(true);
  StepFrames(3);
  EXPECT_EQ(n, 4);
  // One count at the start plus 3 + 3 + 3 frames makes 10. A routine that ended after the first
  // three stays at 1 + 3 = 4.
  EXPECT_EQ(m, 10) << "other behaviours' routines go on";
  if (GetParam().how == End::StopById)
    EXPECT_EQ(k, 10) << "only the one stopped";
  else
    EXPECT_EQ(k, 4);
}

INSTANTIATE_TEST_SUITE_P(, EngineRoutineEnd,
                         ::testing::Values(EndCase{"RemoveObject", End::RemoveObject},
                                           EndCase{"RemoveBehaviour", End::RemoveBehaviour},
                                           EndCase{"Deactivate", End::Deactivate},
                                           EndCase{"DeactivateParent", End::DeactivateParent},
                                           EndCase{"StopById", End::StopById}, EndCase{"StopAll", End::StopAll}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineRoutine, DeactivatingForAMomentStillEndsTheRoutine) {
  auto& obj = CreateObject("owner");
  Owner* o = obj.AddComponent<Owner>();
  int n = 0;
  o->StartRoutine(o->Ticker(&n));
  StepFrames(1);
  // Off and on again between two routine passes; a disabled behaviour too.
  o->SetEnabled(false);
  obj.SetActive(false);
  obj.SetActive(true);
  o->SetEnabled(true);
  // Read after the object is active again, so the comparison covers only the frames that follow.
  const int before = n;
  StepFrames(3);
  EXPECT_EQ(n, before);
}

TEST_F(EngineRoutine, ADisabledBehaviourKeepsItsRoutines) {
  Owner* o = MakeOwner();
  int n = 0;
  o->StartRoutine(o->Ticker(&n));
  // Disabling the behaviour differs from deactivating its object: the routine goes on, and 1 + 3
  // frames gives 4.
  o->SetEnabled(false);
  StepFrames(3);
  EXPECT_EQ(n, 4);
}

TEST_F(EngineRoutine, StopFromInsideItself) {
  Owner* o = MakeOwner();
  int n = 0;
  RoutineId id;
  id = o->StartRoutine(o->StopsItself(&id, &n));
  // The second count comes in the first of these frames, together with the stop. The other three
  // would show a third count if the stop had not held.
  StepFrames(4);
  EXPECT_EQ(n, 2);
}

TEST_F(EngineRoutine, RemovingItsOwnObjectFinishesTheCallThenEnds) {
  Owner* o = MakeOwner();
  int before = 0, after = 0;
  o->StartRoutine(o->RemovesItsObject(&before, &after));
  StepFrames(3);
  EXPECT_EQ(before, 2);
  EXPECT_EQ(after, 0);
}

TEST_F(EngineRoutine, StartOnAnInactiveObjectDoesNothing) {
  auto& obj = CreateObject("owner");
  Owner* o = obj.AddComponent<Owner>();
  obj.SetActive(false);
  int n = 0;
  // The returned id tests false. Since n stays 0, even the stretch before the first wait was not
  // run: calling Ticker only makes the Routine, and a refused start leaves its body untouched.
  EXPECT_FALSE(o->StartRoutine(o->Ticker(&n)));
  obj.SetActive(true);
  StepFrames(2);
  EXPECT_EQ(n, 0);
}

TEST_F(EngineRoutine, ARoutineMayStartAnother) {
  Owner* o = MakeOwner();
  int child = 0;
  o->StartRoutine(o->Parent(&child));
  EXPECT_EQ(child, 1);
  StepFrames(2);
  EXPECT_EQ(child, 3);
  // Parent is still in its ten-second wait here, so both routines are pending when the object
  // goes. The child's count stays at 1 + 2 = 3.
  Destroy(&o->Object());
  StepFrames(2);
  EXPECT_EQ(child, 3);
}

}  // namespace
}  // namespace aq
