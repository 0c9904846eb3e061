// The 21 tank scenes: build order, the objects every tank must hold, the pause screen, lessons.
#include "platform/render.h"
#include "platform/ui.h"
#include "shell/canvas_options_menu.h"
#include "tank/canvas_dialogue_cs.h"
#include "tank/game_prefabs_container.h"
#include "tank/tank_scene_hooks.h"
#include "tank/tank_table.h"
#include "tank/tank_test.h"

namespace aq::test {
namespace {

// Additions run at the end of the build with the tank's parts.
int g_additionRuns = 0;
// Registered at program start, so it runs whenever Tank 4-4 is built, including in the TankScenes
// case for that tank. That is why the test that reads the counter sets it to zero first.
TankSceneAdditionDef g_addition{"Adventure_Tank4_4", [](TankSceneParts& p) {
                                  ++g_additionRuns;
                                  p.scene.Create("AddedByTest");
                                  p.controller.money = 50;  // seen by the creation hook
                                }};

class TankScenes : public TankTest, public ::testing::WithParamInterface<TankRow> {};

TEST_P(TankScenes, HoldsEverythingTheTankNeeds) {
  const TankRow& row = GetParam();
  const SceneDef* def = Scenes::AtIndex(row.buildIndex);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->name, row.scene);
  auto& tank = Load(std::string(row.scene));
  StepFrames(1);

