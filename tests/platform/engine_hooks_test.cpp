// Hook order: Awake at instantiation, the creation hook after the instantiating code returns and
// before the first physics step or frame, enable/disable, and the order of components.
#include <gtest/gtest.h>

#include <algorithm>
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

// Shared by every probe and appended to in call order, so a test can compare one sequence across
// several objects. The log outlives a test, so the fixture empties it in SetUp.
std::vector<std::string> g_log;

// Writes "<id>.<Hook>" for every hook it gets.
class Probe final : public Behaviour {
 public:
  explicit Probe(std::string id = "p") : id(std::move(id)) {}
  std::string id;
  int field = 0;
  // In the spawn test -1 means OnCreate never ran, 0 that it ran before the test set field, and 42
  // that it ran afterwards.
  int fieldAtCreate = -1;
  bool foundAtAwake = false;

  void Awake() override {
    Log("Awake");
    // Compares with its own object, so the flag stays false if the search finds nothing or finds
    // another object with the same tag.
    foundAtAwake = FindWithTag("ProbeTag") == &Object();
  }
  void OnCreate() override {
    fieldAtCreate = field;
    Log("OnCreate");
  }
  void OnEnable() override { Log("OnEnable"); }
  void OnDisable() override { Log("OnDisable"); }
  void FixedStep() override { Log("FixedStep"); }
  void Frame() override { Log("Frame"); }
  void LateFrame() override { Log("LateFrame"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* hook) { g_log.push_back(id + "." + hook); }
};

// Runs test code from inside a chosen hook.
class Host final : public Behaviour {
 public:
  std::function<void()> onCreate, onFixed, onFrame, onLate, onPointerDown, onTrigger;
  void OnCreate() override { Run(onCreate); }
  void FixedStep() override { Run(onFixed); }
  void Frame() override { Run(onFrame); }
  void LateFrame() override { Run(onLate); }
  void OnPointerDown(PointerEvent&) override { Run(onPointerDown); }
  void OnTriggerEnter(Collider&) override { Run(onTrigger); }

 private:
  // Takes the slot by reference so that it can empty the member itself; an empty slot is simply
  // skipped, since a case fills only the one it needs.
  static void Run(std::function<void()>& f) {
    if (!f) return;
    // The callback is moved to a local before the call, so it stays alive while it runs even if
    // the slot changes. A moved-from std::function is valid but unspecified, which is why the slot
    // is also set to nullptr.
    auto once = std::move(f);  // each hook spawns once
    f = nullptr;
    once();
  }
};

// The id "new" keeps this probe's entries apart from those of other objects, and the tag is what
// both the probe and the spawn test search for.
Template g_probeTemplate{"zz_probe", [](SceneObject& o) {
                           o.SetTag("ProbeTag");
                           o.AddComponent<Probe>("new");
                         }};

// Returns the entries of one probe with the prefix cut off: for "new." the entry "new.Awake"
// becomes "Awake". Pass the dot as well, or the id "a" would also match an id such as "ab".
std::vector<std::string> Only(const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& s : g_log)
    if (s.rfind(prefix, 0) == 0) out.push_back(s.substr(prefix.size()));
  return out;
}

// Gives v.size() when the string is absent, so a caller tests for presence by comparing with the
// size.
size_t IndexOf(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<size_t>(std::find(v.begin(), v.end(), s) - v.begin());
}

class EngineHooks : public test::SceneTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, so anything logged during it is dropped too.
    SceneTest::SetUp();
    g_log.clear();
  }
};

enum class Where { Outside, CreationHook, FixedStep, Frame, LateFrame, DelayedCall, Routine, PointerDown, Trigger };

struct SpawnCase {
  const char* name;
  Where where;
};

// The callback is taken by value because a coroutine keeps its by-value parameters in its own
// frame; a reference could dangle once the caller's temporary is gone.
Routine SpawnAfterAFrame(std::function<void()> spawn) {
  co_await NextFrame();
  spawn();
}

// Googletest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }

class EngineHooksSpawn : public EngineHooks, public ::testing::WithParamInterface<SpawnCase> {};

