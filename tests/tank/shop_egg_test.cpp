// The egg: three pieces that change its picture, the third completes the tank, stores it on the
// run's counter and leads on through the scene flow; the boss room's single piece.
#include "platform/audio.h"
#include "shell/game_manager.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "shop_test.h"

namespace aq::test {
namespace {

using S = ShopSlot;

// Taps the egg's button and follows the result through the tank's egg count and picture, the
// stored progress and the engine's history of loaded scenes. Completing a tank changes the scene,
// so the checks after the last tap read the preferences, the mixer, the game manager and the load
// history, not the tank. The set-up makes sure that both scenes the egg can lead to exist, since
// otherwise the last step would have nowhere to go.
class ShopEggTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The scenes the egg leads to come with other work; stand-ins where they are missing.
    for (std::string_view name : {scenes::kLevelCompleted, scenes::kBonusRound})
      if (!Scenes::Find(name))
        Scenes::Register({std::string(name), BuildIndexOf(name), [](Scene& s) { s.Create("StandIn"); }});
  }
  Image* EggPicture() { return SlotButton(S::Egg)->transform.Find("eggpieces")->GetComponent<Image>(); }
  // Searches the whole load history, so the answer stays true even if another scene was loaded
  // afterwards.
  bool Loaded(std::string_view scene) {
    const auto& h = engine().loadHistory;
    return std::find(h.begin(), h.end(), scene) != h.end();
  }
};

TEST_F(ShopEggTest, EachPieceShowsTheNextPictureAndTheThirdCompletesTheTank) {
  auto& tank = Open("Adventure_Tank1_4");
  Reveal({S::Egg});
  // Four pictures for three pieces: the egg count is the index, and entry 0 is the egg before the
  // first purchase.
  ASSERT_EQ(tank.EggSpriteArray.size(), 4u);
  for (const Sprite* p : tank.EggSpriteArray) EXPECT_NE(p, nullptr) << "every egg picture is drawn";
  EXPECT_EQ(EggPicture()->sprite, tank.EggSpriteArray[0]);
  EXPECT_EQ(PriceText(S::Egg), "$3000");
  EXPECT_EQ(tank.SlotEggClone.Get(), PriceOf(S::Egg));
  // Exactly three pieces at 3000 each, so the last tap leaves 0. A fish bought with the last money
  // also sounds the warning; the egg must not, which the zero count of refusals below checks.
  SetMoney(9000);
  ClearSounds();
  TapUi(SlotButton(S::Egg));
  EXPECT_EQ(tank.EggState, 1);
  EXPECT_EQ(EggPicture()->sprite, tank.EggSpriteArray[1]);
  TapUi(SlotButton(S::Egg));
  EXPECT_EQ(tank.EggState, 2);
  EXPECT_EQ(EggPicture()->sprite, tank.EggSpriteArray[2]);
  EXPECT_EQ(Prefs::GetInt(keys::kLevelPassed), 0) << "nothing is stored before the third piece";
  Mixer::SetFloat("Music", -40.0f);  // ducked for an alien, say
  // The name is copied before the last tap, because that tap changes the active scene.
  const std::string tankScene = Scenes::ActiveName();
  TapUi(SlotButton(S::Egg));
  EXPECT_EQ(PlayedCount("fx_buy"), 3);
  EXPECT_EQ(PlayedCount("fx_nomoney"), 0) << "an egg piece warns only when it cannot be bought";
  // The stored number is the tank's build index, 4 for tank 1-4, not a count of pieces or of tanks
  // won.
  EXPECT_EQ(Prefs::GetInt(keys::kLevelPassed), 4);
  // Completing the tank has to bring the music from -40 dB back to the level that belongs to a
  // volume of 0.8.
  EXPECT_NEAR(Mixer::Decibels("Music"), SceneManager_Adventure::ConvertToDecibel(0.8f), 1e-4f);
  EXPECT_TRUE(Loaded(scenes::kLevelCompleted));
  EXPECT_NE(Scenes::ActiveName(), tankScene);
}

TEST_F(ShopEggTest, APieceWithTooLittleMoneyOnlyWarns) {
  auto& tank = Open("Adventure_Tank1_1");
  Reveal({S::Egg});
  // One dollar below this tank's piece price of 150.
  SetMoney(149);
  ClearSounds();
  TapUi(SlotButton(S::Egg));
  EXPECT_EQ(tank.EggState, 0);
  EXPECT_EQ(tank.money, 149);
  EXPECT_EQ(PlayedCount("fx_nomoney"), 1);
  EXPECT_EQ(PlayedCount("fx_buy"), 0);
  EXPECT_EQ(EggPicture()->sprite, tank.EggSpriteArray[0]);
}

