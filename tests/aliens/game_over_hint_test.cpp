// A tank out of fish: the hint toward the shop, the game-over panel, and the way back.
#include <stdexcept>

#include "alien_test.h"
#include "aliens/game_over_hint.h"
#include "platform/locale.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "shell/localized_label.h"
#include "shell/strings.h"
#include "tank/canvas_dialogue_cs.h"
#include "tank/slot_ui_object_cs.h"
#include "tank/tank_table.h"

namespace aq::test {
namespace {

using State = GameOverHint_CS::State;

// Tests built on this fixture load a tank, remove its fish, let time run, and then compare the
// hint's state with what is on screen. LoadFishless hands back the hint so a test can ask for its
// state directly, while Shown and KeyOf look at the scene by object name. Lines are mostly
// compared by their text key, so rewording a translation does not break them.
class AlienGameOverTest : public AlienTest {
 protected:
  // A tank with what the aliens add, its starting fish taken out and its schedule cleared.
  // fishSold opens the guppy's slot, which the tank would show once a guppy grows.
  GameOverHint_CS& LoadFishless(const std::string& scene = kPlainTank, bool fishSold = true) {
    auto& tank = Load(scene, 0.8f, true);
    // The tank runs one frame before it is changed, so the edits below apply to a tank that is
    // already going.
    StepFrames(1);
    tank.enemies.clear();
    if (fishSold) tank.UnlockSlot(ShopSlot::Slot1);
    for (SceneObject* f : FindAllWithTag("Fish")) Destroy(f);
    auto* hint = FindObject<GameOverHint_CS>();
    // GoogleTest's ASSERT macros return nothing, so they do not compile in a function that returns
    // a reference. An exception stops the test here before the null pointer is used.
    if (!hint) throw std::runtime_error("no game-over hint in " + scene);
    return *hint;
  }
  // Searches skip inactive objects, so a hidden panel is not found.
  static bool Shown(const char* name) { return Find(name) != nullptr; }
  // A box that is missing or inactive skips the lookup. A box that is found must have the named
  // child with a LocalizedLabel on it, because neither is checked before use.
  static std::string KeyOf(const char* box, const char* text) {
    SceneObject* o = Find(box);
    return o ? o->transform.Find(text)->GetComponent<LocalizedLabel>()->key : "";
  }
};

using Why = GameOverHint_CS::Why;
// One row of the money table. The key in says is looked up on the hint's "Text" child for NoFish
// and on the panel's "Body" child for GameOver, so it must suit the row's state.
struct StateCase {
  bool fishSold;  // the shop shows a fish button
  int money;
  bool coin;      // a coin still in the water
  State state;
  const char* says;  // the key of the hint's or the panel's line
};
class AlienGameOverStates : public AlienGameOverTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(AlienGameOverStates, AFishlessTankSaysWhetherTheShopCanStillHelp) {
  GameOverHint_CS& hint = LoadFishless(kPlainTank, GetParam().fishSold);
  Tank().money = GetParam().money;
  // Without gravity the coin hangs where it was spawned, so it is still in the water when the
  // state is read 1.1 seconds later.
  if (GetParam().coin) Spawn("silver", {0.0f, 0.5f})->GetComponent<Body>()->SetGravityScale(0.0f);
  // The two waits, 0.9 and then 0.2 seconds, put the checks on either side of a delay of about one
  // second.
  StepSeconds(0.9);
  EXPECT_EQ(hint.Current(), State::Playing) << "a moment passes before anything shows";
  StepSeconds(0.2);
  EXPECT_EQ(hint.Current(), GetParam().state);
  EXPECT_EQ(Shown("Hint_NoFish"), GetParam().state == State::NoFish);
  EXPECT_EQ(Shown("Panel_GameOver"), GetParam().state == State::GameOver);
  // The state has held for several frames by now, so a count of 1 also shows that the sound plays
  // on entering game over and not per frame.
  EXPECT_EQ(PlayedCount("fx_gameover"), GetParam().state == State::GameOver ? 1 : 0);
  if (GetParam().state == State::NoFish) {
    EXPECT_EQ(KeyOf("Hint_NoFish", "Text"), GetParam().says);
  }
  if (GetParam().state == State::GameOver) {
    EXPECT_EQ(KeyOf("Panel_GameOver", "Body"), GetParam().says);
  }
  EXPECT_EQ(Time::Scale(), 1.0f) << "the tank keeps running: a coin may still turn up";
}

// Money of 100 and 99 pins the boundary: with 100 the guppy can still be bought, with 99 it
// cannot. The row with 40 falls short as well, but its coin turns the answer into a hint to
// collect.
INSTANTIATE_TEST_SUITE_P(AlienMoney, AlienGameOverStates,
                         ::testing::Values(StateCase{true, 200, false, State::NoFish, "nofish.buy"},
                                           StateCase{true, 100, false, State::NoFish, "nofish.buy"},
                                           StateCase{true, 99, false, State::GameOver, "gameover.no_money"},
                                           StateCase{true, 0, false, State::GameOver, "gameover.no_money"},
                                           StateCase{true, 40, true, State::NoFish, "nofish.collect"},
                                           // The slot opens only for a grown fish: money or coins cannot help.
                                           StateCase{false, 200, false, State::GameOver, "gameover.no_fish_sold"},
                                           StateCase{false, 40, true, State::GameOver, "gameover.no_fish_sold"}));

TEST_F(AlienGameOverTest, TheFirstTankWhoseStartingGuppiesStarveEndsInTheGameOverPanel) {
  auto& tank = Load("Adventure_Tank1_1", 0.8f, true);
  StepFrames(1);
  ASSERT_EQ(tank.money, 200);
  // Unlike LoadFishless, this leaves the slot as the tank has it. The 200 in hand would cover a
  // guppy at 100, yet the panel appears because no fish is on sale.
  for (SceneObject* f : FindAllWithTag("Fish")) Destroy(f);
  StepSeconds(1.1);
  ASSERT_TRUE(Shown("Panel_GameOver"));
  EXPECT_EQ(KeyOf("Panel_GameOver", "Body"), "gameover.no_fish_sold");
  EXPECT_FALSE(Shown("Hint_NoFish")) << "the hint never sends the player to a shop without fish";
}

TEST_F(AlienGameOverTest, TheHintReadsThePriceTheShopAsksNow) {
  GameOverHint_CS& hint = LoadFishless(kPlainTank, false);
  EXPECT_EQ(hint.CheapestFishPrice(), -1) << "a hidden slot sells nothing";
  Tank().UnlockSlot(ShopSlot::Slot1);
  StepFrames(1);
  SlotUIObject_CS* guppy = nullptr;
  // FindAll returns slots of every kind, so the tag and the active check narrow them to a fish
  // button on show, here the one just unlocked.
  for (SlotUIObject_CS* slot : FindAll<SlotUIObject_CS>())
    if (slot->Object().Tag() == "Button_Fish" && slot->Object().ActiveInHierarchy()) guppy = slot;
  ASSERT_NE(guppy, nullptr);
  EXPECT_EQ(hint.CheapestFishPrice(), guppy->Price);
  // A challenge run has raised the guppy: 120 no longer buys one.
  guppy->Price = 150;
  // No frame passes between the change and this read, so the price has to come from the slot at
  // the time of the call and not from a copy made earlier.
  EXPECT_EQ(hint.CheapestFishPrice(), 150);
  Tank().money = 120;
  StepSeconds(1.1);
  EXPECT_EQ(hint.Current(), State::GameOver);
}

TEST_F(AlienGameOverTest, TheMoneyCounterPulsesWithTheHintAndShowsRedAtGameOver) {
  GameOverHint_CS& hint = LoadFishless();
  auto* plate = Find("MoneyCounter")->GetComponent<Image>();
  auto* money = Find("txt_Money")->GetComponent<Label>();
  // The normal colour is taken before the hint appears, so the end of the test can check that
  // exactly this colour comes back.
  const Color gold = money->color;
  StepSeconds(1.1);
  ASSERT_EQ(hint.Current(), State::NoFish);
  bool pulsed = false;
  // A pulse can pass through white, so one sample proves little. The flag gathers thirty frames
  // and needs just one that differs.
  for (int i = 0; i < 30; ++i) {
    StepFrames(1);
    pulsed |= !(plate->color == Color::White());
  }
  EXPECT_TRUE(pulsed);
  Tank().money = 20;
  // One frame is enough to go from hint to game over: the opening delay is not served again when
  // the money drops to 20.
  StepFrames(1);
  ASSERT_EQ(hint.Current(), State::GameOver);
  EXPECT_EQ(money->color, GameOverHint_CS::kBroke);
  EXPECT_EQ(plate->color, Color::White());
  Spawn("guppy", {0.0f, 0.0f});
  StepFrames(1);
  EXPECT_EQ(hint.Current(), State::Playing) << "a fish back puts everything back at once";
  EXPECT_EQ(money->color, gold);
  EXPECT_FALSE(Shown("Panel_GameOver"));
  EXPECT_FALSE(Shown("Hint_NoFish"));
}

TEST_F(AlienGameOverTest, ACoinCollectedLateTurnsTheGameOverBackIntoAHint) {
  GameOverHint_CS& hint = LoadFishless();
  Tank().money = 50;
  StepSeconds(1.1);
  ASSERT_EQ(hint.Current(), State::GameOver);
  // 50 and 60 make 110, which covers the guppy's 100, so the next frame must go back to the hint.
  Tank().UpdateMoney(60);  // a pet's coin, say
  StepFrames(1);
  EXPECT_EQ(hint.Current(), State::NoFish);
  EXPECT_TRUE(Shown("Hint_NoFish"));
}

TEST_F(AlienGameOverTest, ALessonPopupSpeaksFirstAndTheHintFollowsOnceItCloses) {
  LoadFishless("Adventure_Tank1_2");
  // The lesson starts inactive and Find skips inactive objects, so it is reached through its
  // parent's transform.
  SceneObject* lesson = Find("Canvas")->transform.Find("Dialogue_Shooting");
  ASSERT_NE(lesson, nullptr);
  StepSeconds(1.1);
  ASSERT_TRUE(Shown("Hint_NoFish"));
  lesson->SetActive(true);  // an alien arrives with its lesson
  StepFrames(2);
  EXPECT_FALSE(Shown("Hint_NoFish")) << "one message at a time";
  lesson->GetComponent<Canvas_Dialogue_CS>()->CloseDialogue();
  // Two frames suffice for the hint's return, so closing the lesson does not start the one-second
  // wait over.
  StepFrames(2);
  EXPECT_TRUE(Shown("Hint_NoFish"));
}

TEST_F(AlienGameOverTest, RestartLoadsTheTankAfresh) {
  LoadFishless();
  Tank().money = 0;
  StepSeconds(1.1);
  SceneObject* panel = Find("Panel_GameOver");
  ASSERT_NE(panel, nullptr);
  panel->transform.Find("BtnRestart")->GetComponent<Button>()->Click();
  StepFrames(2);
  EXPECT_EQ(Scenes::ActiveName(), kPlainTank);
  // The money was set to 0 above, so 200 shows that the tank was really loaded again and kept
  // nothing of the lost run.
  EXPECT_EQ(Tank().money, 200);
  EXPECT_GT(Count("Fish"), 0);
  EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(AlienGameOverTest, MainMenuLeavesTheTank) {
  LoadFishless();
  Tank().money = 0;
  StepSeconds(1.1);
  Find("Panel_GameOver")->transform.Find("BtnMainMenu")->GetComponent<Button>()->Click();
  StepFrames(2);
  EXPECT_EQ(Scenes::ActiveName(), "01_Main Menu");
}

TEST_F(AlienGameOverTest, EveryTankHasItButTheBossRoomWhoseBossDecides) {
  for (const TankRow& row : TankTable()) {
    Load(std::string(row.scene), 0.8f, true);
    const bool has = FindObject<GameOverHint_CS>() != nullptr;
    // Comparing both sides as booleans tests two things at once: ordinary tanks must have the
    // hint, and the boss room must not.
    EXPECT_EQ(has, row.scene != kBossRoomScene) << row.scene;
  }
}

TEST_F(AlienGameOverTest, TheTextsFollowTheLanguage) {
  LoadFishless();
  StepSeconds(1.1);
  SceneObject* text = Find("Hint_NoFish")->transform.Find("Text");
  auto* label = text->GetComponent<Label>();
  EXPECT_EQ(label->text, TrIn("en", "nofish.buy"));
  ASSERT_TRUE(Locales::Select("ja"));
  // The hint stays up through the switch, so the label has to change its text in place within a
  // frame, without being shown anew.
  StepFrames(1);
  EXPECT_EQ(label->text, TrIn("ja", "nofish.buy"));
  // The language is put back so that the selection does not carry over into whatever runs next.
  Locales::Select("en");
}

}  // namespace
}  // namespace aq::test