// Wherever an object is made, its creation hook sees fields set right after Instantiate and
// comes before its first physics step and frame; searches find it at once.
TEST_P(EngineHooksSpawn, CreationHookComesAfterTheSpawningCodeAndBeforeTheFirstStep) {
  Probe* made = nullptr;
  bool foundRightAway = false;
  bool awokeInsideInstantiate = false;
  // Captures the test's locals by reference, so it may run only while the test body is still
  // active; StepFrames below is called within that time.
  auto spawn = [&] {
    SceneObject* o = Instantiate(g_probeTemplate, {5, 5});
    made = o->GetComponent<Probe>();
    // Read directly after Instantiate, with no frame in between, so the entry can only be there if
    // Awake ran inside the call. The empty check guards the index.
    awokeInsideInstantiate = !Only("new.").empty() && Only("new.")[0] == "Awake";
    foundRightAway = FindWithTag("ProbeTag") == o && FindObject<Probe>() == made;
    // Set only after Instantiate has returned; OnCreate can see 42 only if the engine holds it
    // back until later.
    made->field = 42;
  };

  auto& hostObj = CreateObject("host");
  hostObj.transform.localPosition = {0, 0};
  auto* host = hostObj.AddComponent<Host>();
  switch (GetParam().where) {
    case Where::Outside:
      spawn();
      break;
    case Where::CreationHook:
      host->onCreate = spawn;
      break;
    case Where::FixedStep:
      host->onFixed = spawn;
      break;
    case Where::Frame:
      host->onFrame = spawn;
      break;
    case Where::LateFrame:
      host->onLate = spawn;
      break;
    case Where::DelayedCall:
      host->Invoke("Spawn", 0.05, spawn);
      break;
    case Where::Routine:
      host->StartRoutine(SpawnAfterAFrame(spawn));
      break;
    case Where::PointerDown:
      hostObj.AddComponent<Collider>()->SetBox({1, 1});
      Press({0, 0});
      // Filled in after Press has returned, so this case relies on the press being delivered
      // during StepFrames.
      host->onPointerDown = spawn;
      break;
    case Where::Trigger: {
      // Only the host's collider is a trigger; the second object is there to enter it.
      hostObj.AddComponent<Collider>()->isTrigger = true;
      CreateObject("other").AddComponent<Collider>()->SetBox({1, 1});
      host->onTrigger = spawn;
      break;
    }
  }
  // Twelve frames leave time for the delayed call and the routine's one-frame wait, and then for
  // the new object's first physics step and frame.
  StepFrames(12);

  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(awokeInsideInstantiate);
  EXPECT_TRUE(foundRightAway);
  EXPECT_TRUE(made->foundAtAwake) << "the template's tag is set before Awake";
  EXPECT_EQ(made->fieldAtCreate, 42);
  auto hooks = Only("new.");
  // Guards the indexes below and asks for at least one hook after the first three.
  ASSERT_GE(hooks.size(), 4u);
  EXPECT_EQ(hooks[0], "Awake");
  EXPECT_EQ(hooks[1], "OnEnable");
  EXPECT_EQ(hooks[2], "OnCreate");
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "OnCreate"), 1);
  // The first three entries are already fixed, so a step or frame hook found here must come after
  // OnCreate. Which of the two comes first is left open, as it depends on where the object was
  // made.
  EXPECT_NE(IndexOf(hooks, "FixedStep"), hooks.size());
  EXPECT_NE(IndexOf(hooks, "Frame"), hooks.size());
}

// The empty first argument leaves the suite without a prefix. The lambda names each test after its
// case, so case names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , EngineHooksSpawn,
    ::testing::Values(SpawnCase{"Outside", Where::Outside}, SpawnCase{"CreationHook", Where::CreationHook},
                      SpawnCase{"FixedStep", Where::FixedStep}, SpawnCase{"Frame", Where::Frame},
                      SpawnCase{"LateFrame", Where::LateFrame}, SpawnCase{"DelayedCall", Where::DelayedCall},
                      SpawnCase{"Routine", Where::Routine}, SpawnCase{"PointerDown", Where::PointerDown},
                      SpawnCase{"Trigger", Where::Trigger}),
    [](const auto& info) { return std::string(info.param.name); });

// A frame of 0.04 holds two physics steps, so the 0.02 used by other tests gives exactly one.
// OnCreate comes once, ahead of both steps.
TEST_F(EngineHooks, OneFrameRunsTheHooksInLoopOrder) {
  CreateObject("a").AddComponent<Probe>("a");
  StepFrames(1, 0.04);  // two physics steps
  EXPECT_EQ(Only("a."), (std::vector<std::string>{"Awake", "OnEnable", "OnCreate", "FixedStep", "FixedStep", "Frame",
                                                  "LateFrame"}));
}

