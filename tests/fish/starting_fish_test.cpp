// The fish each tank starts with, and a tank left to itself or fed.
#include "fish/basic_swim.h"
#include "fish/fish_templates.h"
#include "fish/guppy.h"
#include "fish/starting_fish.h"
#include "fish_test.h"
#include "tank/canvas_dialogue_cs.h"
#include "tank/money_cs.h"
#include "tank/tank_table.h"

namespace aq::test {
namespace {

class FishStartingFishTest : public FishTest {
 protected:
  // The real tank scene; its build places the starting fish.
  void LoadTank(const std::string& scene) { ASSERT_TRUE(LoadScene(scene)); }
  // Runs the tank for a while, closing the first tank's lesson popups as a player would.
  void Play(double seconds) {
    for (double t = 0; t < seconds; t += 0.5) {
      for (Canvas_Dialogue_CS* d : FindAll<Canvas_Dialogue_CS>()) d->CloseDialogue();
      StepSeconds(0.5);
    }
  }
};

TEST_F(FishStartingFishTest, EveryTankOfTheFirstThreeWorldsStartsWithGuppiesAndWorldFourWithBreeders) {
  for (const TankRow& row : TankTable()) {
    int guppies = 0, breeders = 0;
    for (const StartingFish& f : StartingFishFor(row.scene)) {
      ASSERT_NE(Templates::Find(f.templateName), nullptr) << row.scene << ": " << f.templateName;
      const bool guppy = f.templateName == fish_templates::kGuppy;
      const bool breeder = f.templateName == fish_templates::kBreeder;
      guppies += guppy;
      breeders += breeder;
      if (guppy) {
        EXPECT_EQ(f.sceneName, fish_templates::kInitialGuppy) << row.scene;
      }
      // The reviver pet knows a starting breeder by this name.
      if (breeder) {
        EXPECT_EQ(f.sceneName, "breeder (Initial)") << row.scene;
      }
      if (guppy || breeder) {
        EXPECT_LE(std::fabs(f.position.x), 3.14f) << row.scene;
        EXPECT_LE(f.position.y, 1.25f) << row.scene;
        EXPECT_GE(f.position.y, -1.62f) << row.scene;
      }
    }
    if (row.world >= 1 && row.world <= 3) {
      EXPECT_GE(guppies, 1) << row.scene;
      EXPECT_EQ(breeders, 0) << row.scene;
    } else {
      EXPECT_EQ(guppies, 0) << row.scene;
      EXPECT_EQ(breeders >= 1, row.world == 4) << row.scene;
    }
  }
}

TEST_F(FishStartingFishTest, UnfedTheStartingGuppiesStarveWithinAMinute) {
  LoadTank("Adventure_Tank1_1");
  StepFrames(1);
  int initial = 0;
  for (Guppy_CS* g : FindAll<Guppy_CS>()) {
    EXPECT_EQ(g->Object().name, "Guppy (Initial)");
    EXPECT_EQ(g->GrowthMeter, 20);
    ++initial;
  }
  ASSERT_EQ(initial, 2);
  EXPECT_GE(FindAll<BasicSwim_CS>().Count(), 1u);
  Play(22.0);
  EXPECT_EQ(Count("DeathFish"), 2);
  Play(38.0);
  EXPECT_EQ(FindAll<Guppy_CS>().Count(), 0u) << "sunk, faded and gone";
}

TEST_F(FishStartingFishTest, FedByTapsTheStartingGuppiesGrowAndPay) {
  LoadTank("Adventure_Tank1_1");
  StepFrames(1);
  // A tap over each guppy in turn every two seconds, as a player would feed.
  int coins = 0;
  for (int i = 0; i < 30; ++i) {
    const auto guppies = FindAll<Guppy_CS>();
    Guppy_CS* g = nullptr;
    int k = 0;
    for (Guppy_CS* c : guppies)
      if (k++ == i % 2) g = c;
    if (g) Tap(g->GetTransform().Position().xy() + Vec2(0, 0.4f));
    Play(2.0);
    coins += Count("Money");
    for (SceneObject* m : FindAllWithTag("Money")) m->GetComponent<Money_CS>()->Clicked = true;
  }
  int grown = 0;
  for (Guppy_CS* g : FindAll<Guppy_CS>()) grown += g->FishState >= guppy_state::kMedium ? 1 : 0;
  EXPECT_EQ(Count("DeathFish"), 0);
  EXPECT_EQ(grown, 2);
  EXPECT_GT(coins, 0);
}

}  // namespace
}  // namespace aq::test