  SceneObject* canvas = FindWithTag("Main Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->name, "Canvas") << "one object for the tag and the name";
  EXPECT_EQ(tank.MainCanvas.Get(), canvas);
  EXPECT_NE(tank.textMoney.Get(), nullptr);
  EXPECT_NE(Find("txt_TankName"), nullptr);
  for (const char* hidden : {"Text_EnemyApproaching", "AliensAttackMusic"}) {
    SceneObject* o = canvas->transform.Find(hidden);
    ASSERT_NE(o, nullptr) << hidden;
    EXPECT_FALSE(o->ActiveSelf()) << hidden;
  }
  EXPECT_EQ(tank.music_aliensattack.Get(), canvas->transform.Find("AliensAttackMusic"));
  SceneObject* bar = Find("MenuBar");
  ASSERT_NE(bar, nullptr);
  for (const char* slot : {"Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "SlotGun", "SlotEgg"}) {
    SceneObject* s = bar->transform.Find(slot);
    ASSERT_NE(s, nullptr) << slot;
    EXPECT_FALSE(s->ActiveSelf()) << slot << " waits for the shop to reveal it";
  }

  SceneObject* ground = FindWithTag("Ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->name, "Ground");
  EXPECT_EQ(Count("Ground"), 1);
  EXPECT_EQ(Count("Wall"), 2);
  EXPECT_EQ(Find("Background")->GetComponent<SpriteRenderer>()->SpriteName(), row.backdrop);

  ASSERT_NE(tank.foodSpawner.Get(), nullptr);
  // Feeding starts with food_0; food_1 and food_2 are carried by the shop's food button.
  EXPECT_EQ(tank.foodSpawner->FoodPrefab, Templates::Find("food_0"));
  EXPECT_EQ(tank.foodSpawner->StarPotionPrefab, Templates::Find("food_3"));
  EXPECT_EQ(tank.foodSpawner->sceneManager_Adventure.Get(), &tank);
  EXPECT_NE(tank.warpPortal, nullptr);
  auto* coins = FindObject<GamePrefabsContainer>();
  ASSERT_NE(coins, nullptr);
  for (const char* kind : {"silver", "gold", "diamond", "star", "treasurechest", "goldenbeatle"})
    EXPECT_NE(coins->GetMoneyType(kind), nullptr) << kind;
  // One spawned entry goes with each enemy entry; both lists may be empty, as the enemies are in
  // Tank 1-1.
  EXPECT_EQ(tank.enemiesSpawned.size(), tank.enemies.size());
}

INSTANTIATE_TEST_SUITE_P(TankAll, TankScenes, ::testing::ValuesIn(TankTable()),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(TankTest, TheBuildOrderHoldsTwentyTanksAndTheBossRoom) {
  ASSERT_EQ(TankTable().size(), 21u);
  for (int i = 1; i <= 21; ++i) {
    // The table counts from 0 and build indexes from 1, so index 21, the boss room, is the last
    // element. The size check above stops the test before a short table could be read past its
    // end.
    const TankRow& row = TankTable()[static_cast<size_t>(i - 1)];
    EXPECT_EQ(row.buildIndex, i);
    if (i <= 20) {
      // Five tanks make a world: i = 7 gives world 6 / 5 + 1 = 2 and n = 6 % 5 + 1 = 2, so Tank
      // 2-2.
      const int world = (i - 1) / 5 + 1, n = (i - 1) % 5 + 1;
      EXPECT_EQ(row.scene, "Adventure_Tank" + std::to_string(world) + "_" + std::to_string(n));
      EXPECT_EQ(row.title, "Tank " + std::to_string(world) + "-" + std::to_string(n));
      EXPECT_EQ(row.world, world);
    }
  }
  EXPECT_EQ(TankTable().back().scene, "Adventure_Tank_BossRoom");
}

TEST_F(TankTest, AdditionsRunAtTheEndOfTheBuildBeforeCreation) {
  g_additionRuns = 0;
  // True keeps the additions: AddedByTest is a root object that RemoveAdditions would destroy. The
  // volume is just the default, spelled out to reach the third argument.
  auto& tank = Load("Adventure_Tank4_4", 0.8f, true);
  EXPECT_EQ(g_additionRuns, 1);
  EXPECT_NE(Find("AddedByTest"), nullptr);
  StepFrames(1);
  // 50 from the addition plus 200 from the creation hook. An addition that ran after the hook
  // would leave 50.
  EXPECT_EQ(tank.money, 250) << "a scene's starting money plus 200";
  Load("Adventure_Tank4_3");
  EXPECT_EQ(g_additionRuns, 1);
}

TEST_F(TankTest, ThePauseButtonOpensThePauseScreen) {
  Load();
  StepFrames(1);
  auto* options = FindObject<Canvas_OptionsMenu_CS>();
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(options->IsOpen());
  Find("BtnPause")->GetComponent<Button>()->Click();
  EXPECT_TRUE(options->IsOpen());
  EXPECT_EQ(Time::Scale(), 0.0f);
  options->CloseInstructions();
  EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(TankTest, ATapOnTheShopBarDropsNoFood) {
  auto& tank = Load();
  StepFrames(1);
  Tap({0.0f, 2.0f});
  EXPECT_EQ(Count("Food"), 0);
  // 200 is the starting money, so the tap was not charged for either.
  EXPECT_EQ(tank.money, 200);
}

TEST_F(TankTest, TheFirstTankTeachesFeedingThenCoins) {
  auto& tank = Load("Adventure_Tank1_1");
  SceneObject* feeding = Find("Canvas")->transform.Find("Dialogue_Feeding");
  SceneObject* coins = Find("Canvas")->transform.Find("Dialogue_Coins");
  ASSERT_TRUE(feeding && coins);
  StepSeconds(1.9);
  EXPECT_FALSE(feeding->ActiveSelf());
  // Not yet open at 1.9 seconds, the popup must open within the next 30 frames, half a second at
  // the default step. FramesUntil gives -1 when the frames run out, so a result above 0 means it
  // opened.
  ASSERT_GT(FramesUntil([&] { return feeding->ActiveSelf(); }, 30), 0);
  StepFrames(1);
  EXPECT_EQ(Time::Scale(), 0.0f);
  // The coin calls for the second lesson. Frames still step at time scale 0, so these five give it
  // the chance to open too early.
  Spawn("silver", {0.0f, 0.0f});
  StepFrames(5);
  EXPECT_FALSE(coins->ActiveSelf()) << "never over another open popup";
  feeding->GetComponent<Canvas_Dialogue_CS>()->CloseDialogue();
  EXPECT_EQ(Time::Scale(), 1.0f);
  // The coin lesson was held back, not dropped: it opens within two frames of the first one
  // closing.
  StepFrames(2);
  EXPECT_TRUE(coins->ActiveSelf());
  EXPECT_EQ(Time::Scale(), 0.0f);
  // Closed through its own button this time, so the button's link to closing the popup is checked
  // as well.
  coins->GetComponentInChildren<Button>()->Click();
  EXPECT_EQ(Time::Scale(), 1.0f);
  StepSeconds(1.0);
  EXPECT_FALSE(feeding->ActiveSelf());
  EXPECT_FALSE(coins->ActiveSelf());
  EXPECT_TRUE(tank.enemies.empty());
}

}  // namespace
}  // namespace aq::test
