// The build order, the flow table's decisions and the loading screen between scenes.
#include <set>

#include "platform/prefs.h"
#include "shell/loading_screen.h"
#include "shell/pref_keys.h"
#include "shell_test.h"

namespace aq::test {
namespace {

class ShellSceneFlow : public ShellTest {};

TEST_F(ShellSceneFlow, BuildOrderHoldsEveryScene) {
  const auto order = BuildOrder();
  // This assertion ends the test on a wrong count, because the tank checks below index order
  // directly and a shorter list would be read past its end.
  ASSERT_EQ(order.size(), 30u);
  std::set<std::string_view> names;
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(order[i].buildIndex, static_cast<int>(i));
    EXPECT_TRUE(names.insert(order[i].name).second) << order[i].name;
  }
  for (int w = 1; w <= 4; ++w)
    for (int n = 1; n <= 5; ++n) {
      // Tanks fill indices 1 to 20 in world order, five to a world: world 3, tank 2 gives 5 * 2 +
      // 2 = 12.
      const int i = TankBuildIndex(w, n);
      EXPECT_EQ(i, 5 * (w - 1) + n);
      EXPECT_EQ(order[static_cast<size_t>(i)].name, TankSceneName(w, n));
    }
  // With the twenty tanks, the ten real scenes here cover 0 to 29 without a gap. An unknown name
  // must give -1 and not 0, since 0 is the main menu.
  const struct { std::string_view name; int index; } fixed[] = {
      {scenes::kMainMenu, 0},       {scenes::kBossRoom, 21},     {scenes::kThankForPlaying, 22},
      {scenes::kPetSelection, 23},  {scenes::kLevelCompleted, 24}, {scenes::kBonusRound, 25},
      {scenes::kVirtualTank, 26},   {scenes::kFlappyFish, 27},   {scenes::kShellFishing, 28},
      {scenes::kLoading, 29},       {"No Such Scene", -1}};
  for (const auto& f : fixed) EXPECT_EQ(BuildIndexOf(f.name), f.index) << f.name;
  // The shell's own scenes are registered where the order puts them.
  EXPECT_EQ(Scenes::AtIndex(0)->name, scenes::kMainMenu);
  EXPECT_EQ(Scenes::AtIndex(29)->name, scenes::kLoading);
  EXPECT_EQ(Scenes::PathAt(0), "scenes/01_Main Menu.scene");
}

TEST_F(ShellSceneFlow, SceneNameFromStoredPath) {
  // Either kind of slash ends the folder part, and the extension goes together with its dot. A dot
  // that starts the file name marks no extension, so .hidden stays whole.
  const struct { const char* path; const char* name; } cases[] = {
      {"scenes/Adventure_Tank1_2.scene", "Adventure_Tank1_2"}, {"Assets/Scenes/01_Main Menu.unity", "01_Main Menu"},
      {"plain", "plain"}, {"a\\b\\c.scene", "c"}, {"", ""}, {"scenes/.hidden", ".hidden"}};
  for (const auto& c : cases) EXPECT_EQ(SceneNameFromPath(c.path), c.name) << c.path;
}

TEST_F(ShellSceneFlow, FlowTableDecisions) {
  for (int i : {1, 4, 5, 6, 8, 22}) SceneAt(i);
  const std::string pet(scenes::kPetSelection), bonus(scenes::kBonusRound), thanks(scenes::kThankForPlaying);
  // Counters 0 and 3 lead one index further on, to 1 and 4; 5, 10 and 20 close a world and lead to
  // the bonus round; 4 and 7 stop at the pet selection. Both arguments are equal in each row, so
  // the table does not show which one decides.
  const struct { int counter, completedIndex; SceneTarget want; } afterLevel[] = {
      {0, 0, {SceneAt(1), true}},   {3, 3, {SceneAt(4), true}},  {4, 4, {pet, false}},
      {5, 5, {bonus, false}},       {10, 10, {bonus, false}},    {20, 20, {bonus, false}},
      {21, 21, {thanks, true}},     {7, 7, {pet, false}}};
  for (const auto& c : afterLevel) EXPECT_EQ(AfterLevelCompleted(c.counter, c.completedIndex), c.want) << c.counter;
  // The pet selection moves on by one from the counter: 4 gives index 5, and 21 gives 22, the
  // thanks scene's place in the build order.
  EXPECT_EQ(AfterPetSelection(4), (SceneTarget{SceneAt(5), true}));
  EXPECT_EQ(AfterPetSelection(21), (SceneTarget{SceneAt(22), true}));
  EXPECT_EQ(AfterEggCompleted(0), (SceneTarget{std::string(scenes::kLevelCompleted), false}));
  EXPECT_EQ(AfterEggCompleted(1), (SceneTarget{bonus, false}));
  EXPECT_TRUE(RunButtonTarget(0, -2).Empty());  // no scene at index -1
}

TEST_F(ShellSceneFlow, TheBonusRoundRowsLandInTheBonusRound) {
  ASSERT_NE(Scenes::Find(scenes::kBonusRound), nullptr);
  EXPECT_EQ(Scenes::Find(scenes::kBonusRound)->buildIndex, 25);
  for (const SceneTarget& t : {AfterLevelCompleted(5, 5), AfterLevelCompleted(20, 20), AfterEggCompleted(1)}) {
    // Going back to the menu for each row keeps a bonus round left active by the row before from
    // satisfying the check.
    EnterMenu();
    LoadTarget(t);
    StepFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), scenes::kBonusRound);
  }
}

