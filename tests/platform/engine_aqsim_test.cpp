// The headless runner: argument parsing, how --set values are typed, and whole runs of a tiny
// scene of our own (build index 90, far from the game's scenes).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "aqsim/sim.h"
#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"

namespace aq {
namespace {

// Drops a coin or a pearl (chosen at random) every 0.25 s from a random height; fallen ones go.
// Leaves for the next scene after the stored "zz_leaveAt" seconds, when there is one.
class SimController final : public Behaviour {
 public:
  void OnCreate() override {
    // The first drop comes at 0 s and the next ones at 0.25 s steps, so a run of one second makes
    // at most five; PrintsTheFigures takes its upper bound from this.
    InvokeRepeating("Drop", 0.0, 0.25, [] {
      auto& o = CreateObject("drop");
      // Tag and position both come from Random, so the seed of a run decides how many coins and
      // pearls it reports. TheSameSeedGivesTheSameRun rests on this; a source of chance outside
      // Random would break it.
      o.SetTag(Random::Range(0, 2) == 0 ? "Coin" : "Pearl");
      // The lowest start, -0.5, lies above the -1 line at which Frame removes a drop, so a new
      // drop has some way to fall before it goes.
      o.transform.localPosition = {Random::Range(-3.0f, 3.0f), Random::Range(-0.5f, 2.0f)};
      o.AddComponent<Body>();
      o.AddComponent<Collider>()->SetCircle(0.1f);
    });
  }
  void Frame() override {
    // Removal goes by these two tags, so the fish stay and their count at the end of a run is the
    // number the scene created.
    for (const char* tag : {"Coin", "Pearl"})
      for (SceneObject* o : FindAllWithTag(tag))
        if (o->transform.Position().y < -1.0f) Destroy(o);
    // Thirty steps of 1/60 s can add up to a hair under 0.5; the 1e-6 of slack keeps the load in
    // frame 30, which StopsWhenTheSceneIsReached expects. Without the stored key the scene stays
    // for the whole run. Tests write the time with a decimal point, as in 0.5, so that it is
    // stored as a float, the type read here.
    if (!left && Prefs::HasKey("zz_leaveAt") && Time::SinceLevelLoad() + 1e-6 >= Prefs::GetFloat("zz_leaveAt")) {
      left = true;
      Scenes::Load("zz_TestSceneNext");
    }
  }
  // Set before the load is requested, so one controller asks for the next scene once, however many
  // further frames it gets.
  bool left = false;
};

// Stores "zz_tapped" = 1 when clicked.
class SimButton final : public Behaviour {
 public:
  // The stored value is the click's visible result: --until-pref zz_tapped=1 ends a run on it, so
  // the frame count tells when the click came.
  void OnPointerClick(PointerEvent&) override { Prefs::SetInt("zz_tapped", 1); }
};

// A namespace-scope object, so the scene is registered before the tests start and can be loaded by
// name. The tests depend on the object names, tags and positions set here; change them together.
const SceneDefRegistrar kSimScene({"zz_TestScene", 90, [](Scene& s) {
                                     s.Create("controller").AddComponent<SimController>();
                                     // Read while the scene is being built, so a value from --set
                                     // counts only if it was stored before the load. Two is the
                                     // default that PrintsTheFigures expects.
                                     const int fish = Prefs::HasKey("zz_fish") ? Prefs::GetInt("zz_fish") : 2;
                                     for (int i = 0; i < fish; ++i) s.Create("fish").SetTag("Fish");
                                     // Centred on (2, 1), the point the hitting tap uses; the
                                     // missing tap goes to (-2, -1), well outside the box.
                                     auto& button = s.Create("button", {2, 1});
                                     button.AddComponent<Collider>()->SetBox({0.5f, 0.5f});
                                     button.AddComponent<SimButton>();
                                     // A screen button near a corner, where a window's shape moves it.
                                     auto& canvas = s.Create("canvas");
                                     canvas.AddComponent<Canvas>();
                                     canvas.AddComponent<RectTransform>()->Stretch();
                                     auto& ui = s.Create("zz_UiButton", canvas);
                                     ui.AddComponent<RectTransform>()->Place({0, 0}, {120, 60}, {160, 62});
                                     // Uses another key than SimButton, so a run can tell a press
                                     // on the screen button from a tap on the button in the world.
                                     ui.AddComponent<Button>()->onClick.Add(&canvas, [] { Prefs::SetInt("zz_pressed", 1); });
                                   }});
const SceneDefRegistrar kSimNext({"zz_TestSceneNext", 94, [](Scene& s) { s.Create("end").SetTag("End"); }});

// ---- arguments ----

struct BadArgsCase {
  // Becomes the last part of the test's name, so it must be unique in the list and made of letters
  // and digits.
  const char* name;
  std::vector<std::string> args;
  const char* mentions;  // the error names the culprit
};

// GoogleTest finds this overload through the type's namespace and prints the case name on failure
// in place of the raw bytes of the struct.
void PrintTo(const BadArgsCase& c, std::ostream* os) { *os << c.name; }

class AqsimBadArgs : public ::testing::TestWithParam<BadArgsCase> {};

TEST_P(AqsimBadArgs, GiveOneClearLine) {
  std::string error;
  // A refusal shows in two ways that must agree: no options are returned, and error holds the
  // reason.
  auto o = sim::ParseArgs(GetParam().args, error);
  EXPECT_FALSE(o.has_value());
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  // The culprit is the flag when its value is missing or out of range, and mostly the value itself
  // when that cannot be read, as "5s" in --seconds 5s.
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// Several cases are texts the C number functions would take: strtod reads "inf", "nan", "0x10" and
// " 5", and strtoul accepts "-1" and wraps it to a huge number. The parser has to be stricter than
// they are. SizeWithoutShot is a rule between two options: the size is well formed, but the error
// must name the missing --shot.
INSTANTIATE_TEST_SUITE_P(
    , AqsimBadArgs,
    ::testing::Values(
        BadArgsCase{"UnknownFlag", {"--bogus"}, "--bogus"},
        BadArgsCase{"StrayWord", {"--scene", "A", "extra"}, "extra"},
        BadArgsCase{"MissingScene", {"--scene"}, "--scene"}, BadArgsCase{"MissingSeconds", {"--seconds"}, "--seconds"},
        BadArgsCase{"MissingSet", {"--scene", "A", "--set"}, "--set"}, BadArgsCase{"MissingTap", {"--tap"}, "--tap"},
        BadArgsCase{"MissingPrefs", {"--prefs"}, "--prefs"}, BadArgsCase{"SecondsWord", {"--seconds", "abc"}, "abc"},
        BadArgsCase{"SecondsZero", {"--seconds", "0"}, "--seconds"},
        BadArgsCase{"SecondsNegative", {"--seconds", "-2"}, "--seconds"},
        BadArgsCase{"SecondsUnit", {"--seconds", "5s"}, "5s"},
        BadArgsCase{"SecondsInfinite", {"--seconds", "inf"}, "inf"},
        BadArgsCase{"SecondsNotANumber", {"--seconds", "nan"}, "nan"},
        BadArgsCase{"SecondsHex", {"--seconds", "0x10"}, "0x10"},
        BadArgsCase{"SecondsSpace", {"--seconds", " 5"}, "--seconds"},
        BadArgsCase{"SeedNegative", {"--seed", "-1"}, "-1"}, BadArgsCase{"SeedFraction", {"--seed", "1.5"}, "1.5"},
        BadArgsCase{"SeedWord", {"--seed", "abc"}, "abc"}, BadArgsCase{"SeedEmpty", {"--seed", ""}, "--seed"},
        BadArgsCase{"SeedPlus", {"--seed", "+3"}, "+3"},
        BadArgsCase{"SeedTooBig", {"--seed", "99999999999999999999999"}, "--seed"},
        BadArgsCase{"SetWithoutEquals", {"--set", "money"}, "money"},
        BadArgsCase{"SetWithoutKey", {"--set", "=5"}, "=5"},
        BadArgsCase{"UntilPrefWithoutEquals", {"--until-pref", "done"}, "done"},
        BadArgsCase{"TapWithoutTime", {"--tap", "1,2"}, "1,2"}, BadArgsCase{"TapWithoutY", {"--tap", "1@2"}, "1@2"},
        BadArgsCase{"TapEmptyTime", {"--tap", "1,2@"}, "--tap"}, BadArgsCase{"TapWord", {"--tap", "a,2@1"}, "a,2@1"},
        BadArgsCase{"TapNegativeTime", {"--tap", "1,2@-1"}, "--tap"},
        BadArgsCase{"TapThreeNumbers", {"--tap", "1,2,3@1"}, "--tap"},
        BadArgsCase{"TapTimeFirst", {"--tap", "1@2,3"}, "--tap"},
        BadArgsCase{"PressWithoutTime", {"--press", "BtnOptions"}, "BtnOptions"},
        BadArgsCase{"PressWithoutName", {"--press", "@1"}, "--press"},
        BadArgsCase{"PressNegativeTime", {"--press", "BtnOptions@-1"}, "--press"},
        BadArgsCase{"SizeTooSmall", {"--shot", "a.png", "--size", "10x10"}, "10x10"},
        BadArgsCase{"SizeTooBig", {"--shot", "a.png", "--size", "9000x100"}, "9000x100"},
        BadArgsCase{"SizeNoHeight", {"--shot", "a.png", "--size", "100x"}, "--size"},
        BadArgsCase{"SizeNoX", {"--shot", "a.png", "--size", "100"}, "--size"},
        BadArgsCase{"SizeFraction", {"--shot", "a.png", "--size", "100x100.5"}, "--size"},
        BadArgsCase{"SizeWithoutShot", {"--size", "640x360"}, "--shot"},
        BadArgsCase{"UnknownLocale", {"--locale", "xx"}, "xx"}, BadArgsCase{"LocaleCase", {"--locale", "EN"}, "EN"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty argument list is valid, and the scene is then an empty string and not an error. The
// seed defaults to the fixed number 1, so a run without --seed can be repeated too.
TEST(AqsimArgs, DefaultsWithoutArguments) {
  std::string error;
  auto o = sim::ParseArgs({}, error);
  ASSERT_TRUE(o.has_value()) << error;
  EXPECT_EQ(o->scene, "");
  EXPECT_EQ(o->seconds, 10.0);
  EXPECT_EQ(o->seed, 1u);
  EXPECT_FALSE(o->autoplay);
  EXPECT_TRUE(o->taps.empty());
  EXPECT_FALSE(o->untilPref.has_value());
}

TEST(AqsimArgs, EveryOptionParses) {
  std::string error;
  // Values may start with a minus sign, as in "-0.5,1.25@3", or contain spaces, as in the scene
  // name; the parser must take the word after an option as its value and not as a new flag. --set
  // and --tap are given twice and must pile up in the order given.
  auto o = sim::ParseArgs({"--scene",
                           "Adventure_Tank_1",
                           "--seconds",
                           "2.5",
                           "--seed",
                           "7",
                           "--prefs",
                           "p.db",
                           "--set",
                           "money=1",
                           "--set",
                           "name=a=b",
                           "--locale",
                           "ja",
                           "--autoplay",
                           "--until-scene",
                           "06_Thank For Playing",
                           "--until-pref",
                           "LevelPassed=3",
                           "--tap",
                           "1,-2@0.5",
                           "--tap",
                           "-0.5,1.25@3",
                           "--shot",
                           "s.png",
                           "--size",
                           "640x360"},
                          error);
  ASSERT_TRUE(o.has_value()) << error;
  EXPECT_EQ(o->scene, "Adventure_Tank_1");
  EXPECT_EQ(o->seconds, 2.5);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->prefsPath, "p.db");
  ASSERT_EQ(o->sets.size(), 2u);
  EXPECT_EQ(o->sets[0], (std::pair<std::string, std::string>{"money", "1"}));
  EXPECT_EQ(o->sets[1], (std::pair<std::string, std::string>{"name", "a=b"})) << "the first '=' splits";
  EXPECT_EQ(o->locale, "ja");
  EXPECT_TRUE(o->autoplay);
  EXPECT_EQ(o->untilScene, "06_Thank For Playing");
  ASSERT_TRUE(o->untilPref.has_value());
  EXPECT_EQ(o->untilPref->first, "LevelPassed");
  EXPECT_EQ(o->untilPref->second, "3");
  ASSERT_EQ(o->taps.size(), 2u);
  EXPECT_FLOAT_EQ(o->taps[0].x, 1.0f);
  EXPECT_FLOAT_EQ(o->taps[0].y, -2.0f);
  EXPECT_DOUBLE_EQ(o->taps[0].at, 0.5);
  EXPECT_FLOAT_EQ(o->taps[1].x, -0.5f);
  EXPECT_DOUBLE_EQ(o->taps[1].at, 3.0);
  EXPECT_EQ(o->shotPath, "s.png");
  EXPECT_EQ(o->shotW, 640);
  EXPECT_EQ(o->shotH, 360);
}

struct ClassifyCase {
  const char* text;
  sim::ValueKind kind;
};

// The quotes make the empty text and leading or trailing spaces visible in a failure message.
void PrintTo(const ClassifyCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class AqsimClassify : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(AqsimClassify, IntThenFloatWithADecimalPointElseString) {
  EXPECT_EQ(sim::ClassifyValue(GetParam().text), GetParam().kind);
}

using K = sim::ValueKind;
// Int covers exactly the 32-bit range: 2147483647 is an Int, while 2147483648 becomes a String,
// not a Float, because it has no decimal point. For the same reason "1e5" is a String and "1.5e3"
// a Float. A point needs a digit on at least one side, so "5." and ".5" pass and "." does not. The
// cases have no names, so GoogleTest numbers them by position.
INSTANTIATE_TEST_SUITE_P(
    , AqsimClassify,
    ::testing::Values(ClassifyCase{"5", K::Int}, ClassifyCase{"-3", K::Int}, ClassifyCase{"0", K::Int},
                      ClassifyCase{"+7", K::Int}, ClassifyCase{"007", K::Int}, ClassifyCase{"2147483647", K::Int},
                      ClassifyCase{"-2147483648", K::Int}, ClassifyCase{"2147483648", K::String},
                      ClassifyCase{"-2147483649", K::String}, ClassifyCase{"99999999999", K::String},
                      ClassifyCase{"2.5", K::Float}, ClassifyCase{"-0.75", K::Float}, ClassifyCase{".5", K::Float},
                      ClassifyCase{"5.", K::Float}, ClassifyCase{"1.5e3", K::Float}, ClassifyCase{"1e5", K::String},
                      ClassifyCase{"abc", K::String}, ClassifyCase{"", K::String}, ClassifyCase{"-", K::String},
                      ClassifyCase{".", K::String}, ClassifyCase{"1.2.3", K::String}, ClassifyCase{" 5", K::String},
                      ClassifyCase{"5 ", K::String}, ClassifyCase{" 2.5", K::String}, ClassifyCase{"0x1.8", K::String},
                      ClassifyCase{"inf", K::String}, ClassifyCase{"nan", K::String}, ClassifyCase{"1,5", K::String},
                      ClassifyCase{"--5", K::String}, ClassifyCase{"Goldie", K::String}));

// ---- runs ----

struct RunResult {
  // Stays -1 when the arguments do not parse, which differs from the 0 and 2 that the tests expect
  // of a run.
  int code = -1;
  std::vector<std::string> lines;
  // The part before the first ": " of a line maps to the rest. Reading a missing key with [] adds
  // it with an empty value, so a check with count() has to come before such a read of the same
  // key.
  std::map<std::string, std::string> values;
  std::string err;
};

// Runs the simulator inside the test process, with string streams in place of the console, and
// splits the output into lines and key-value pairs. Arguments that fail to parse are a test
// failure here; the cases meant to fail belong in AqsimBadArgs.
RunResult RunSim(const std::vector<std::string>& args) {
  RunResult r;
  std::string error;
  auto o = sim::ParseArgs(args, error);
  // EXPECT and not ASSERT, since ASSERT can be used only in functions that return void. The early
  // return below then keeps the empty optional from being dereferenced.
  EXPECT_TRUE(o.has_value()) << error;
  if (!o) return r;
  std::ostringstream out, err;
  r.code = sim::Run(*o, out, err);
  r.err = err.str();
  std::istringstream in(out.str());
  std::string line;
  while (std::getline(in, line)) {
    r.lines.push_back(line);
    // In "objects.Fish: 2" the separator is found at 12, so the key is the first 12 characters and
    // the value starts at 14. A line without ": " is kept in lines alone.
    auto colon = line.find(": ");
    if (colon != std::string::npos) r.values[line.substr(0, colon)] = line.substr(colon + 2);
  }
  return r;
}

TEST(AqsimRun, PrintsTheFigures) {
  RunResult r = RunSim({"--scene", "zz_TestScene", "--seconds", "1"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.values["scene"], "zz_TestScene");
  EXPECT_EQ(r.values["scenes"], "zz_TestScene");
  EXPECT_EQ(r.values["sim_seconds"], "1.000");
  // One second is 60 frames; the frame numbers in the tests below all follow from this rate.
  EXPECT_EQ(r.values["frames"], "60");
  EXPECT_EQ(r.values["objects.Fish"], "2");
  // The controller and the button have no tag, yet they add no line to the report.
  EXPECT_EQ(r.values.count("objects.Untagged"), 0u);
  EXPECT_EQ(r.values.count("objects.End"), 0u) << "only tags present at the end";
  // A tag with no objects left has no line, and its lookup gives an empty string, on which
  // std::stoi would throw; it is counted as zero instead.
  const int drops = std::stoi(r.values["objects.Coin"].empty() ? "0" : r.values["objects.Coin"]) +
                    std::stoi(r.values["objects.Pearl"].empty() ? "0" : r.values["objects.Pearl"]);
  EXPECT_GT(drops, 0);
  EXPECT_LE(drops, 5);  // five drops in a second, some fallen away
  ASSERT_EQ(r.values.count("ms_per_frame"), 1u);
  EXPECT_GE(std::stod(r.values["ms_per_frame"]), 0.0);
  EXPECT_EQ(r.lines.front(), "scene: zz_TestScene");
  // rfind with start position 0 can match only at the beginning, so this asks whether the line
  // starts with the prefix.
  EXPECT_EQ(r.lines.back().rfind("ms_per_frame: ", 0), 0u) << "the timing comes last";
  for (const char* key : {"shells", "level_passed", "eggs_bought"}) EXPECT_EQ(r.values.count(key), 1u) << key;
}

TEST(AqsimRun, SetValuesAreStoredBeforeTheSceneLoads) {
  // Both values are typed as Int. With zz_fish stored too late the scene would build its default
  // of 2 fish; shells shows that a stored value also reaches the printed figures.
  RunResult r = RunSim({"--scene", "zz_TestScene", "--seconds", "0.5", "--set", "zz_fish=5", "--set", "shells=42"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.values["objects.Fish"], "5");
  EXPECT_EQ(r.values["shells"], "42");
}

TEST(AqsimRun, StopsWhenTheSceneIsReached) {
  // The limit of 10 s would be 600 frames, so ending at frame 30 can only come from the stop
  // condition.
  RunResult r = RunSim(
      {"--scene", "zz_TestScene", "--seconds", "10", "--set", "zz_leaveAt=0.5", "--until-scene", "zz_TestSceneNext"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.values["scene"], "zz_TestSceneNext");
  EXPECT_EQ(r.values["scenes"], "zz_TestScene > zz_TestSceneNext");
  EXPECT_EQ(r.values["frames"], "30") << "the load at the end of frame 30 ends the run";
  EXPECT_EQ(r.values["objects.End"], "1");
  EXPECT_EQ(r.values.count("objects.Fish"), 0u);
}

TEST(AqsimRun, RunsOnThroughASceneChangeWithoutAStopCondition) {
  RunResult r = RunSim({"--scene", "zz_TestScene", "--seconds", "1", "--set", "zz_leaveAt=0.5"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.values["scenes"], "zz_TestScene > zz_TestSceneNext");
  // The time limit covers the whole run: the scene change at 0.5 s does not restart the count.
  EXPECT_EQ(r.values["frames"], "60");
}

TEST(AqsimRun, StopsWhenAStoredValueIsReachedByATap) {
  RunResult r =
      RunSim({"--scene", "zz_TestScene", "--seconds", "10", "--tap", "2,1@0.5", "--until-pref", "zz_tapped=1"});
  ASSERT_EQ(r.code, 0) << r.err;
  // Pressed in frame 31 (t = 0.5), released and clicked in frame 32.
  EXPECT_EQ(r.values["frames"], "32");
  // 32 frames at 60 a second are 0.5333 s, printed with three decimals.
  EXPECT_EQ(r.values["sim_seconds"], "0.533");
}

TEST(AqsimRun, ATapThatMissesChangesNothing) {
  RunResult r =
      RunSim({"--scene", "zz_TestScene", "--seconds", "2", "--tap", "-2,-1@0.5", "--until-pref", "zz_tapped=1"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The full 2 s, or 120 frames, go by. A stop condition that is never met is no error: the exit
  // code is still 0.
  EXPECT_EQ(r.values["frames"], "120");
}

TEST(AqsimRun, APressTapsTheNamedButtonWhereItIsDrawn) {
  RunResult r = RunSim({"--scene", "zz_TestScene", "--seconds", "2", "--press", "zz_UiButton@0.5", "--until-pref",
                        "zz_pressed=1"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.values["frames"], "32") << "pressed at 0.5 s, clicked on release";
  // The arguments parse, since the parser knows no button names; the failure comes from the run,
  // with code 2 and a single line naming the button.
  r = RunSim({"--scene", "zz_TestScene", "--seconds", "2", "--press", "zz_NoButton@0.5"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("zz_NoButton"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(AqsimRun, AnUnknownSceneExitsWithCodeTwo) {
  // ParseArgs accepts any scene name, so the lookup fails in sim::Run. Nothing may reach the
  // normal output in that case, only one line of error.
  RunResult r = RunSim({"--scene", "zz_NoSuchScene"});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.lines.empty());
  EXPECT_NE(r.err.find("zz_NoSuchScene"), std::string::npos);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

// The milliseconds per frame are measured on the real clock and differ from run to run, so they
// must go before two outputs are compared. The vector is taken by value, which leaves the caller's
// lines untouched.
std::vector<std::string> WithoutTiming(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& l) { return l.rfind("ms_per_frame: ", 0) == 0; });
  return lines;
}

TEST(AqsimRun, TheSameSeedGivesTheSameRun) {
  const std::vector<std::string> args = {"--scene", "zz_TestScene", "--seconds", "3", "--seed", "7"};
  // Both runs happen in one process, so equal output also shows that the first leaves nothing
  // behind that changes the second.
  RunResult a = RunSim(args), b = RunSim(args);
  ASSERT_EQ(a.code, 0);
  ASSERT_EQ(b.code, 0);
  EXPECT_EQ(a.lines.size(), b.lines.size());
  EXPECT_EQ(WithoutTiming(a.lines), WithoutTiming(b.lines));
  // The drops follow the seed: some other seed splits them differently.
  bool differs = false;
  // Two seeds may by chance give the same counts, so one differing run among the five is enough.
  // Seed 7, used above, must stay out of this list.
  for (const char* seed : {"1", "2", "3", "4", "5"}) {
    RunResult c = RunSim({"--scene", "zz_TestScene", "--seconds", "3", "--seed", seed});
    differs |= WithoutTiming(c.lines) != WithoutTiming(a.lines);
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace aq
