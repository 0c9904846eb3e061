// Templates and scenes: copies named "(Clone)", scenes by name and build index, loads at the end
// of the frame, survivors, unregistered names, the loading screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "support/scene_test.h"

namespace aq {
namespace {

// Filled by Capture and emptied by SetUp, so a test can count exactly the lines it caused.
std::vector<std::string> g_lines;
bool Capture(LogLevel, std::string_view line, void*) {
  g_lines.emplace_back(line);
  return true;
}

// One list shared by all Tracers, so the order of entries shows the order of hooks across objects
// as well as within one. Entries with "@" also record which scene was active at that moment.
std::vector<std::string> g_events;

class Tracer final : public Behaviour {
 public:
  explicit Tracer(std::string id = "t") : id(std::move(id)) {}
  std::string id;
  std::string sawAtAwake;
  void Awake() override {
    g_events.push_back(id + ".Awake@" + Scenes::ActiveName());
    // "first" is created before "second", so it can find "second" here only if waking is held back
    // until the whole scene has been built.
    if (SceneObject* o = Find("second")) sawAtAwake = o->name;
  }
  void OnCreate() override { g_events.push_back(id + ".OnCreate"); }
  void Frame() override { g_events.push_back(id + ".Frame@" + Scenes::ActiveName()); }
  void LateFrame() override { g_events.push_back(id + ".LateFrame@" + Scenes::ActiveName()); }
  void OnDestroy() override { g_events.push_back(id + ".OnDestroy"); }
};

// Requests a load from its frame hook, once.
class Loader final : public Behaviour {
 public:
  // An empty target together with a negative index means there is nothing to request. If both are
  // set, the index wins.
  std::string target;
  int index = -1;
  void Frame() override {
    if (target.empty() && index < 0) return;
    if (index >= 0)
      Scenes::Load(index);
    else
      Scenes::Load(target);
    // Cleared after the request because this object survives the load; otherwise it would ask for
    // the same scene again in every later frame.
    target.clear();
    index = -1;
  }
};

// The loading scene's controller: loads the scene it was asked for when it starts.
class LoadingScreen final : public Behaviour {
 public:
  void OnCreate() override { Scenes::Load(Scenes::LoadingTarget()); }
};

// Registered during static initialisation, before any test runs. The function builds the scene's
// objects when the scene is loaded, and its creation order is the order in which the tests expect
// them to wake.
const SceneDefRegistrar kFirst({"zz_SceneFirst", 91, [](Scene& s) {
                                  s.Create("first").AddComponent<Tracer>("first");
                                  s.Create("second", {1, 2}).AddComponent<Tracer>("second");
                                }});
const SceneDefRegistrar kOther({"zz_SceneOther", 92,
                                [](Scene& s) { s.Create("other").AddComponent<Tracer>("other"); }});
const SceneDefRegistrar kLoading({"zz_SceneLoading", 93,
                                  [](Scene& s) { s.Create("spinner").AddComponent<LoadingScreen>(); }});
const TemplateDef kCoin("zz_coin", [](SceneObject& o) {
  o.SetTag("Coin");
  o.transform.localPosition = {0.5f, 0.25f};  // the template's own local placement
});

class EngineScene : public test::SceneTest {
 protected:
  // The lists are cleared after the base setup, so whatever that logs or triggers is not counted
  // against the test.
  void SetUp() override {
    SceneTest::SetUp();
    g_lines.clear();
    g_events.clear();
    SetLogSink(Capture, nullptr);
  }
  // Capture is unhooked before the base teardown, so lines logged while the scene is taken down do
  // not reach g_lines.
  void TearDown() override {
    SetLogSink(nullptr, nullptr);
    SceneTest::TearDown();
  }
  // Marked to survive loads, so the returned pointer stays usable after the scene changes.
  Loader* AddLoader() {
    auto& o = CreateObject("loader");
    DontDestroyOnLoad(&o);
    return o.AddComponent<Loader>();
  }
};

TEST_F(EngineScene, CopiesAreNamedCloneAndFoundByTemplateName) {
  SceneObject* a = Instantiate("zz_coin", Vec3{1, 2});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name, "zz_coin(Clone)");
  EXPECT_EQ(a->SourceTemplate(), Templates::Find("zz_coin"));
  // The position passed in replaces the template's own (0.5, 0.25); it is not added to it.
  EXPECT_EQ(a->transform.Position(), (Vec3{1, 2}));
  EXPECT_EQ(a->Tag(), "Coin");
  SceneObject* b = Instantiate(*Templates::Find("zz_coin"), {}, 30.0f);
  EXPECT_EQ(b->name, "zz_coin(Clone)") << "a copy of a copy is not named twice";
  EXPECT_FLOAT_EQ(b->transform.localRotation, 30.0f);
  // An unknown template gives a null result and one log line that names it, so callers by name
  // must be ready for null.
  EXPECT_EQ(Instantiate("zz_no_such_template"), nullptr);
  ASSERT_EQ(g_lines.size(), 1u);
  EXPECT_NE(g_lines[0].find("zz_no_such_template"), std::string::npos);
}

TEST_F(EngineScene, CopiesUnderAParent) {
  auto& parent = CreateObject("parent");
  parent.transform.localPosition = {10, 0};
  SceneObject* local = Instantiate(*Templates::Find("zz_coin"), parent);
  EXPECT_EQ(local->Parent(), &parent);
  EXPECT_EQ(local->transform.localPosition, (Vec3{0.5f, 0.25f})) << "keeps the template's local placement";
  SceneObject* placed = Instantiate(*Templates::Find("zz_coin"), {3, 4}, 0.0f, &parent);
  EXPECT_EQ(placed->Parent(), &parent);
  EXPECT_EQ(placed->transform.Position(), (Vec3{3, 4})) << "placed at a world point";
  // The world point is converted into the parent's space: (3, 4) minus the parent's (10, 0) is
  // (-7, 4).
  EXPECT_EQ(placed->transform.localPosition, (Vec3{-7, 4}));
}

TEST_F(EngineScene, PlacedSceneObjectsCarryTheirSceneNames) {
  // Place gives the copy the name passed here in place of the "(Clone)" name, which is why the
  // lookup by clone name below finds nothing.
  Scenes::Register({"zz_ScenePlace", -1, [](Scene& s) { s.Place("zz_coin", "Coin (Initial)", {1, 1}); }});
  ASSERT_TRUE(LoadScene("zz_ScenePlace"));
  ASSERT_NE(Find("Coin (Initial)"), nullptr);
  EXPECT_EQ(Find("Coin (Initial)")->transform.Position(), (Vec3{1, 1}));
  EXPECT_EQ(Find("zz_coin(Clone)"), nullptr);
}

TEST_F(EngineScene, ScenesByNameAndBuildIndex) {
  EXPECT_EQ(Scenes::Find("zz_SceneFirst")->buildIndex, 91);
  EXPECT_EQ(Scenes::AtIndex(92)->name, "zz_SceneOther");
  EXPECT_EQ(Scenes::AtIndex(89), nullptr);
  EXPECT_EQ(Scenes::Find("zz_NoSuchScene"), nullptr);
  // Indexes run from 0 and 93 is used above, so the count must reach at least 94 even though 89
  // has no scene. A loop up to the count must therefore expect null from AtIndex.
  EXPECT_GE(Scenes::Count(), 94);
  EXPECT_EQ(Scenes::PathAt(91), "scenes/zz_SceneFirst.scene");
  EXPECT_EQ(Scenes::PathAt(89), "");
  // Before the first load no scene is active, which reads as an empty name and index -1.
  EXPECT_EQ(Scenes::ActiveName(), "");
  EXPECT_EQ(Scenes::ActiveIndex(), -1);
  ASSERT_TRUE(LoadScene("zz_SceneOther"));
  EXPECT_EQ(Scenes::ActiveName(), "zz_SceneOther");
  EXPECT_EQ(Scenes::ActiveIndex(), 92);
}

TEST_F(EngineScene, SceneObjectsWakeTogetherAfterTheBuild) {
  ASSERT_TRUE(LoadScene("zz_SceneFirst"));
  // LoadScene wakes the objects before it returns, with the new scene already active. OnCreate is
  // left for the next frame, so it is not in the list yet.
  EXPECT_EQ(g_events, (std::vector<std::string>{"first.Awake@zz_SceneFirst", "second.Awake@zz_SceneFirst"}));
  EXPECT_EQ(FindObject<Tracer>()->sawAtAwake, "second") << "the whole scene exists when the first object wakes";
  EXPECT_EQ(Find("second")->transform.Position(), (Vec3{1, 2}));
  StepFrames(1);
  EXPECT_EQ(g_events[2], "first.OnCreate");
  EXPECT_EQ(g_events[3], "second.OnCreate");
}

// Each case uses one way to name the scene and leaves the other at its idle value, an empty name
// or -1.
struct LoadCase {
  const char* name;
  std::string byName;
  int byIndex;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class EngineSceneLoad : public EngineScene, public ::testing::WithParamInterface<LoadCase> {};

// A load asked for in a frame happens at its end: the old scene finishes the frame.
TEST_P(EngineSceneLoad, HappensAtTheEndOfTheFrame) {
  ASSERT_TRUE(LoadScene("zz_SceneFirst"));
  Loader* loader = AddLoader();
  // Lets the first scene get its OnCreate calls out of the way, so that the list cleared next
  // holds only the events of the frame that asks for the load.
  StepFrames(1);
  g_events.clear();
  loader->target = GetParam().byName;
  loader->index = GetParam().byIndex;
  StepFrames(1);
  EXPECT_EQ(Scenes::ActiveName(), "zz_SceneOther");
  // The load is requested during the Frame hooks, yet LateFrame still runs in the old scene. Only
  // then are its objects destroyed and the new ones woken, all within this one step.
  EXPECT_EQ(g_events, (std::vector<std::string>{"first.Frame@zz_SceneFirst", "second.Frame@zz_SceneFirst",
                                                "first.LateFrame@zz_SceneFirst", "second.LateFrame@zz_SceneFirst",
                                                "first.OnDestroy", "second.OnDestroy", "other.Awake@zz_SceneOther"}));
  StepFrames(1);
  // The step above left seven entries, 0 to 6, so index 7 is the first event of the new scene's
  // first frame.
  EXPECT_EQ(g_events[7], "other.OnCreate");
  EXPECT_EQ(Find("first"), nullptr);
  EXPECT_NE(Find("loader"), nullptr) << "a survivor stays";
  EXPECT_EQ(engine().loadHistory, (std::vector<std::string>{"zz_SceneFirst", "zz_SceneOther"}));
}

INSTANTIATE_TEST_SUITE_P(, EngineSceneLoad,
                         ::testing::Values(LoadCase{"ByName", "zz_SceneOther", -1}, LoadCase{"ByIndex", "", 92}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineScene, SurvivorsKeepTheirWholeTree) {
  ASSERT_TRUE(LoadScene("zz_SceneFirst"));
  auto& root = CreateObject("keeper");
  auto& child = CreateObject("keeper child", &root);
  auto* t = child.AddComponent<Tracer>("kid");
  DontDestroyOnLoad(&child);  // marks the whole tree from its root
  EXPECT_TRUE(root.SurvivesLoads());
  ASSERT_TRUE(LoadScene("zz_SceneOther"));
  // Compared by address: the survivors are the same objects, not copies made for the new scene.
  EXPECT_EQ(Find("keeper"), &root);
  EXPECT_EQ(Find("keeper child"), &child);
  EXPECT_EQ(FindAll<Tracer>().Count(), 2u);  // the survivor and "other"
  EXPECT_FALSE(t->IsDestroyed());
  EXPECT_EQ(Find("first"), nullptr);
}

struct UnknownCase {
  const char* name;
  std::string byName;
  int byIndex;
  // Checked before the other two fields, so such a case always goes through LoadWithLoadingScreen
  // by name.
  bool loadingScreen;
};

void PrintTo(const UnknownCase& c, std::ostream* os) { *os << c.name; }

class EngineSceneUnknown : public EngineScene, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(EngineSceneUnknown, LogsOneLineAndKeepsTheSceneRunning) {
  ASSERT_TRUE(LoadScene("zz_SceneFirst"));
  StepFrames(1);
  g_lines.clear();
  const UnknownCase& c = GetParam();
  if (c.loadingScreen)
    Scenes::LoadWithLoadingScreen(c.byName);
  else if (c.byIndex >= 0)
    Scenes::Load(c.byIndex);
  else
    Scenes::Load(c.byName);
  // Several frames are run so that a refused request that stayed pending would log again and break
  // the count of one.
  StepFrames(3);
  EXPECT_EQ(g_lines.size(), 1u);
  EXPECT_EQ(Scenes::ActiveName(), "zz_SceneFirst");
  EXPECT_NE(Find("first"), nullptr);
  // Only the first load is in the history, so an unknown target is turned down before any loading
  // scene is entered.
  EXPECT_EQ(engine().loadHistory.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, EngineSceneUnknown,
                         ::testing::Values(UnknownCase{"ByName", "zz_Nowhere", -1, false},
                                           UnknownCase{"Empty", "", -1, false}, UnknownCase{"ByIndex", "", 89, false},
                                           UnknownCase{"ThroughLoadingScreen", "zz_Nowhere", -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineScene, LoadSceneNowRefusesAnUnknownName) {
  ASSERT_TRUE(LoadScene("zz_SceneFirst"));
  g_lines.clear();
  // This form answers at once: the false result and the log line come without stepping a frame.
  EXPECT_FALSE(LoadScene("zz_Nowhere"));
  EXPECT_EQ(g_lines.size(), 1u);
  EXPECT_EQ(Scenes::ActiveName(), "zz_SceneFirst");
}

TEST_F(EngineScene, LoadingScreenGoesThroughTheLoadingScene) {
  Scenes::SetLoadingScreen("zz_SceneLoading");
  ASSERT_TRUE(LoadScene("zz_SceneFirst"));
  Scenes::LoadWithLoadingScreen("zz_SceneOther");
  // The target can be read as soon as the request is made, which the loading scene relies on when
  // its controller asks for it in OnCreate.
  EXPECT_EQ(Scenes::LoadingTarget(), "zz_SceneOther");
  StepFrames(1);
  EXPECT_EQ(Scenes::ActiveName(), "zz_SceneLoading");
  // One frame is enough: the controller's OnCreate runs in it and requests the target, and that
  // load happens at the end of the same frame.
  StepFrames(1);
  EXPECT_EQ(Scenes::ActiveName(), "zz_SceneOther");
  EXPECT_EQ(engine().loadHistory, (std::vector<std::string>{"zz_SceneFirst", "zz_SceneLoading", "zz_SceneOther"}));
}

TEST_F(EngineScene, LoadingScreenThatIsNotRegisteredLoadsDirectly) {
  Scenes::SetLoadingScreen("zz_NoLoadingScene");
  ASSERT_TRUE(LoadScene("zz_SceneFirst"));
  // With a loading screen that is not registered, the target is loaded directly at the end of the
  // frame, and nothing is logged.
  Scenes::LoadWithLoadingScreen("zz_SceneOther");
  StepFrames(1);
  EXPECT_EQ(Scenes::ActiveName(), "zz_SceneOther");
  EXPECT_TRUE(g_lines.empty());
}

TEST_F(EngineScene, ObjectsOfTheOldSceneAreFreedAndTheirTimersEnd) {
  ASSERT_TRUE(LoadScene("zz_SceneFirst"));
  int calls = 0;
  // The timer belongs to a Tracer of the old scene, so it must end with that object. The callback
  // writes to a local of this test.
  FindObject<Tracer>()->InvokeRepeating("Tick", 0.0, 0.02, [&] { ++calls; });
  StepFrames(2);
  ASSERT_GT(calls, 0);
  // Reset so that the final check sees only calls made after the load. The ten frames below last
  // about 0.17 s, room for several calls at 0.02 s apart if the timer were still alive.
  calls = 0;
  ASSERT_TRUE(LoadScene("zz_SceneOther"));
  StepFrames(10);
  EXPECT_EQ(calls, 0);
  // Only "other" is left, so the old scene's objects are gone from the engine's list and not
  // merely marked as destroyed.
  EXPECT_EQ(engine().AllObjects().size(), 1u);
}

}  // namespace
}  // namespace aq
