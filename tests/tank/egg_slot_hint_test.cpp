// The hint that points at the egg slot the first time a tank of world 1 opens it.
#include <algorithm>

#include "platform/ui.h"
#include "tank/canvas_dialogue_cs.h"
#include "tank/egg_slot_hint.h"
#include "tank_test.h"

namespace aq::test {
namespace {

// Checks when an arrow hint in the tank's canvas appears and when it ends. The tests load a tank,
// open the Egg slot with UnlockSlot and step frames by hand, because the hint reacts in the frames
// after the unlock. HintShown uses the found objects without a null test, so call it only in a
// tank that has the hint.
class EggSlotHintTest : public TankTest {
 protected:
  static bool HintShown() { return Find("Canvas")->transform.Find("Hint_EggSlot")->ActiveSelf(); }
};

TEST_F(EggSlotHintTest, OnlyTheTanksOfWorldOneHaveIt) {
  const struct { const char* tank; bool has; } cases[] = {
      {"Adventure_Tank1_1", true}, {"Adventure_Tank1_5", true}, {"Adventure_Tank2_1", false},
      {"Adventure_Tank4_5", false}, {"Adventure_Tank_BossRoom", false}};
  for (const auto& c : cases) {
    Load(c.tank);
    StepFrames(1);
    EXPECT_EQ(FindObject<EggSlotHint_CS>() != nullptr, c.has) << c.tank;
  }
}

TEST_F(EggSlotHintTest, TheOpenedSlotGetsABouncingArrowWhileTheTankRuns) {
  SceneManager_Adventure& tank = Load(kPlainTank);
  StepSeconds(1.0);
  auto* hint = FindObject<EggSlotHint_CS>();
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(HintShown());
  tank.UnlockSlot(ShopSlot::Egg);
  StepFrames(1);
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(Time::Scale(), 1.0f) << "the tank does not pause for it";
  auto* arrow = hint->arrow.Get();
  // The extremes start far outside the canvas, so the first sample replaces both.
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 40; ++i) {
    StepFrames(1);
    low = std::min(low, arrow->anchoredPosition.y);
    high = std::max(high, arrow->anchoredPosition.y);
  }
  EXPECT_GT(high - low, EggSlotHint_CS::kBounce * 0.5f);
  // The 40 sampled frames come on top, so the hint has now been up longer than kShowSeconds.
  StepSeconds(EggSlotHint_CS::kShowSeconds);
  EXPECT_FALSE(HintShown());
  EXPECT_TRUE(hint->Over()) << "once is enough";
}

TEST_F(EggSlotHintTest, ABoughtPieceEndsItAndALessonComesFirst) {
  SceneManager_Adventure& tank = Load("Adventure_Tank1_1");
  StepSeconds(1.0);
  SceneObject* lesson = Find("Canvas")->transform.Find("Dialogue_Feeding");
  ASSERT_NE(lesson, nullptr);
  // Opened before the slot, so a dialogue is already up when the hint first wants to show.
  lesson->SetActive(true);
  tank.UnlockSlot(ShopSlot::Egg);
  StepFrames(3);
  EXPECT_FALSE(HintShown()) << "one message at a time";
  lesson->GetComponent<Canvas_Dialogue_CS>()->CloseDialogue();
  StepFrames(1);
  EXPECT_TRUE(HintShown());
  tank.money = 100000;
  tank.BuyEggPieces();
  StepFrames(1);
  EXPECT_FALSE(HintShown());
}

}  // namespace
}  // namespace aq::test