TEST_F(ShellSceneFlow, LoadingScreenDrawsThenLoadsItsTarget) {
  const std::string target = SceneAt(1);
  EnterMenu();
  int rendersInLoader = 0;
  engine().onRender = [&](Engine&) { rendersInLoader += Scenes::ActiveName() == scenes::kLoading ? 1 : 0; };
  Scenes::LoadWithLoadingScreen(target);
  StepFrames(2);
  ASSERT_EQ(Scenes::ActiveName(), scenes::kLoading);
  auto* loader = FindObject<LoadingScreen_CS>();
  ASSERT_NE(loader, nullptr);
  // Strict bounds on both sides: two frames after the request the load must have begun but not
  // finished.
  EXPECT_GT(loader->Progress(), 0.0f);
  EXPECT_LT(loader->Progress(), 1.0f);
  EXPECT_EQ(LabelText("Text_Loading"), "Loading...");
  StepSeconds(1.0);
  EXPECT_EQ(Scenes::ActiveName(), target);
  EXPECT_GE(rendersInLoader, 2);
  EXPECT_EQ(FindAll<GameManager>().Count(), 1u);
  // The hook refers to a local of this test, while the engine lives on until TearDown, so it is
  // removed before the local goes.
  engine().onRender = nullptr;
}

TEST_F(ShellSceneFlow, LoadingScreenWithoutATargetGoesToTheMenu) {
  LogLines log;
  // Loading this scene directly skips LoadWithLoadingScreen, so the loader is given no target.
  ASSERT_TRUE(LoadScene(std::string(scenes::kLoading)));
  StepSeconds(1.0);
  EXPECT_EQ(Scenes::ActiveName(), scenes::kMainMenu);
}

TEST_F(ShellSceneFlow, KeyTableNamesEachKeyOnceWithItsFirstRunValue) {
  std::set<std::string_view> names;
  for (const PrefKey& k : PrefKeyTable()) {
    EXPECT_TRUE(names.insert(k.name).second) << k.name;
    // Comparing addresses requires the lookup to return the table's own entry, not an equal copy.
    EXPECT_EQ(FindPrefKey(k.name), &k);
    EXPECT_FALSE(k.meaning.empty()) << k.name;
  }
  // Keys of a single fish are built from its number and a field, as VirtualFishKey does below, and
  // have no row in the table.
  EXPECT_EQ(FindPrefKey("vtfish1name"), nullptr);
  EXPECT_FALSE(WriteFirstRunValue("playername"));  // created later by its writer
  EXPECT_FALSE(Prefs::HasKey("playername"));
  EXPECT_TRUE(WriteFirstRunValue("BonusRoundTime"));
  EXPECT_FLOAT_EQ(Prefs::GetFloat("BonusRoundTime"), 15.0f);
  EXPECT_EQ(Prefs::GetInt("BonusRoundTime", -1), -1);  // stored as a float, not an int
  EXPECT_EQ(VirtualFishKey(7, "dob"), "vtfish7dob");
  EXPECT_EQ(VirtualFishFields().size(), 12u);
  EXPECT_EQ(VirtualPetKey(3), "virtualpet3");
  EXPECT_EQ(StoreSlotSoldKey('A'), "vtStoreSlotASold");
  EXPECT_EQ(StoreRandomKey('C'), "vtStoreLastRandomC");
  EXPECT_EQ(StoreRandomIdKey('F'), "vtStoreLastRandomFID");
  EXPECT_EQ(StoreRandomSpecialKey('H'), "vtStoreLastRandomHSpecial");
}

}  // namespace
}  // namespace aq::test
