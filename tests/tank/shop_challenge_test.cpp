// The challenge run: every 4 s from the first second the revealed slots' prices rise; an egg
// piece brings most of them back, the gun to 5000 in every world, while the egg keeps its rise.
#include "shell/game_manager.h"
#include "shop_test.h"
#include "tank/slot_ui_food_cs.h"
#include "tank/slot_ui_object_cs.h"

namespace aq::test {
namespace {

using S = ShopSlot;

// Opens a tank through the game manager as a challenge or an adventure run, reveals slots, and
// moves the clock to chosen moments around the rises to compare prices before and after. Prices
// live in two places: the egg, the gun and the food limit keep theirs on the tank, while the food
// and object buttons carry their own, and the label text must follow. Time is counted from the
// tank's opening and only moves forward, so a test reveals its slots before the first second is
// over and asks for later rises in growing order.
class ShopChallengeTest : public ShopTest {
 protected:
  // Passing false for challenge opens the same tank through the same steps as an adventure run,
  // which gives the counter-test its baseline.
  SceneManager_Adventure& OpenChallenge(const std::string& scene, bool challenge = true) {
    auto& tank = OpenWithGameManager(scene, challenge);
    NoLessons();
    return tank;
  }
  // Runs the clock to just past the n-th rise (1 s, 5 s, 9 s ... after the tank opened).
  void PastRise(int n) {
    // For n = 1, 2, 3 this gives 1.05, 5.05 and 9.05 s. The extra 0.05 s puts the clock clearly
    // behind the rise, and subtracting the time already spent since loading keeps reveals and taps
    // from shifting the schedule.
    const double due = 1.0 + 4.0 * (n - 1) + 0.05;
    StepSeconds(due - Time::SinceLevelLoad());
  }
};

// The step is the expected whole-dollar rise, written out by hand so that the test does not repeat
// the arithmetic it checks.
struct RiseCase {
  const char* scene;
  S slot;
  int start;
  int step;  // per 4-second rise
};
// GoogleTest finds this by argument type and prints scene and slot instead of raw bytes when a
// case fails.
void PrintTo(const RiseCase& c, std::ostream* os) { *os << c.scene << " " << SlotName(c.slot); }
class ShopChallengeRise : public ShopChallengeTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(ShopChallengeRise, ARevealedSlotsPriceRisesEveryFourSeconds) {
  const RiseCase& c = GetParam();
  OpenChallenge(c.scene);
  Reveal({c.slot});
  EXPECT_EQ(PriceText(c.slot), "$" + std::to_string(c.start));
  // Stops just short of the first rise. Revealing must have taken less than 0.9 s, or the step
  // would be negative.
  StepSeconds(0.9 - Time::SinceLevelLoad());
  EXPECT_EQ(PriceText(c.slot), "$" + std::to_string(c.start)) << "the first rise is at 1 s";
  for (int n = 1; n <= 3; ++n) {
    PastRise(n);
    // The rise is linear, not compounded: 10000 goes to 10100, 10200 and 10300, where one percent
    // of the current price would already give 10201 at the second rise.
    EXPECT_EQ(PriceText(c.slot), "$" + std::to_string(c.start + n * c.step)) << "rise " << n;
  }
}

// Except for the gun, the step is a hundredth of the start price with the fraction dropped: 250
// gives 2 and 99999 gives 999. The gun at 1000 rises by 50, so it cannot share that rule.
INSTANTIATE_TEST_SUITE_P(Shop, ShopChallengeRise,
                         ::testing::Values(RiseCase{"Adventure_Tank1_1", S::Egg, 150, 1},     // 150 / 100
                                           RiseCase{"Adventure_Tank4_5", S::Egg, 99999, 999},
                                           RiseCase{"Adventure_Tank1_1", S::Slot1, 100, 1},
                                           RiseCase{"Adventure_Tank1_5", S::Slot5, 10000, 100},
                                           RiseCase{"Adventure_Tank2_2", S::Slot4, 250, 2},
                                           RiseCase{"Adventure_Tank1_2", S::Slot2, 200, 2},
                                           RiseCase{"Adventure_Tank1_3", S::Slot3, 300, 3},
                                           RiseCase{"Adventure_Tank2_4", S::Gun, 1000, 50}));

TEST_F(ShopChallengeTest, HiddenSlotsAndTheAdventureRunKeepTheirPrices) {
  auto& tank = OpenChallenge("Adventure_Tank1_3");
  // No slot has been revealed, so two rises pass over hidden slots and must leave their prices
  // alone.
  PastRise(2);
  EXPECT_EQ(tank.EggPiecesPrice, 2000);
  EXPECT_EQ(tank.SlotGunPrice, 500);
  EXPECT_EQ(tank.SlotMaxFeedPrice, 300);
  EXPECT_EQ(tank.Slot1Clone->GetComponent<SlotUIObject_CS>()->Price, 100);
}

TEST_F(ShopChallengeTest, TheAdventureRunNeverRaisesPrices) {
  auto& tank = OpenChallenge("Adventure_Tank1_3", false);
  Reveal({S::Slot1, S::Slot3, S::Gun, S::Egg});
  PastRise(3);
  // Checks that the repeating call is not even scheduled, which is stronger than finding the
  // prices unchanged.
  EXPECT_FALSE(tank.IsInvoking("ChallengeModeManager"));
  EXPECT_EQ(PriceText(S::Egg), "$2000");
  EXPECT_EQ(PriceText(S::Gun), "$500");
  EXPECT_EQ(PriceText(S::Slot3), "$300");
  EXPECT_EQ(PriceText(S::Slot1), "$100");
}

TEST_F(ShopChallengeTest, AButtonPricedUnderAHundredNeverRises) {
  auto& tank = OpenChallenge("Adventure_Tank1_1");
  auto* b = tank.Slot1Clone->GetComponent<SlotUIObject_CS>();
  b->Price = 50;  // before its creation, as a template priced 50 would be
  Reveal({S::Slot1});
  // Integer division gives 50 / 100 = 0, so each later rise adds nothing; a price of 100 is the
  // lowest that moves.
  EXPECT_EQ(b->ChallengePriceStep, 0);
  EXPECT_EQ(b->OriginalPrice, 50);
  PastRise(3);
  EXPECT_EQ(b->Price, 50);
  EXPECT_EQ(PriceText(S::Slot1), "$50");
}

TEST_F(ShopChallengeTest, MaxedSlotsStopRisingButTheGunRisesAtLevelTen) {
  auto& tank = OpenChallenge("Adventure_Tank1_4");
  Reveal({S::Slot2, S::Slot3, S::Gun});
  // The levels are set directly, not bought, so neither money nor prices change on the way. They
  // must be in place before the first rise, or the food and the food limit would go up once.
  tank.foodLevel = 3;
  tank.maxFeed = 10;
  tank.weaponLevel = 10;
  auto* food = SlotButton(S::Slot2)->GetComponent<SlotUIFood_CS>();
  PastRise(2);
  EXPECT_EQ(food->Price, 250);
  EXPECT_EQ(tank.SlotMaxFeedPrice, 300);
  EXPECT_EQ(tank.SlotGunPrice, 500 + 2 * 50);
}

struct ResetCase {
  const char* scene;
  int gunStart;
};
class ShopChallengeReset : public ShopChallengeTest, public ::testing::WithParamInterface<ResetCase> {};

// Runs two rises, buys one egg piece, then runs a third rise, so both the reset and what continues
// after it are seen.
TEST_P(ShopChallengeReset, AnEggPieceBringsPricesBackAndTheGunTo5000WhileTheEggKeepsItsRise) {
  auto& tank = OpenChallenge(GetParam().scene);
  Reveal({S::Slot1, S::Slot2, S::Slot3, S::Slot4, S::Gun, S::Egg});
  auto* slot1 = tank.Slot1Clone->GetComponent<SlotUIObject_CS>();
  auto* slot4 = tank.Slot4Clone->GetComponent<SlotUIObject_CS>();
  auto* food = SlotButton(S::Slot2)->GetComponent<SlotUIFood_CS>();
  // Start prices are read before the first rise, because they are what the reset is compared with.
  const int slot1Start = slot1->Price, slot4Start = slot4->Price, foodStart = food->Price;
  const int eggStart = tank.EggPiecesPrice, eggStep = eggStart / 100;
  EXPECT_EQ(tank.SlotGunPrice, GetParam().gunStart);
  PastRise(2);
  EXPECT_EQ(tank.EggPiecesPrice, eggStart + 2 * eggStep);
  EXPECT_GT(slot1->Price, slot1Start);
  // The budget uses the egg's price after two rises; its start price would no longer pay for the
  // piece.
  SetMoney(tank.EggPiecesPrice + 10);
  TapUi(SlotButton(S::Egg));
  ASSERT_EQ(tank.EggState, 1);
  EXPECT_EQ(slot1->Price, slot1Start);
  EXPECT_EQ(slot4->Price, slot4Start);
  EXPECT_EQ(food->Price, foodStart);
  EXPECT_EQ(tank.SlotMaxFeedPrice, 300);
  EXPECT_EQ(tank.SlotGunPrice, 5000);
  EXPECT_EQ(PriceText(S::Gun), "$5000");
  EXPECT_EQ(PriceText(S::Slot1), "$" + std::to_string(slot1Start));
  EXPECT_EQ(tank.EggPiecesPrice, eggStart + 2 * eggStep) << "the egg is not reset";
  PastRise(3);
  EXPECT_EQ(tank.EggPiecesPrice, eggStart + 3 * eggStep) << "and keeps rising";
  EXPECT_EQ(PriceText(S::Egg), "$" + std::to_string(eggStart + 3 * eggStep));
  // Rises are still counted from the tank's opening, so just one falls between the reset and this
  // check: 5000 + 50. The egg has all three, for example 2000 + 3 * 20 = 2060 in tank 1-3.
  EXPECT_EQ(tank.SlotGunPrice, 5050);
}

// One tank per world. In the first three the reset lifts the gun above its start price; in the
// fourth, which starts at 5000, it returns to it.
INSTANTIATE_TEST_SUITE_P(Shop, ShopChallengeReset,
                         ::testing::Values(ResetCase{"Adventure_Tank1_3", 500}, ResetCase{"Adventure_Tank2_2", 1000},
                                           ResetCase{"Adventure_Tank3_2", 2000}, ResetCase{"Adventure_Tank4_2", 5000}));

}  // namespace
}  // namespace aq::test