// The run picks the counter that is written, and the completed flag picks the scene that follows.
// The other run's counter is named too, so that a write to the wrong one is caught.
struct CompletionCase {
  const char* scene;
  bool challenge;
  int gameCompleted;
  std::string_view storedKey;
  std::string_view untouchedKey;
  std::string_view next;
};
void PrintTo(const CompletionCase& c, std::ostream* os) {
  *os << c.scene << (c.challenge ? " challenge" : " adventure") << " completed=" << c.gameCompleted;
}
class ShopEggCompletion : public ShopEggTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(ShopEggCompletion, StoresTheTankOnTheRunsCounterAndLeadsOn) {
  const CompletionCase& c = GetParam();
  // Set before the tank opens, so the flag holds from the tank's first frame on.
  Prefs::SetInt(keys::kGameCompleted, c.gameCompleted);
  auto& tank = OpenWithGameManager(c.scene, c.challenge);
  GameManager* gm = Manager();
  ASSERT_NE(gm, nullptr);
  // A preset value makes an unwanted write to the other run's counter visible.
  Prefs::SetInt(c.untouchedKey, 3);
  Reveal({S::Egg});
  // Challenge prices may rise between taps. At 99999 one rise adds 999 to a piece, at most 2997
  // for three, which the spare 5000 covers.
  SetMoney(3 * tank.EggPiecesPrice + 5 * 1000);  // room for the challenge rise
  for (int i = 0; i < 3; ++i) TapUi(SlotButton(S::Egg));
  const int index = BuildIndexOf(c.scene);
  EXPECT_EQ(Prefs::GetInt(c.storedKey), index);
  EXPECT_EQ(Prefs::GetInt(c.untouchedKey), 3);
  // The manager is read after the scene change, so it has to outlive the tank it was opened with.
  EXPECT_EQ(gm->CompletedSceneName, c.scene);
  EXPECT_EQ(gm->CompletedSceneIndex, index);
  EXPECT_TRUE(Loaded(c.next)) << "the egg leads to " << c.next;
  EXPECT_EQ(engine().loadHistory.back(), c.next) << "directly, without the loading screen";
}

// Both runs appear with the flag at 0 and at 1, which shows that the counter and the next scene
// are chosen independently.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopEggCompletion,
    ::testing::Values(CompletionCase{"Adventure_Tank1_1", false, 0, keys::kLevelPassed, keys::kChallengeLevelPassed,
                                     scenes::kLevelCompleted},
                      CompletionCase{"Adventure_Tank2_3", true, 0, keys::kChallengeLevelPassed, keys::kLevelPassed,
                                     scenes::kLevelCompleted},
                      CompletionCase{"Adventure_Tank3_5", false, 1, keys::kLevelPassed, keys::kChallengeLevelPassed,
                                     scenes::kBonusRound},
                      CompletionCase{"Adventure_Tank4_5", true, 1, keys::kChallengeLevelPassed, keys::kLevelPassed,
                                     scenes::kBonusRound}));

// The boss room opens no slots itself and skips the slot set-up, but its egg is bound: once the
// boss has set three pieces and shown the egg, one more piece completes the room.
TEST_F(ShopEggTest, TheBossRoomsEggCompletesTheRoomWithOnePiece) {
  auto& tank = Open(std::string(scenes::kBossRoom));
  EXPECT_EQ(tank.EggPiecesPrice, kBossRoomEggPiecePrice);
  EXPECT_EQ(PriceText(S::Egg), "$" + std::to_string(kBossRoomEggPiecePrice));
  EXPECT_EQ(tank.SlotEgg.Get(), Slot(S::Egg));
  EXPECT_EQ(tank.Slot1Clone.Get(), nullptr) << "no object slots in the boss room";
  // An ordinary tank stands at 2 before its last piece, but this room stands at 3, so completion
  // has to work from that count as well.
  tank.EggState = 3;  // what the boss does at its creation
  // The slot is switched on directly, as the room does not go through the usual unlocking, and a
  // frame passes before the tap.
  Slot(S::Egg)->SetActive(true);
  StepFrames(1);
  // Money for exactly one piece, so the room cannot be completed by a second purchase.
  SetMoney(kBossRoomEggPiecePrice);
  TapUi(SlotButton(S::Egg));
  EXPECT_EQ(Prefs::GetInt(keys::kLevelPassed), scenes::kBossRoomIndex);
  EXPECT_TRUE(Loaded(scenes::kLevelCompleted));
}

}  // namespace
}  // namespace aq::test
