// Removal: at once for game logic, hooks end, timed removal on scaled time, notifications die
// with the behaviour that registered them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "support/scene_test.h"

namespace aq {
namespace {

// What a victim has heard; kept outside it so a test can read it after the victim is freed.
struct Heard {
  int fixed = 0, frames = 0, lates = 0, triggers = 0, downs = 0, disables = 0, destroys = 0;
};

// Counts its hooks; runs test code from any of them.
class Victim final : public Behaviour {
 public:
  Heard own;
  // Points at the victim's own counters unless a test redirects it. Reading the counts after the
  // sweep needs an outside Heard, because own is freed with the victim.
  Heard* heard = &own;
  std::function<void()> onFrame, onDestroy;
  void FixedStep() override { ++heard->fixed; }
  void Frame() override {
    ++heard->frames;
    if (onFrame) onFrame();
  }
  void LateFrame() override { ++heard->lates; }
  void OnTriggerEnter(Collider&) override { ++heard->triggers; }
  void OnPointerDown(PointerEvent&) override { ++heard->downs; }
  void OnDisable() override { ++heard->disables; }
  void OnDestroy() override {
    ++heard->destroys;
    if (onDestroy) onDestroy();
  }
};

// Runs code in a chosen hook, before or after the victim (by creation order).
class Killer final : public Behaviour {
 public:
  std::function<void()> onFixed, onFrame, onLate;
  void FixedStep() override { Run(onFixed); }
  void Frame() override { Run(onFrame); }
  void LateFrame() override { Run(onLate); }

