// Tank 1-1 played to the end by touch alone, as a player would: close the lessons, feed hungry
// fish, pick up coins where they lie, buy a guppy once the shop offers one and the three egg
// pieces once the egg shows.
#include "fish/guppy.h"
#include "fish/starting_fish.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "shop_test.h"
#include "tank/money_cs.h"

namespace aq::test {
namespace {

using S = ShopSlot;
constexpr const char* kTank = "Adventure_Tank1_1";

class ShopPlaythrough : public ShopTest, public ::testing::WithParamInterface<uint64_t> {
 protected:
  ShopPlaythrough() { seed = GetParam(); }
  void SetUp() override {
    ShopTest::SetUp();
    if (!Scenes::Find(scenes::kLevelCompleted))
      Scenes::Register({std::string(scenes::kLevelCompleted), BuildIndexOf(scenes::kLevelCompleted),
                        [](Scene& s) { s.Create("StandIn"); }});
  }
  bool StillInTank() { return Scenes::ActiveName() == kTank; }
  // The OK button of a lesson that is showing.
  SceneObject* OpenLessonButton() {
    for (const char* name : {"Dialogue_Feeding", "Dialogue_Coins"})
      if (SceneObject* popup = Find(name))
        if (SceneObject* bubble = popup->transform.Find("Bubble")) return bubble->transform.Find("BtnClose");
    return nullptr;
  }
  SceneObject* CoinToPickUp() {
    for (SceneObject* o : FindAllWithTag("Money")) {
      auto* m = o->GetComponent<Money_CS>();
      if (m && !m->Clicked && FoodSpawner::InTankArea(o->transform.Position().xy())) return o;
    }
    return nullptr;
  }
  Guppy_CS* HungryGuppy() {
    for (Guppy_CS* g : FindAll<Guppy_CS>())
      if (g->FishStatus == 1) return g;
    return nullptr;
  }
};

TEST_P(ShopPlaythrough, Tank1_1IsWonByTouchAlone) {
  auto& opened = Load(kTank, 0.8f, /*withAdditions=*/true);
  (void)opened;
  // The tank's own guppies, until the fish place them with the scene.
  if (FindAll<Guppy_CS>().Count() == 0) PlaceStartingFish(kTank);
  ASSERT_GT(FindAll<Guppy_CS>().Count(), 0u);
  StepFrames(1);

  int lessons = 0, feeds = 0, coins = 0, guppiesBought = 0, eggPieces = 0;
  const int maxFrames = 60 * 60 * 10;  // ten minutes of play
  while (StillInTank() && static_cast<int>(Time::FrameCount()) < maxFrames) {
    SceneManager_Adventure& tank = Tank();
    if (SceneObject* ok = OpenLessonButton()) {
      TapUi(ok);
      ++lessons;
    } else if (tank.SlotEggUnlocked && tank.money >= tank.EggPiecesPrice) {
      TapUi(SlotButton(S::Egg));
      ++eggPieces;
    } else if (tank.Slot1Unlocked && guppiesBought == 0 && tank.money >= 150) {
      TapUi(SlotButton(S::Slot1));
      ++guppiesBought;
    } else if (SceneObject* coin = CoinToPickUp()) {
      Tap(coin->transform.Position().xy());
      ++coins;
    } else if (Guppy_CS* g = HungryGuppy(); g && Count("Food") == 0 && tank.money >= 5) {
      const Vec2 p = g->GetTransform().Position().xy();
      Tap({std::clamp(p.x, -3.2f, 3.2f), std::clamp(p.y + 0.6f, -1.5f, 1.4f)});
      ++feeds;
    } else {
      StepFrames(1);
    }
  }
  const double minutes = Time::FrameCount() / 3600.0;
  ASSERT_FALSE(StillInTank()) << "still in the tank after " << minutes << " minutes: money " << Tank().money
                              << ", eggs " << Tank().EggState << ", slot 1 " << Tank().Slot1Unlocked << ", egg "
                              << Tank().SlotEggUnlocked;
  EXPECT_EQ(Prefs::GetInt(keys::kLevelPassed), 1);
  EXPECT_EQ(engine().loadHistory.back(), scenes::kLevelCompleted);
  EXPECT_EQ(lessons, 2) << "feeding and coins";
  EXPECT_EQ(eggPieces, 3);
  EXPECT_EQ(guppiesBought, 1);
  EXPECT_GT(coins, 0);
  EXPECT_GT(feeds, 0);
  std::cout << "Tank 1-1 won in " << minutes << " minutes of play: " << feeds << " feeding taps, " << coins
            << " coins picked up\n";
}

// A few seeds: the way through must not hang on one lucky run.
INSTANTIATE_TEST_SUITE_P(Shop, ShopPlaythrough, ::testing::Values(12345u, 1u, 20260101u));

}  // namespace
}  // namespace aq::test
