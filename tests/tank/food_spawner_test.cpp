// The touch surface: what a held finger drops or fires, and what it costs.
#include "platform/camera.h"
#include "platform/ui.h"
#include "tank/food_cs.h"
#include "tank/tank_test.h"

namespace aq::test {
namespace {

// Drives the tank with simulated presses, then counts the food, potions or shots that appear and
// the money left. Tap and Hold take world points, TapScreen takes pixels, and frames must pass
// after a press before the tank answers it. Open also runs one frame, so the opening money of 200
// is in place before a test overwrites it.
class TankSpawnerTest : public TankTest {
 protected:
  SceneManager_Adventure& Open() {
    auto& tank = Load();
    StepFrames(1);
    return tank;
  }
  // Press and release get a frame each, so the tank sees at least one frame with the finger down.
  void TapScreen(Vec2 px) {
    PressScreen(px);
    StepFrames(1);
    ReleaseScreen(px);
    StepFrames(1);
  }
  void Hold(Vec2 world, double seconds) {
    Press(world);
    StepSeconds(seconds);
    Release(world);
    StepFrames(1);
  }
  SceneObject* FirstNamed(const std::string& name) {
    // The list can still hold destroyed objects, so they are skipped; among several of one name
    // the first listed wins.
    for (SceneObject* o : engine().AllObjects())
      if (!o->IsDestroyed() && o->name == name) return o;
    return nullptr;
  }
};

// A purse, the pieces one tap buys and the purse afterwards. The rows sit around the price of 5: 4
// buys nothing, 5 buys one and leaves 0.
struct MoneyCase {
  int money;
  int pieces;
  int moneyAfter;
};
class TankFoodCost : public TankSpawnerTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(TankFoodCost, APieceCostsFive) {
  auto& tank = Open();
  tank.money = GetParam().money;
  Tap({0.0f, 0.5f});
  EXPECT_EQ(Count("Food"), GetParam().pieces);
  EXPECT_EQ(tank.money, GetParam().moneyAfter);
  if (GetParam().pieces) {
    EXPECT_EQ(Find("txt_Money")->GetComponent<Label>()->text, "$" + std::to_string(GetParam().moneyAfter));
    EXPECT_NE(FirstNamed("food_0(Clone)"), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(TankMoney, TankFoodCost,
                         ::testing::Values(MoneyCase{4, 0, 4}, MoneyCase{5, 1, 0}, MoneyCase{200, 1, 195}));

TEST_F(TankSpawnerTest, AFadingPieceStillCountsAgainstTheLimit) {
  auto& tank = Open();
  // Close to the floor, so the piece lands well within the 120 frames allowed below.
  Tap({0.0f, -1.6f});
  SceneObject* piece = FindWithTag("Food");
  ASSERT_NE(piece, nullptr);
  ASSERT_GT(FramesUntil([&] { return !piece->GetComponent<Food_CS>()->IsAvaiable; }, 120), 0);
  // maxFeed is 1 in a newly opened tank, and the fading piece still carries the Food tag. This tap
  // is therefore refused and the 195 left by the first purchase stays.
  Tap({1.0f, 0.0f});
  EXPECT_EQ(Count("Food"), 1);
  EXPECT_EQ(tank.money, 195);
  StepSeconds(2.1);
  EXPECT_EQ(Count("Food"), 0) << "gone two seconds after landing";
  Tap({1.0f, 0.0f});
  EXPECT_EQ(Count("Food"), 1);
  EXPECT_EQ(tank.money, 190);
}

struct AreaCase {
  Vec2 px;  // on a 1280 x 960 screen: 160 px a unit, so these are exact world points
  bool drops;
};
// Screen y grows downward and the centre (640, 480) is the world origin. Pixel row 217 gives (480
// - 217) / 160 = 1.644 and drops; row 216 gives exactly 1.65 and does not, so a point on an edge
// counts as outside.
class TankArea : public TankSpawnerTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(TankArea, FoodOnlyInsideTheOpenRectangle) {
  auto& tank = Open();
  Camera::SetScreenSize(1280, 960);  // a tablet: the shop bar sits above the play view
  // Raised above the one piece a tap makes, so only the place can refuse the drop.
  tank.maxFeed = 10;
  TapScreen(GetParam().px);
  EXPECT_EQ(Count("Food"), GetParam().drops ? 1 : 0) << Camera::ScreenToWorld(GetParam().px).x << ", "
                                                     << Camera::ScreenToWorld(GetParam().px).y;
}

INSTANTIATE_TEST_SUITE_P(TankEdges, TankArea,
                         ::testing::Values(AreaCase{{640, 216}, false},   // y = 1.65
                                           AreaCase{{640, 217}, true},    // just below
                                           AreaCase{{80, 480}, false},    // x = -3.5
                                           AreaCase{{81, 480}, true},
                                           AreaCase{{1200, 480}, false},  // x = 3.5
                                           AreaCase{{640, 768}, false},   // y = -1.8
                                           AreaCase{{640, 767}, true}));

struct PotionCase {
  const char* why;
  int money;
  bool limitReached;
  Vec2 at;
};
class TankStarPotion : public TankSpawnerTest, public ::testing::WithParamInterface<PotionCase> {};

TEST_P(TankStarPotion, DropsWhateverTheMoneyLimitOrPlace) {
  const PotionCase c = GetParam();
  auto& tank = Open();
  // With maxFeed at 1, this ordinary piece fills the limit before the potion is pending.
  if (c.limitReached) Tap({1.0f, 1.0f});
  // Set after the filling tap, which costs 5 itself, so the later comparison starts from exactly
  // c.money.
  tank.money = c.money;
  const int before = Count("Food");
  tank.hasStarPotion = true;
  Tap(c.at);
  EXPECT_EQ(Count("Food"), before + 1) << c.why;
  SceneObject* potion = FirstNamed("food_3(Clone)");
  ASSERT_NE(potion, nullptr);
  EXPECT_EQ(potion->Tag(), "Food");
  EXPECT_NEAR(potion->transform.Position().x, c.at.x, 0.01f);
  EXPECT_FALSE(tank.hasStarPotion);
  EXPECT_EQ(tank.money, c.money) << "the potion was paid for in the shop";
  // With the potion used up this is a plain feeding tap again, and the limit of one is already
  // filled by the potion, which counts as food.
  Tap(c.at);
  EXPECT_EQ(Count("Food"), before + 1) << "one potion per purchase";
}

INSTANTIATE_TEST_SUITE_P(TankCases, TankStarPotion,
                         ::testing::Values(PotionCase{"no money", 0, false, {0.0f, 0.5f}},
                                           PotionCase{"food limit reached", 200, true, {0.0f, 0.5f}},
                                           PotionCase{"outside the tank area", 200, false, {-3.7f, 0.5f}}));

TEST_F(TankSpawnerTest, HoldingOneSecondAttemptsSevenDrops) {
  auto& tank = Open();
  // More room than seven, so the drop interval alone sets the count.
  tank.maxFeed = 10;
  Hold({0.0f, 0.8f}, 1.0);
  EXPECT_EQ(Count("Food"), 7);  // at 0, 0.15, ..., 0.9 s
  EXPECT_EQ(tank.money, 200 - 7 * 5);
  StepSeconds(1.0);
  EXPECT_EQ(Count("Food"), 7) << "releasing stops the drops";
}

TEST_F(TankSpawnerTest, APausedTankDropsNothingUntilResumed) {
  auto& tank = Open();
  tank.PauseGame();
  // The finger goes down during the pause and stays down. The same press, not a new one, makes the
  // drop in the first frame after resuming.
  Press({0.0f, 0.5f});
  StepSeconds(1.0);
  EXPECT_EQ(Count("Food"), 0);
  tank.ResumeGame();
  StepFrames(1);
  EXPECT_EQ(Count("Food"), 1);
  Release({0.0f, 0.5f});
}

// These templates have no build function, so a copy is told apart by its name alone.
const Template kLaser1{"test_laser_1", nullptr};
const Template kLaser2{"test_laser_2", nullptr};
const Template kLaser3{"test_laser_3", nullptr};

// Levels 1 to 3 fire the first shot, 4 to 7 the second and 8 upward the third; the rows take the
// levels at the edges of these bands.
struct LaserCase {
  int level;
  const Template* shot;
};
class TankLaser : public TankSpawnerTest, public ::testing::WithParamInterface<LaserCase> {};

TEST_P(TankLaser, TheGunLevelPicksTheShot) {
  auto& tank = Open();
  Spawner().Laser1Prefab = &kLaser1;
  Spawner().Laser2Prefab = &kLaser2;
  Spawner().Laser3Prefab = &kLaser3;
  tank.actionMode = "Fighting";  // a tank without a schedule leaves the mode alone
  tank.weaponLevel = GetParam().level;
  Tap({-3.7f, 0.2f});  // shots are not held to the tank area
  // A spawned copy is named after its template with "(Clone)" added, as in test_laser_2(Clone).
  SceneObject* shot = FirstNamed(GetParam().shot->name + "(Clone)");
  ASSERT_NE(shot, nullptr);
  EXPECT_NEAR(shot->transform.Position().x, -3.7f, 0.01f);
  EXPECT_EQ(Count("Food"), 0);
  EXPECT_EQ(tank.money, 200) << "shots are free";
  StepSeconds(0.32);
  EXPECT_EQ(FirstNamed(GetParam().shot->name + "(Clone)"), nullptr) << "a shot lasts 0.3 s";
}

INSTANTIATE_TEST_SUITE_P(TankLevels, TankLaser,
                         ::testing::Values(LaserCase{1, &kLaser1}, LaserCase{3, &kLaser1}, LaserCase{4, &kLaser2},
                                           LaserCase{7, &kLaser2}, LaserCase{8, &kLaser3}, LaserCase{10, &kLaser3}));

TEST_F(TankSpawnerTest, WithGusAHeldFingerDropsFreeFoodUpToElevenPieces) {
  auto& tank = Open();
  tank.actionMode = "Fighting";
  tank.hasGusInScene = true;
  tank.money = 0;
  // Held high in the tank, so no piece has time to sink, fade and vanish before the count.
  Hold({0.0f, 1.2f}, 3.0);
  EXPECT_EQ(Count("Food"), 11);
  EXPECT_EQ(tank.money, 0);
  EXPECT_EQ(tank.maxFeed, 1) << "the food limit does not apply";
}

TEST_F(TankSpawnerTest, WithGusAPendingPotionDropsAlone) {
  auto& tank = Open();
  tank.actionMode = "Fighting";
  tank.hasGusInScene = true;
  tank.hasStarPotion = true;
  // The potion takes the place of the free piece on this tap. The next tap finds hasStarPotion
  // cleared and brings ordinary food, which makes two in all.
  Tap({0.0f, 0.5f});
  EXPECT_EQ(Count("Food"), 1);
  EXPECT_NE(FirstNamed("food_3(Clone)"), nullptr);
  EXPECT_FALSE(tank.hasStarPotion);
  Tap({0.5f, 0.5f});
  EXPECT_EQ(Count("Food"), 2);
  EXPECT_NE(FirstNamed("food_0(Clone)"), nullptr);
}

TEST_F(TankSpawnerTest, TheVirtualTankFeedsFiveFreePieces) {
  auto& tank = Load();
  // Must be set before the first frame, in which the tank takes up its mode; that is why this test
  // calls Load and not Open.
  tank.isVirtualTankMode = true;
  tank.money = 0;
  StepFrames(1);
  tank.hasStarPotion = true;  // not used in the virtual tank
  Hold({0.0f, 1.0f}, 2.0);
  EXPECT_EQ(Count("Food"), 5);
  EXPECT_EQ(FirstNamed("food_3(Clone)"), nullptr);
  Tap({-3.7f, 0.0f});
  EXPECT_EQ(Count("Food"), 5);
}

}  // namespace
}  // namespace aq::test