 private:
  static void Run(const std::function<void()>& f) {
    if (!f) return;
    auto copy = f;  // the call may replace the hook it runs from
    copy();
  }
};

class EngineRemoval : public test::SceneTest {
 protected:
  Victim* MakeVictim(const char* name = "victim", const char* tag = "Victim") {
    auto& o = CreateObject(name);
    o.SetTag(tag);
    return o.AddComponent<Victim>();
  }
};

TEST_F(EngineRemoval, RemovedObjectIsGoneForGameLogicOnTheNextLine) {
  Victim* v = MakeVictim();
  Ref<SceneObject> ref(&v->Object());
  Ref<Victim> vref(v);
  auto* killer = CreateObject("killer").AddComponent<Killer>();
  StepFrames(1);
  bool checked = false;
  killer->onFrame = [&] {
    Destroy(&v->Object());
    EXPECT_FALSE(ref);
    EXPECT_FALSE(vref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(Find("victim"), nullptr);
    EXPECT_EQ(FindWithTag("Victim"), nullptr);
    EXPECT_EQ(CountWithTag("Victim"), 0u);
    EXPECT_EQ(FindObject<Victim>(), nullptr);
    EXPECT_EQ(FindAll<Victim>().Count(), 0u);
    // v can still be dereferenced here: removal hides the object at once, but its memory stays
    // until the sweep at the end of the frame.
    EXPECT_TRUE(v->Object().IsDestroyed());
    EXPECT_EQ(v->heard->destroys, 0) << "the removal hooks run in the end-of-frame sweep";
    // Replaces the hook while it is running. Run calls a copy, so the lambda and its captures stay
    // alive until it returns.
    killer->onFrame = nullptr;
    checked = true;
  };
  StepFrames(1);
  EXPECT_TRUE(checked);
  EXPECT_EQ(engine().Stats().liveObjects, 1u);
}

TEST_F(EngineRemoval, SelfRemovalFinishesTheCurrentCallThenNoMoreHooks) {
  Victim* v = MakeVictim();
  // The value -1 marks a count that was not written, so a missing OnDestroy fails the checks. The
  // counts are copied out in that hook because the victim and its own counters are gone
  // afterwards.
  int frames = -1, lates = -1, disables = -1, destroys = -1;
  bool ranToTheEnd = false;
  v->onFrame = [&] {
    Destroy(&v->Object());
    v->GetTransform().localPosition = {1, 2};  // the object is still there for this call
    ranToTheEnd = true;
  };
  v->onDestroy = [&] {
    frames = v->heard->frames;
    lates = v->heard->lates;
    disables = v->heard->disables;
    destroys = v->heard->destroys;
  };
  StepFrames(3, 0.02);
  EXPECT_TRUE(ranToTheEnd);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(lates, 0) << "no late-frame hook after removal in the same frame";
  EXPECT_EQ(disables, 1) << "OnDisable comes before OnDestroy";
  EXPECT_EQ(destroys, 1);
}

enum class Hook { FixedStep, Frame, LateFrame, Repeating, Routine, Trigger, Pointer };
struct AfterRemovalCase {
  const char* name;
  Hook killIn;
  int fixedAfter, framesAfter, latesAfter;  // hooks the victim still gets in the killing frame
};

// Raises *n when started and again each time a frame resumes it. The loop has no end of its own,
// so n must point to something that outlives the routine.
Routine CountForever(int* n) {
  for (;;) {
    ++*n;
    co_await NextFrame();
  }
}

void PrintTo(const AfterRemovalCase& c, std::ostream* os) { *os << c.name; }

class EngineRemovalHooks : public EngineRemoval, public ::testing::WithParamInterface<AfterRemovalCase> {};

// Removed by an earlier behaviour in the same pass, the victim misses every later hook.
TEST_P(EngineRemovalHooks, RemovedObjectGetsNoLaterHookOfAnyKind) {
  const AfterRemovalCase& c = GetParam();
  // Created before the victim so that its hooks run first in a pass; the other order would let the
  // victim still get the hook in which it is removed.
  auto* killer = CreateObject("killer").AddComponent<Killer>();
  Victim* v = MakeVictim();
  Heard h;  // read after the victim is gone
  v->heard = &h;
  int calls = 0;
  // The period of 0.01 s is shorter than the 0.02 s frame, so a call is due in the killing frame
  // and its absence must come from the removal.
  if (c.killIn == Hook::Repeating) v->InvokeRepeating("Tick", 0.0, 0.01, [&] { ++calls; });
  if (c.killIn == Hook::Routine) v->StartRoutine(CountForever(&calls));
  if (c.killIn == Hook::Trigger) v->Object().AddComponent<Collider>()->isTrigger = true;
  if (c.killIn == Hook::Pointer) v->Object().AddComponent<Collider>();
  // An ordinary frame starts the victim first. The counts are then taken as a baseline and calls
  // is cleared, so the checks below cover what happens from the killing frame on.
  StepFrames(1, 0.02);
  const int fixed = h.fixed, frames = h.frames, lates = h.lates;
  calls = 0;

  Ref<SceneObject> target(&v->Object());
  // Holds a Ref rather than the pointer, because the hook stays set and may run again after the
  // victim has been freed; Get then yields null.
  auto kill = [target] { Destroy(target.Get()); };  // later frames find it gone
  switch (c.killIn) {
    case Hook::FixedStep:
      killer->onFixed = kill;
      break;
    case Hook::LateFrame:
      killer->onLate = kill;
      break;
    case Hook::Trigger:
      // FixedStep runs before the step and contacts are delivered after it, so the victim is
      // already gone when its overlap with toucher would be reported.
      killer->onFixed = kill;  // the overlap begins in the same step
      CreateObject("toucher").AddComponent<Collider>();
      break;
    default:
      killer->onFrame = kill;
      break;
  }
  StepFrames(1, 0.02);
  if (c.killIn == Hook::Pointer) Tap({0, 0});

  EXPECT_EQ(h.fixed - fixed, c.fixedAfter);
  EXPECT_EQ(h.frames - frames, c.framesAfter);
  EXPECT_EQ(h.lates - lates, c.latesAfter);
  EXPECT_EQ(h.triggers, 0);
  EXPECT_EQ(h.downs, 0);
  EXPECT_EQ(calls, 0) << "repeating calls and routines of a removed behaviour never run";
  EXPECT_EQ(h.destroys, 1);
}

// The counts follow the order of a frame: fixed step, Frame, LateFrame. Killed in Frame, the
// victim has already had its FixedStep, hence 1, 0, 0; killed in LateFrame it has also had its
// Frame, hence 1, 1, 0. Repeating and Routine are killed from Frame as well, so their calls must
// come later in the frame than that hook.
INSTANTIATE_TEST_SUITE_P(, EngineRemovalHooks,
                         ::testing::Values(AfterRemovalCase{"FixedStep", Hook::FixedStep, 0, 0, 0},
                                           AfterRemovalCase{"Frame", Hook::Frame, 1, 0, 0},
                                           AfterRemovalCase{"LateFrame", Hook::LateFrame, 1, 1, 0},
                                           AfterRemovalCase{"Repeating", Hook::Repeating, 1, 0, 0},
                                           AfterRemovalCase{"Routine", Hook::Routine, 1, 0, 0},
                                           AfterRemovalCase{"Trigger", Hook::Trigger, 0, 0, 0},
                                           AfterRemovalCase{"Pointer", Hook::Pointer, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineRemoval, ChildrenGoWithTheirParent) {
  auto& parent = CreateObject("parent");
  auto& child = CreateObject("child", &parent);
  auto& grandchild = CreateObject("grandchild", &child);
  auto* gv = grandchild.AddComponent<Victim>();
  Ref<SceneObject> c(&child), g(&grandchild);
  StepFrames(1);
  Destroy(&parent);
  // The references to child and grandchild are empty right away, before the sweep, though just the
  // parent was named in the removal.
  EXPECT_FALSE(c);
  EXPECT_FALSE(g);
  EXPECT_EQ(Find("grandchild"), nullptr);
  gv->onDestroy = [&] { EXPECT_EQ(gv->heard->disables, 1); };
  StepFrames(1);
  EXPECT_EQ(engine().Stats().liveObjects, 0u);
}

TEST_F(EngineRemoval, RemovingAChildKeepsTheParent) {
  auto& parent = CreateObject("parent");
  auto& a = CreateObject("a", &parent);
  CreateObject("b", &parent);
  StepFrames(1);
  Destroy(&a);
  // The transform leaves out a removed child at once, so b has moved up to index 0 before the
  // sweep has run.
  EXPECT_EQ(parent.transform.ChildCount(), 1);
  EXPECT_EQ(parent.transform.Child(0)->name, "b");
  EXPECT_EQ(parent.transform.Find("a"), nullptr);
  StepFrames(1);
  EXPECT_EQ(parent.Children().size(), 1u);
  EXPECT_EQ(engine().Stats().liveObjects, 2u);
}

TEST_F(EngineRemoval, RemovingAComponentKeepsItsObject) {
  Victim* v = MakeVictim();
  StepFrames(1);
  Ref<Victim> ref(v);
  Destroy(v);
  EXPECT_FALSE(ref);
  EXPECT_EQ(v->Object().GetComponent<Victim>(), nullptr);
  EXPECT_NE(Find("victim"), nullptr);
  StepFrames(1);
  ASSERT_NE(Find("victim"), nullptr);
  EXPECT_TRUE(Find("victim")->Components().empty());
}

TEST_F(EngineRemoval, AStaleRefStaysNullWhenItsSlotIsReused) {
  auto* first = &CreateObject("first");
  Ref<SceneObject> stale(first);
  Destroy(first);
  // The slot becomes free in the sweep, not in Destroy, so a frame must pass before second can
  // take it.
  StepFrames(1);
  auto& second = CreateObject("second");
  // With equal indices alone the old reference would now lead to second, so a handle must carry
  // something more than the index to tell the two apart.
  EXPECT_EQ(second.GetHandle().index, stale.GetHandle().index) << "the slot is reused";
  EXPECT_FALSE(stale);
  EXPECT_TRUE(Ref<SceneObject>(&second));
}

TEST_F(EngineRemoval, RemovalHooksMayCreateAndRemoveObjects) {
  Victim* v = MakeVictim();
  Victim* other = MakeVictim("other", "Other");
  Heard otherHeard;
  other->heard = &otherHeard;
  Template heir{"zz_heir", [](SceneObject& o) { o.SetTag("Heir"); }};
  v->onDestroy = [&] {
    Instantiate(heir);
    Destroy(&other->Object());
  };
  StepFrames(1);
  Destroy(&v->Object());
  StepFrames(1);
  EXPECT_EQ(otherHeard.destroys, 1) << "an object removed from a removal hook is swept in the same pass";
  EXPECT_EQ(CountWithTag("Heir"), 1u);
  EXPECT_EQ(engine().Stats().liveObjects, 1u);
}

// ---- timed removal ----

struct TimedCase {
  const char* name;
  float timeScale;
  std::vector<double> requests;  // in order; 0 means "now"
  bool cancelAfterFirst;
  int expectFrame;  // frame (1/60 s) in whose sweep it goes; -1: never within 300 frames
};

void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.name; }

class EngineTimedRemoval : public EngineRemoval, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(EngineTimedRemoval, GoesAtTheFirstScheduledScaledTime) {
  const TimedCase& c = GetParam();
  Time::SetScale(c.timeScale);
  SceneObject* o = &CreateObject("timed");
  Ref<SceneObject> ref(o);
  for (size_t i = 0; i < c.requests.size(); ++i) {
    // Zero selects the one-argument form, which removes at once instead of at a scheduled time,
    // and so overrides a request that is still pending.
    if (c.requests[i] == 0)
      Destroy(o);
    else
      Destroy(o, c.requests[i]);
    if (i == 0 && c.cancelAfterFirst) CancelDestroy(o);
  }
  int goneAt = -1;
  for (int f = 1; f <= 300 && goneAt < 0; ++f) {
    StepFrames(1);
    // An immediate removal has emptied the reference before the loop starts, but it is first read
    // after one frame, so that case reports 1.
    if (!ref) goneAt = f;
  }
  EXPECT_EQ(goneAt, c.expectFrame);
}

// A pending request holds against later timed ones until it is cancelled: 1.0 then 0.5 goes at
// frame 60, while 0.5 cancelled and then 1.5 goes at 1.5 * 60 = 90. At scale 0.5 a frame adds
// 1/120 s, so 1 s takes 120 frames.
INSTANTIATE_TEST_SUITE_P(, EngineTimedRemoval,
                         ::testing::Values(TimedCase{"OneSecond", 1.0f, {1.0}, false, 60},
                                           TimedCase{"HalfSpeedTakesTwice", 0.5f, {1.0}, false, 120},
                                           TimedCase{"DoubleSpeedTakesHalf", 2.0f, {1.0}, false, 30},
                                           TimedCase{"PausedNeverGoes", 0.0f, {0.5}, false, -1},
                                           TimedCase{"FirstWinsOverEarlier", 1.0f, {1.0, 0.5}, false, 60},
                                           TimedCase{"FirstWinsOverLater", 1.0f, {0.5, 2.0}, false, 30},
                                           TimedCase{"ImmediateBeatsPending", 1.0f, {2.0, 0.0}, false, 1},
                                           TimedCase{"Cancelled", 1.0f, {0.5}, true, -1},
                                           TimedCase{"CancelledThenRescheduled", 1.0f, {0.5, 1.5}, true, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineRemoval, TimedRemovalWaitsWhilePausedAndResumes) {
  SceneObject* o = &CreateObject("timed");
  Ref<SceneObject> ref(o);
  Destroy(o, 0.5);
  StepFrames(15);  // 0.25 s
  Time::SetScale(0.0f);
  StepFrames(120);
  EXPECT_TRUE(ref);
  Time::SetScale(1.0f);
  // 15 + 14 frames make 29/60 s, just short of 0.5, and one more reaches it. The 120 paused frames
  // add nothing.
  StepFrames(14);
  EXPECT_TRUE(ref);
  StepFrames(1);
  EXPECT_FALSE(ref);
}

TEST_F(EngineRemoval, TimedRemovalOfASurvivorOutlivesASceneChange) {
  Scenes::Register({"zz_RemovalA", -1, [](Scene& s) { s.Create("a"); }});
  Scenes::Register({"zz_RemovalB", -1, [](Scene& s) { s.Create("b"); }});
  ASSERT_TRUE(LoadScene("zz_RemovalA"));
  SceneObject* keeper = &CreateObject("keeper");
  DontDestroyOnLoad(keeper);
  Ref<SceneObject> ref(keeper);
  Destroy(keeper, 0.5);
  // The load is carried out during the next frame. The timer must run on through it, since that
  // frame and the 30 after it together cover the 0.5 s.
  Scenes::Load("zz_RemovalB");
  StepFrames(1);
  ASSERT_EQ(Scenes::ActiveName(), "zz_RemovalB");
  EXPECT_TRUE(ref);
  StepSeconds(0.5);
  EXPECT_FALSE(ref) << "the pending removal of a survivor is kept across the load";
}

// ---- notifications ----

class Listener final : public Behaviour {
 public:
  void Listen(std::vector<std::string>* heard, std::string id) {
    // Registers with this as owner, so the handler is dropped with the behaviour. It captures the
    // pointer and the id by value, as both parameters are gone when a scene unloads; the vector
    // itself must outlive the handler.
    Scenes::Unloaded().Add(this, [heard, id](const std::string& scene) { heard->push_back(id + ":" + scene); });
  }
};

TEST_F(EngineRemoval, NotificationHandlersDieWithTheirBehaviour) {
  Event<int> ping;
  int a = 0, b = 0, free = 0;
  auto* va = MakeVictim("a");
  auto* vb = MakeVictim("b");
  ping.Add(va, [&](int n) { a += n; });
  ping.Add(vb, [&](int n) { b += n; });
  ping.Add(nullptr, [&](int n) { free += n; });
  ping.Fire(1);
  Destroy(&va->Object());
  ping.Fire(10);  // same frame: already gone
  EXPECT_EQ(ping.LiveCount(), 2u);
  StepFrames(1);
  ping.Fire(100);
  EXPECT_EQ(a, 1);
  // The handler of b heard 1, 10 and 100, while a heard just the first, as its owner was removed
  // before the second Fire. The handler without an owner is tied to no behaviour and goes on.
  EXPECT_EQ(b, 111);
  EXPECT_EQ(free, 111);
  Destroy(vb);  // the component alone
  ping.Fire(1000);
  EXPECT_EQ(b, 111);
  EXPECT_EQ(ping.LiveCount(), 1u);
}

TEST_F(EngineRemoval, AHandlerRemovedWhileTheNotificationRunsIsNotCalled) {
  Event<> ping;
  auto* first = MakeVictim("first");
  auto* second = MakeVictim("second");
  int secondCalls = 0;
  // This handler is registered first and so runs first; the Fire already under way must check the
  // next owner again before calling its handler.
  ping.Add(first, [&] { Destroy(&second->Object()); });
  ping.Add(second, [&] { ++secondCalls; });
  ping.Fire();
  EXPECT_EQ(secondCalls, 0);
}

// A listener that fires the same notification again must not make the outer pass skip anyone,
// even when a dead listener is dropped in between.
TEST_F(EngineRemoval, ANestedNotificationSkipsNoListener) {
  Event<int> ping;
  auto* dead = MakeVictim("dead");
  std::vector<std::pair<char, int>> calls;
  ping.Add(dead, [&](int n) { calls.push_back({'d', n}); });
  ping.Add(nullptr, [&](int n) {
    calls.push_back({'a', n});
    // The test on n stops the nesting at one level. The listener a gets 0 and fires 1, which
    // reaches a and b; then the outer pass goes on to b with 0.
    if (n == 0) ping.Fire(1);
  });
  ping.Add(nullptr, [&](int n) { calls.push_back({'b', n}); });
  Destroy(&dead->Object());
  ping.Fire(0);
  EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 0}, {'a', 1}, {'b', 1}, {'b', 0}}));
  EXPECT_EQ(ping.LiveCount(), 2u);
}

// Objects made by removal hooks while a scene unloads belong to the old scene, not the new one.
TEST_F(EngineRemoval, ObjectsMadeWhileASceneUnloadsGoWithIt) {
  Scenes::Register({"zz_RemovalOld", -1, [](Scene& s) {
                      auto* v = s.Create("old").AddComponent<Victim>();
                      v->onDestroy = [] { CreateObject("made in OnDestroy"); };
                    }});
  Scenes::Register({"zz_RemovalNew", -1, [](Scene& s) { s.Create("new"); }});
  ASSERT_TRUE(LoadScene("zz_RemovalOld"));
  Scenes::Unloaded().Add(nullptr, [](const std::string&) { CreateObject("made on unload"); });
  // Unloading the old scene runs both creators, one from OnDestroy and one from the unload
  // notification, so both objects must be gone before the count below is taken.
  ASSERT_TRUE(LoadScene("zz_RemovalNew"));
  EXPECT_EQ(Find("made in OnDestroy"), nullptr);
  EXPECT_EQ(Find("made on unload"), nullptr);
  EXPECT_NE(Find("new"), nullptr);
  EXPECT_EQ(engine().AllObjects().size(), 1u);
}

// Tearing the engine down while removal hooks keep making objects must still free them all.
TEST_F(EngineRemoval, ClearingRemovesWhatRemovalHooksMake) {
  for (int i = 0; i < 3; ++i) {
    auto* v = MakeVictim();
    v->onDestroy = [] {
      CreateObject("orphan").AddComponent<Victim>()->onDestroy = [] { CreateObject("grandorphan"); };
    };
  }
  engine().Clear();
  EXPECT_TRUE(engine().AllObjects().empty());
}

TEST_F(EngineRemoval, ClearingEndsEvenWhenEveryRemovalMakesAnother) {
  // Static, so that the lambda can name breed without capturing it, and copies held by victims do
  // not refer to a dead local. born is reset below because a static keeps its value if the test is
  // run again.
  static std::function<void()> breed;
  static int born;
  born = 0;
  breed = [] {
    ++born;
    CreateObject("again").AddComponent<Victim>()->onDestroy = breed;
  };
  MakeVictim()->onDestroy = breed;
  // Each removal hook creates another victim, so Clear cannot just loop until nothing is left; it
  // must come to an end by itself and still leave no object.
  engine().Clear();
  EXPECT_TRUE(engine().AllObjects().empty());
  EXPECT_GT(born, 0);
  breed = nullptr;
}

// The unload notification fires before the old scene's objects go, so a scene's own handler
// hears its own unload; afterwards the removed behaviour is never called again.
TEST_F(EngineRemoval, SceneUnloadIsHeardByTheLeavingSceneOnlyOnce) {
  static std::vector<std::string> heard;
  heard.clear();
  Scenes::Register(
      {"zz_UnloadTank", -1, [](Scene& s) { s.Create("tank").AddComponent<Listener>()->Listen(&heard, "tank"); }});
  Scenes::Register({"zz_UnloadNext", -1, [](Scene& s) { s.Create("next"); }});
  Scenes::Register({"zz_UnloadLast", -1, [](Scene& s) { s.Create("last"); }});
  ASSERT_TRUE(LoadScene("zz_UnloadTank"));
  auto* keeper = CreateObject("keeper").AddComponent<Listener>();
  keeper->Listen(&heard, "keeper");
  DontDestroyOnLoad(&keeper->Object());

  Scenes::Load("zz_UnloadNext");
  StepFrames(1);
  Scenes::Load("zz_UnloadLast");
  StepFrames(1);
  // The keeper survives both loads and hears both names. The tank goes with the first scene and
  // has one entry, ahead of the keeper's because it registered earlier.
  EXPECT_EQ(heard, (std::vector<std::string>{"tank:zz_UnloadTank", "keeper:zz_UnloadTank", "keeper:zz_UnloadNext"}));
}

}  // namespace
}  // namespace aq
