// Coins: collection by tap and slide, the flight, paying once, the floor and the water line.
#include "platform/physics.h"
#include "platform/render.h"
#include "shell/game_manager.h"
#include "tank/coin_templates.h"
#include "tank/game_prefabs_container.h"
#include "tank/money_cs.h"
#include "tank/tank_links.h"
#include "tank/tank_test.h"

namespace aq::test {
namespace {

// Makes coins in a loaded tank and follows them through the flight to the money counter, or to the
// floor or water line if nobody collects them. Clicked starts the flight and Collected marks the
// payment, after which the object lives on for about a second. Tests that outlast a coin hold it
// in a Ref, which turns false when the coin is destroyed.
class TankCoinTest : public TankTest {
 protected:
  SceneManager_Adventure& Open() {
    auto& tank = Load();
    StepFrames(1);
    return tank;
  }
  // A coin held still where it was made, so the finger finds it there; created (its creation
  // hook clears Clicked) before the test touches it.
  SceneObject* Coin(const std::string& kind, Vec2 at) {
    SceneObject* c = Spawn(kind, at);
    c->GetComponent<Body>()->SetGravityScale(0.0f);
    StepFrames(1);
    return c;
  }
};

TEST_F(TankCoinTest, TapThenSlideOverItPaysOnce) {
  auto& tank = Open();
  Ref<SceneObject> coin = Coin("silver", {0.0f, 0.0f});
  // Cleared here, so the count at the end covers only sounds made from the press on.
  ClearSounds();
  Press({0.0f, 0.0f});
  StepFrames(1);
  ASSERT_TRUE(coin->GetComponent<Money_CS>()->Clicked);
  // The finger slides off the flying coin and back onto it before it lifts.
  Move({1.5f, -1.0f});
  StepFrames(1);
  // The coin has flown on since the press, so its position is read afresh for the finger to meet
  // it.
  Move(coin->transform.Position().xy());
  StepFrames(1);
  Release(coin->transform.Position().xy());
  ASSERT_GT(FramesUntil([&] { return coin->GetComponent<Money_CS>()->Collected; }, 120), 0);
  // A silver coin is worth 15, so 200 becomes 215; a second payment would show as 230.
  EXPECT_EQ(tank.money, 215);
  StepSeconds(1.1);
  EXPECT_FALSE(coin) << "removed a second after paying";
  EXPECT_EQ(tank.money, 215);
  EXPECT_EQ(PlayedCount("fx_coin"), 1) << "one collect sound, at the first flight step";
  EXPECT_EQ(Count("Food"), 0) << "a press on a coin is not a feeding tap";
}

TEST_F(TankCoinTest, ACoinFliesEighteenPercentAFrameAndArrivesInXAndY) {
  auto& tank = Open();
  Ref<SceneObject> coin = Coin("gold", {-2.0f, -1.0f});
  Vec2 target;
  ASSERT_TRUE(tank.MoneyTextWorldPoint(target));
  EXPECT_GT(target.y, 1.6f) << "the counter sits in the shop bar";
  // The depth of 3 is there to show that the first flight step brings z back to 0.
  coin->transform.SetPosition({-2.0f, -1.0f, 3.0f});
  coin->GetComponent<Money_CS>()->Clicked = true;
  StepFrames(1);
  const Vec3 p = coin->transform.Position();
  // One step covers 18 percent of the way still to go. With a target at x = 3, for example, the
  // coin would move from -2 to -2 + 5 * 0.18 = -1.1.
  EXPECT_NEAR(p.x, -2.0f + (target.x + 2.0f) * 0.18f, 1e-4f);
  EXPECT_NEAR(p.y, -1.0f + (target.y + 1.0f) * 0.18f, 1e-4f);
  EXPECT_EQ(p.z, 0.0f);
  // Physics is off during the flight, so gravity and contacts cannot pull the coin off its path.
  EXPECT_FALSE(coin->GetComponent<Body>()->Simulated());
  // Paused, the flight still goes on; the removal after paying waits.
  tank.PauseGame();
  ASSERT_GT(FramesUntil([&] { return coin->GetComponent<Money_CS>()->Collected; }, 60), 0);
  EXPECT_EQ(tank.money, 235);
  // A paid coin is hidden at once, though its object stays until the removal a second later.
  EXPECT_FALSE(coin->GetComponent<SpriteRenderer>()->Enabled());
  // Twice the removal delay, but the game is paused, so the coin must still be there.
  StepSeconds(2.0);
  EXPECT_TRUE(coin);
  tank.ResumeGame();
  StepSeconds(1.1);
  EXPECT_FALSE(coin);
}

struct WaterLineCase {
  bool clicked;
  bool stays;
};
class TankCoinWaterLine : public TankCoinTest, public ::testing::WithParamInterface<WaterLineCase> {};

TEST_P(TankCoinWaterLine, AnUnclickedCoinAboveTheWaterGoesAtOnce) {
  auto& tank = Open();
  Ref<SceneObject> coin = Coin("silver", {1.0f, 1.0f});
  // Knocked up past the water line, as a pet may do.
  coin->transform.SetPosition({1.0f, 1.7f, 0.0f});
  // Set after Coin has run the creation hook, which would otherwise clear it again.
  coin->GetComponent<Money_CS>()->Clicked = GetParam().clicked;
  StepFrames(1);
  EXPECT_EQ(static_cast<bool>(coin), GetParam().stays);
  StepSeconds(1.0);
  EXPECT_EQ(tank.money, GetParam().clicked ? 215 : 200);
}

INSTANTIATE_TEST_SUITE_P(TankClicked, TankCoinWaterLine,
                         ::testing::Values(WaterLineCase{false, false}, WaterLineCase{true, true}));

TEST_F(TankCoinTest, OnTheFloorACoinFadesAndGoesAfterTwoSeconds) {
  auto& tank = Open();
  // Spawned directly, because Coin would take away the gravity that brings it to the floor.
  Ref<SceneObject> coin = Spawn("silver", {0.0f, -1.4f});
  auto* sprite = coin->GetComponent<SpriteRenderer>();
  ASSERT_GT(FramesUntil([&] { return sprite->materialColor.a < 1.0f; }, 180), 0);
  StepSeconds(1.9);
  ASSERT_TRUE(coin);
  // The fade loses a fifth a second, so 1.9 s leaves 1 - 0.38 = 0.62. The coin is still clearly
  // visible when it is removed at two seconds.
  EXPECT_NEAR(sprite->materialColor.a, 1.0f - 1.9f / 5.0f, 0.03f);
  StepSeconds(0.15);
  EXPECT_FALSE(coin);
  EXPECT_EQ(tank.money, 200);
}

struct KindCase {
  const char* name;
  bool found;
};
class TankCoinKinds : public TankCoinTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TankCoinKinds, KindNamesAreComparedExactly) {
  Open();
  auto* registry = FindObject<GamePrefabsContainer>();
  ASSERT_NE(registry, nullptr);
  const Template* t = registry->GetMoneyType(GetParam().name);
  EXPECT_EQ(t != nullptr, GetParam().found);
  // The rows that expect no match give a null template, which has no name to compare.
  if (t) {
    EXPECT_EQ(t->name, GetParam().name);
  }
}

INSTANTIATE_TEST_SUITE_P(TankNames, TankCoinKinds,
                         ::testing::Values(KindCase{"silver", true}, KindCase{"gold", true}, KindCase{"diamond", true},
                                           KindCase{"star", true}, KindCase{"treasurechest", true},
                                           KindCase{"goldenbeatle", true}, KindCase{"Gold", false},
                                           KindCase{"money_star", false}, KindCase{"", false}));

TEST_F(TankCoinTest, EveryCoinTemplateCarriesItsValueTagAndSound) {
  Open();
  for (const CoinRow& row : CoinTable()) {
    SceneObject* c = Spawn(std::string(row.name), {0.0f, 0.0f});
    ASSERT_NE(c, nullptr) << row.name;
    EXPECT_EQ(c->GetComponent<Money_CS>()->MoneyValue, row.value) << row.name;
    EXPECT_EQ(c->Tag(), row.tag) << row.name;
    EXPECT_NE(c->GetComponent<AudioSource>()->clip, nullptr) << row.name;
    // The sprite is the first frame named after the coin: "silver" must show "silver_0".
    EXPECT_EQ(c->GetComponent<SpriteRenderer>()->SpriteName(), std::string(row.name) + "_0");
    EXPECT_FLOAT_EQ(c->GetComponent<Body>()->GravityScale(), row.gravityScale) << row.name;
  }
}

// Seymour's slow fall: every coin but the beetles.
struct SeymourCase {
  const char* kind;
  bool slowed;
};
class TankSeymour : public TankCoinTest, public ::testing::WithParamInterface<SeymourCase> {};

TEST_P(TankSeymour, SlowsAllCoinsButBeetles) {
  // Static, because the manager keeps the addresses in pets and can outlive the test body.
  static const Template seymour{"seymour", nullptr};
  static const Template other{"stinky", nullptr};
  Open();
  auto* gm = CreateObject("GameManager").AddComponent<GameManager>();
  StepFrames(1);
  // Seymour comes third, so the search has to get past a pet of another name and an empty slot.
  gm->pets = {&other, nullptr, &seymour, nullptr};
  // Coin is not used here, since it changes the gravity scale, the very value under test.
  SceneObject* c = Spawn(GetParam().kind, {0.0f, 0.5f});
  StepFrames(1);
  const float expected = GetParam().slowed ? Money_CS::kSeymourGravity : FindCoin(GetParam().kind)->gravityScale;
  EXPECT_FLOAT_EQ(c->GetComponent<Body>()->GravityScale(), expected);
}

INSTANTIATE_TEST_SUITE_P(TankKinds, TankSeymour,
                         ::testing::Values(SeymourCase{"silver", true}, SeymourCase{"treasurechest", true},
                                           SeymourCase{"beetle", false}, SeymourCase{"goldenbeatle", false}));

// Adds up what it is paid. Being a Behaviour lets it sit on an object and be found by FindObject;
// being a VirtualTankBank lets the tank pay into it.
class FakeShellBank final : public Behaviour, public VirtualTankBank {
 public:
  int shells = 0;
  void UpdateShells(int amount) override { shells += amount; }
};

TEST_F(TankCoinTest, InTheVirtualTankACoinPaysShellsNotMoney) {
  auto previous = tank_links::SetVirtualTankFinder([] { return FindObject<FakeShellBank>(); });
  auto& tank = Load();
  auto* bank = CreateObject("VirtualTank").AddComponent<FakeShellBank>();
  // Set before the first frame, so the tank does not hand out its opening 200 and money stays 0.
  tank.isVirtualTankMode = true;
  StepFrames(1);
  SceneObject* coin = Coin("shell_3", {0.5f, 0.0f});
  coin->GetComponent<Money_CS>()->Clicked = true;
  StepSeconds(1.0);
  EXPECT_EQ(bank->shells, 5);
  EXPECT_EQ(tank.money, 0);
  // The finder is shared by later tests, so the old one goes back. The checks above are all
  // EXPECTs, which do not leave the test on failure; an ASSERT there could skip this line.
  tank_links::SetVirtualTankFinder(previous);
}

}  // namespace
}  // namespace aq::test