TEST_F(EngineHooks, ComponentsOfOneObjectGetHooksInTheOrderTheyWereAdded) {
  Template t{"zz_three", [](SceneObject& o) {
               o.AddComponent<Probe>("a");
               o.AddComponent<Probe>("b");
               o.AddComponent<Probe>("c");
             }};
  SceneObject* o = Instantiate(t);
  StepFrames(1, 0.02);
  Destroy(o);
  // The hooks of removal are checked only after this extra frame. It also shows that a destroyed
  // object gets no more steps, since a second FixedStep would lengthen the list compared below.
  StepFrames(1, 0.02);
  // Works only with one-letter ids: "b.Frame" splits into the id "b" at position 0 and the hook
  // "Frame" from position 2.
  auto order = [&](const std::string& hook) {
    std::vector<std::string> ids;
    for (auto& s : g_log)
      if (s.size() > 2 && s.substr(2) == hook) ids.push_back(s.substr(0, 1));
    return ids;
  };
  const std::vector<std::string> abc{"a", "b", "c"};
  for (const char* hook :
       {"Awake", "OnEnable", "OnCreate", "FixedStep", "Frame", "LateFrame", "OnDisable", "OnDestroy"})
    EXPECT_EQ(order(hook), abc) << hook;
}

TEST_F(EngineHooks, ADisabledComponentGetsItsCreationHookWhenFirstEnabled) {
  // Disabling the component inside the build still lets Awake run, but holds back OnEnable,
  // OnCreate and the step and frame hooks.
  Template t{"zz_disabled", [](SceneObject& o) { o.AddComponent<Probe>("d")->SetEnabled(false); }};
  Probe* p = Instantiate(t)->GetComponent<Probe>();
  StepFrames(3);
  EXPECT_EQ(Only("d."), (std::vector<std::string>{"Awake"}));
  // All three switches happen between two frames. Each one logs its hook at once, yet OnCreate
  // waits for the next frame and comes only once.
  p->SetEnabled(true);
  p->SetEnabled(false);
  p->SetEnabled(true);
  StepFrames(1, 0.02);
  EXPECT_EQ(Only("d."), (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable", "OnCreate", "FixedStep",
                                                  "Frame", "LateFrame"}));
}

TEST_F(EngineHooks, AnInactiveObjectWakesWhenActivated) {
  Template t{"zz_inactive", [](SceneObject& o) {
               o.AddComponent<Probe>("i");
               o.SetActive(false);
             }};
  SceneObject* o = Instantiate(t);
  StepFrames(2);
  // Not even Awake has run, unlike for a disabled component on an active object.
  EXPECT_TRUE(Only("i.").empty());
  EXPECT_EQ(FindObject<Probe>(), nullptr) << "inactive objects are not found";
  o->SetActive(true);
  // Awake and OnEnable run inside SetActive itself; OnCreate still needs the next frame.
  EXPECT_EQ(Only("i."), (std::vector<std::string>{"Awake", "OnEnable"}));
  StepFrames(1, 0.02);
  EXPECT_EQ(Only("i."), (std::vector<std::string>{"Awake", "OnEnable", "OnCreate", "FixedStep", "Frame", "LateFrame"}));
}

TEST_F(EngineHooks, ChildrenBuiltByATemplateWakeWithTheirRoot) {
  // A child switched off and on again inside the build must not wake before the root is placed.
  Template t{"zz_family", [](SceneObject& o) {
               o.AddComponent<Probe>("r");
               SceneObject& kid = o.AddChild("kid");
               kid.AddComponent<Probe>("k");
               kid.SetActive(false);
               kid.SetActive(true);
             }};
  Instantiate(t, {3, 0});
  // Compares the whole log because the order between root and child matters here. No frame has
  // been run, so OnCreate is not in it.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "k.Awake", "k.OnEnable"}));
}

TEST_F(EngineHooks, DeactivatingAndReactivatingCallsDisableAndEnableOnly) {
  auto& o = CreateObject("a");
  o.AddComponent<Probe>("a");
  StepFrames(1, 0.02);
  // Drops the start-up entries, so a repeated Awake or OnCreate would show up in the comparison.
  g_log.clear();
  o.SetActive(false);
  StepFrames(1, 0.02);
  o.SetActive(true);
  StepFrames(1, 0.02);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.FixedStep", "a.Frame", "a.LateFrame"}));
}

TEST_F(EngineHooks, ParentDeactivationReachesChildren) {
  auto& parent = CreateObject("parent");
  auto& child = CreateObject("child", &parent);
  child.AddComponent<Probe>("c");
  StepFrames(1);
  g_log.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  // The child keeps its own flag; only its state in the hierarchy follows the parent.
  EXPECT_TRUE(child.ActiveSelf());
  StepFrames(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(EngineHooks, ComponentAddedToALiveObjectWakesAtOnce) {
  auto& o = CreateObject("a");
  StepFrames(1);
  o.AddComponent<Probe>("late");
  EXPECT_EQ(Only("late."), (std::vector<std::string>{"Awake", "OnEnable"}));
  StepFrames(1, 0.02);
  // Entries 0 and 1 were logged by AddComponent, so index 2 is the first hook of the new frame:
  // creation precedes the step.
  EXPECT_EQ(Only("late.")[2], "OnCreate");
}

}  // namespace
}  // namespace aq
