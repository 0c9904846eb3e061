// The game manager: first-run defaults, one survivor across menu entries, stored progress.
#include <climits>
#include <cmath>
#include <variant>

#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "shell/dont_destroy_on_load.h"
#include "shell/music_manager.h"
#include "shell_test.h"

namespace aq::test {
namespace {

using Value = std::variant<int, float, std::string>;

// The literal's type in a case picks the setter: 7 goes through SetInt, 7.0f through SetFloat.
// Writing one for the other would store the key under a different type.
void Write(const std::string& key, const Value& v) {
  if (auto* i = std::get_if<int>(&v)) Prefs::SetInt(key, *i);
  else if (auto* f = std::get_if<float>(&v)) Prefs::SetFloat(key, *f);
  else Prefs::SetString(key, std::get<std::string>(v));
}

// Checks that the store holds exactly this value with this type (another type reads as default).
void ExpectStored(const std::string& key, const Value& v) {
  // A failed ASSERT returns from this helper alone, so the calling loop still goes on to the next
  // key.
  ASSERT_TRUE(Prefs::HasKey(key)) << key;
  if (auto* i = std::get_if<int>(&v)) EXPECT_EQ(Prefs::GetInt(key, INT_MIN), *i) << key;
  else if (auto* f = std::get_if<float>(&v)) EXPECT_FLOAT_EQ(Prefs::GetFloat(key, -999.0f), *f) << key;
  else EXPECT_EQ(Prefs::GetString(key, "<none>"), std::get<std::string>(v)) << key;
}

float Db(float v) { return 20.0f * std::log10(std::max(v, 0.0001f)); }

class ShellGameManager : public ShellTest {};

TEST_F(ShellGameManager, FreshSaveGetsEveryFirstRunKeyAndNoOthers) {
  // Both channels start at +7 dB, a level no volume from 0 to 1 can give, so the later check
  // proves that entering the menu really set them.
  Mixer::SetFloat("Music", 7.0f);
  Mixer::SetFloat("SoundFX", 7.0f);
  EnterMenu();
  const std::vector<std::pair<std::string, Value>> firstRun = {
      {"MusicVol", 0.8f},   {"SoundFXVol", 0.8f},          {"LevelPassed", 0},
      {"BonusRoundTime", 15.0f}, {"shells", 200},           {"GameCompleted", 0},
      {"ChallengeLevelPassed", 0}, {"ChallengeGameCompleted", 0}, {"4PetLimitUnlocked", 0},
      {"selected-locale", std::string("en")}, {"hasBubbulator", 0}, {"vtbackground", 1},
      {"vtbackgroundunlocked", 1}};
  for (const auto& [k, v] : firstRun) ExpectStored(k, v);
  // These keys must stay absent on a fresh save; finding one here means the first run writes more
  // than its defaults.
  for (const char* k : {"7PetLimitUnlocked", "playername", "BrinkleyUnlocked", "NostradamusUnlocked",
                        "StanleyUnlocked", "WalterUnlocked", "FlappyFishBest", "vtStoreLastInitDate"})
    EXPECT_FALSE(Prefs::HasKey(k)) << k;
  // The default volume of 0.8 becomes 20 * log10(0.8) = -1.9382 dB.
  EXPECT_NEAR(Mixer::Decibels("Music"), -1.9382f, 1e-3f);
  EXPECT_NEAR(Mixer::Decibels("SoundFX"), -1.9382f, 1e-3f);
  EXPECT_EQ(Manager()->text_MainMenuShells->text, "200");
  EXPECT_FALSE(Manager()->ChallengeMode);
  for (const Template* p : Manager()->pets) EXPECT_EQ(p, nullptr);
}

// One starting save and what the menu entry must make of it. Keys named in neither after nor
// missing go unchecked, so a row about the mixer, such as MutedMusic, can leave both lists empty.
struct PartialCase {
  const char* name;
  std::vector<std::pair<std::string, Value>> before;
  std::vector<std::pair<std::string, Value>> after;
  std::vector<std::string> missing;
  // Mixer after the first frame; nullopt: left as it was (a sentinel of +7 dB).
  std::optional<std::pair<float, float>> mixer;
  // GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
  // messages instead of the raw bytes of the struct.
  friend void PrintTo(const PartialCase& c, std::ostream* os) { *os << c.name; }
};

class ShellGameManagerPartial : public ShellGameManager, public ::testing::WithParamInterface<PartialCase> {};

TEST_P(ShellGameManagerPartial, WritesOnlyWhatItsConditionsAllow) {
  const PartialCase& c = GetParam();
  // The save has to be in place before EnterMenu, because the defaults are decided on that entry.
  for (const auto& [k, v] : c.before) Write(k, v);
  Mixer::SetFloat("Music", 7.0f);
  Mixer::SetFloat("SoundFX", 7.0f);
  EnterMenu();
  for (const auto& [k, v] : c.after) ExpectStored(k, v);
  for (const auto& k : c.missing) EXPECT_FALSE(Prefs::HasKey(k)) << k;
  // An empty mixer field turns into the +7 dB sentinel, so "left as it was" goes through the same
  // comparison as a real level.
  const auto mixer = c.mixer.value_or(std::pair{7.0f, 7.0f});
  EXPECT_NEAR(Mixer::Decibels("Music"), mixer.first, 1e-3f);
  EXPECT_NEAR(Mixer::Decibels("SoundFX"), mixer.second, 1e-3f);
}

// The lambda at the end makes each row's name part of its test name, so names must be unique and
// hold just letters, digits or underscores. Rows that store none of the four keys, such as
// ChallengeFlagOnly, expect the 0.8 default on both channels.
INSTANTIATE_TEST_SUITE_P(
    Shell, ShellGameManagerPartial,
    ::testing::Values(
        // Any one of the four blocks all four; the volumes stay missing and the mixer untouched.
        PartialCase{"LevelPassedOnly", {{"LevelPassed", 7}}, {{"LevelPassed", 7}, {"shells", 200}},
                    {"MusicVol", "SoundFXVol", "BonusRoundTime"}, std::nullopt},
        PartialCase{"BonusRoundTimeOnly", {{"BonusRoundTime", 25.0f}}, {{"BonusRoundTime", 25.0f}},
                    {"MusicVol", "SoundFXVol", "LevelPassed"}, std::nullopt},
        PartialCase{"MusicVolOnly", {{"MusicVol", 0.3f}}, {{"MusicVol", 0.3f}},
                    {"SoundFXVol", "LevelPassed", "BonusRoundTime"}, std::nullopt},
        PartialCase{"BothVolumes", {{"MusicVol", 0.5f}, {"SoundFXVol", 0.25f}},
                    {{"MusicVol", 0.5f}, {"SoundFXVol", 0.25f}}, {"LevelPassed", "BonusRoundTime"},
                    std::pair{Db(0.5f), Db(0.25f)}},
        PartialCase{"MutedMusic", {{"MusicVol", 0.0f}, {"SoundFXVol", 1.0f}}, {}, {},
                    std::pair{-80.0f, 0.0f}},
        // The challenge pair is written only when neither exists.
        PartialCase{"ChallengeCounterOnly", {{"ChallengeLevelPassed", 3}}, {{"ChallengeLevelPassed", 3}},
                    {"ChallengeGameCompleted"}, std::pair{Db(0.8f), Db(0.8f)}},
        PartialCase{"ChallengeFlagOnly", {{"ChallengeGameCompleted", 1}}, {{"ChallengeGameCompleted", 1}},
                    {"ChallengeLevelPassed"}, std::pair{Db(0.8f), Db(0.8f)}},
        PartialCase{"StoredValuesKept",
                    {{"shells", -20}, {"GameCompleted", 1}, {"selected-locale", std::string("ja")},
                     {"vtbackground", 3}, {"4PetLimitUnlocked", 1}},
                    {{"shells", -20}, {"GameCompleted", 1}, {"selected-locale", std::string("ja")},
                     {"vtbackground", 3}, {"vtbackgroundunlocked", 1}, {"4PetLimitUnlocked", 1}},
                    {}, std::pair{Db(0.8f), Db(0.8f)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellGameManager, SecondMenuEntryKeepsTheFirstManagerWithItsState) {
  // Being static, the template is constructed once, even if the test body is repeated in the same
  // process.
  static TemplateDef pet{"zzTest_Pet", [](SceneObject&) {}};
  EnterMenu();
  GameManager* first = Manager();
  ASSERT_NE(first, nullptr);
  // The Ref turns false once its object is destroyed, so it can be tested after scene changes
  // where a raw pointer could dangle.
  const Ref<GameManager> ref(first);
  first->ChallengeMode = true;
  first->pets = {Templates::Find("zzTest_Pet"), nullptr, Templates::Find("zzTest_Pet"), nullptr};
  first->CompletedSceneIndex = 7;
  const Ref<MusicManager_CS> music(FindObject<MusicManager_CS>());

  ASSERT_TRUE(LoadScene(SceneAt(5)));
  StepFrames(2);
  EXPECT_EQ(FindAll<GameManager>().Count(), 1u);
  EXPECT_TRUE(ref);
  // The balance changes in the store without the manager being told. The 350 at the end (345 + 5)
  // therefore shows that UpdateShell starts from the stored value.
  Prefs::SetInt("shells", 345);

  EnterMenu();
  StepFrames(2);
  ASSERT_EQ(FindAll<GameManager>().Count(), 1u);
  // A count of one is not enough: the newcomer could have replaced the old manager, so identity
  // and state are compared too.
  EXPECT_EQ(Manager(), ref.Get());
  EXPECT_TRUE(ref->ChallengeMode);
  EXPECT_EQ(ref->pets[0], Templates::Find("zzTest_Pet"));
  EXPECT_EQ(ref->pets[1], nullptr);
  EXPECT_EQ(ref->CompletedSceneIndex, 7);
  EXPECT_EQ(FindAll<MusicManager_CS>().Count(), 1u);
  EXPECT_EQ(FindObject<MusicManager_CS>(), music.Get());
  // The survivor now writes to the new menu's labels.
  Canvas_MainMenu_CS* menu = Menu();
  EXPECT_EQ(ref->text_MainMenuShells, menu->text_shells);
  EXPECT_EQ(ref->text_PlayerName, menu->managerNameLabel);
  ref->UpdateShell(5);
  EXPECT_EQ(menu->text_shells->text, "350");
}

TEST_F(ShellGameManager, KeeperRemovesOnlyLaterCopiesOfItsName) {
  EnterMenu();
  SceneObject& other = CreateObject("Keeper");
  auto* a = other.AddComponent<DontDestroyOnLoad_CS>();
  // The first keeper gets a frame to claim its name before a second object called "Keeper"
  // appears.
  StepFrames(1);
  EXPECT_TRUE(a->isTheFirst);
  SceneObject& copy = CreateObject("Keeper");
  const Ref<SceneObject> copyRef(&copy);
  copy.AddComponent<DontDestroyOnLoad_CS>();
  StepFrames(1);
  EXPECT_FALSE(copyRef);
  // With the copy gone, a scene change checks that the original is still carried over.
  ASSERT_TRUE(LoadScene(SceneAt(5)));
  EXPECT_NE(Find("Keeper"), nullptr);
}

struct SaveCase {
  bool challenge;
  int scene;
  int adventureAfter;
  int challengeAfter;
};

TEST_F(ShellGameManager, SaveLevelPassedWritesTheCounterOfTheRun) {
  EnterMenu();
  // Each row names a run and a scene, then both counters. {true, 7, 3, 7} writes 7 to the
  // challenge counter and leaves the adventure one at 3. {true, 0, 3, 0} shows that a lower number
  // replaces a higher one.
  const SaveCase cases[] = {{false, 7, 7, 2}, {true, 7, 3, 7}, {false, 21, 21, 2}, {true, 0, 3, 0}};
  for (const SaveCase& c : cases) {
    // Both counters are reset on every pass; otherwise the previous row's write would show up in
    // the counter this row expects untouched.
    Prefs::SetInt("LevelPassed", 3);
    Prefs::SetInt("ChallengeLevelPassed", 2);
    Manager()->ChallengeMode = c.challenge;
    Manager()->SaveLevelPassed(c.scene);
    EXPECT_EQ(Prefs::GetInt("LevelPassed"), c.adventureAfter) << c.challenge << " " << c.scene;
    EXPECT_EQ(Prefs::GetInt("ChallengeLevelPassed"), c.challengeAfter) << c.challenge << " " << c.scene;
  }
}

TEST_F(ShellGameManager, UpdateShellAddsWithoutClampingAtZero) {
  EnterMenu();
  // Balances may go below zero (30 - 50 = -20), but the sum stops at the limits of int: INT_MAX +
  // 1 stays INT_MAX instead of overflowing.
  const struct { int stored, amount, expected; } cases[] = {
      {30, -50, -20}, {200, 5000, 5200}, {0, 0, 0}, {-20, -1, -21}, {INT_MAX, 1, INT_MAX}, {INT_MIN, -1, INT_MIN}};
  for (const auto& c : cases) {
    Prefs::SetInt("shells", c.stored);
    Manager()->UpdateShell(c.amount);
    EXPECT_EQ(Prefs::GetInt("shells"), c.expected) << c.stored << " + " << c.amount;
    EXPECT_EQ(Manager()->text_MainMenuShells->text, std::to_string(c.expected));
  }
}

TEST_F(ShellGameManager, DecibelsFloorAtMinus80) {
  // The manager and the options menu each have their own conversion, and both must match these
  // rows. Zero and negative volumes have no finite logarithm and land on the -80 dB floor.
  const struct { float v, db; } cases[] = {{1.0f, 0.0f}, {0.8f, -1.9382f}, {0.0f, -80.0f}, {0.5f, -6.0206f},
                                           {-1.0f, -80.0f}, {0.0001f, -80.0f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(GameManager::ConvertToDecibel(c.v), c.db, 1e-3f) << c.v;
    EXPECT_NEAR(Canvas_OptionsMenu_CS::ConvertToDecibel(c.v), c.db, 1e-3f) << c.v;
  }
}

TEST_F(ShellGameManager, LoadSceneAfterDelayWaitsOneScaledSecond) {
  const std::string target = SceneAt(2);
  EnterMenu();
  Manager()->LoadSceneAfterDelay(2);
  // Time stops after the request is made, so the two seconds stepped next would outlast the delay
  // if it ran on unscaled time.
  Time::SetScale(0.0f);
  StepSeconds(2.0);
  EXPECT_EQ(Scenes::ActiveName(), scenes::kMainMenu);  // paused: scaled time stands still
  Time::SetScale(1.0f);
  // The two steps bracket the delay: 0.9 s is still short of one second, and 0.9 + 0.15 = 1.05 s
  // is past it, with room for frame rounding.
  StepSeconds(0.9);
  EXPECT_EQ(Scenes::ActiveName(), scenes::kMainMenu);
  StepSeconds(0.15);
  EXPECT_EQ(Scenes::ActiveName(), target);
  EXPECT_EQ(FindAll<GameManager>().Count(), 1u);
}

TEST_F(ShellGameManager, LoadNextLevelGoesThroughTheLoaderToTheNextIndex) {
  const std::string next = SceneAt(3);
  EnterMenu();
  Manager()->CompletedSceneIndex = 2;
  // Loads are counted from here, which leaves out the one made by EnterMenu.
  const size_t before = LoadCount();
  Manager()->LoadNextLevel();
  StepSeconds(1.0);
  const auto loads = LoadsSince(before);
  // This must be an ASSERT, since the next lines index both entries.
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0], scenes::kLoading);
  EXPECT_EQ(loads[1], next);
}

TEST_F(ShellGameManager, LoadNextLevelAfterTheLastSceneStaysAndLogs) {
  EnterMenu();
  // Count() - 1 is the last valid build index, so the next one has no scene.
  Manager()->CompletedSceneIndex = Scenes::Count() - 1;
  LogLines log;
  const size_t before = LoadCount();
  Manager()->LoadNextLevel();
  StepFrames(3);
  EXPECT_EQ(LoadCount(), before);
  EXPECT_TRUE(log.Contains("No scene after build index"));
}

TEST_F(ShellGameManager, PetInitCreatesEachChosenPetInSlotOrderAtItsTemplatePlacement) {
  static TemplateDef a{"zzTest_PetA", [](SceneObject& o) {
                         o.SetTag("Pet");
                         o.transform.localPosition = {1.5f, -0.5f, 0.0f};
                       }};
  static TemplateDef b{"zzTest_PetB", [](SceneObject& o) {
                         o.SetTag("Pet");
                         o.transform.localPosition = {-2.0f, 1.0f, 0.0f};
                       }};
  EnterMenu();
  // Slots run B then A, the reverse of the order the templates are declared in, with empty slots
  // between. The order checked below can thus come from the slots and not from the declarations.
  Manager()->pets = {nullptr, Templates::Find("zzTest_PetB"), nullptr, Templates::Find("zzTest_PetA")};
  Manager()->PetInit();
  StepFrames(1);
  std::vector<SceneObject*> made;
  for (SceneObject* o : FindAllWithTag("Pet")) made.push_back(o);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->name, "zzTest_PetB(Clone)");
  EXPECT_EQ(made[1]->name, "zzTest_PetA(Clone)");
  // The pets have no parent, so their world position equals the local one set by the template.
  EXPECT_EQ(made[0]->transform.Position(), Vec3(-2.0f, 1.0f, 0.0f));
  EXPECT_EQ(made[1]->transform.Position(), Vec3(1.5f, -0.5f, 0.0f));
  EXPECT_EQ(made[0]->Parent(), nullptr);
  EXPECT_EQ(Find("PetInit"), nullptr);
}

}  // namespace
}  // namespace aq::test
