// The coin pets at work: Stinky and Clyde collect coins as a tap would, Nimbus knocks them back
// up, Seymour's slow coins and Niko's pearl. Coins are held still where a case needs them put.
#include "pet_test.h"
#include "pets/coin/clyde.h"
#include "pets/coin/niko.h"
#include "pets/coin/nimbus.h"
#include "pets/coin/stinky.h"
#include "pets/pet_tally.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "tank/money_cs.h"

namespace aq::test {
namespace {

class CoinPets : public PetTest {
 protected:
  // A coin that stays where it is put until something moves it.
  Money_CS& StillCoin(Vec2 at, const std::string& kind = "silver") {
    SceneObject* c = Spawn(kind, at);
    c->GetComponent<Body>()->SetGravityScale(0.0f);
    return *c->GetComponent<Money_CS>();
  }
  // The tank fights while an "Enemy" exists: a bare tagged object stands in for an alien.
  void StartFight() {
    SceneObject& alien = CreateObject("Alien");
    alien.SetTag("Enemy");
    alien.transform.SetPosition({2.5f, 1.0f, 0.0f});
    alien_ = &alien;
  }
  Ref<SceneObject> alien_;
};

TEST_F(CoinPets, CollectorsTakeCoinsAsATapWould) {
  // Where the coin is put relative to the pet, and whether the pet takes it.
  const struct { const char* pet; Vec2 offset; bool taken; } cases[] = {
      {"stinky", {0.6f, 0.0f}, true},   // on its line: it crawls there
      {"stinky", {0.6f, 1.2f}, false},  // above it: it waits underneath
      {"clyde", {0.8f, 0.6f}, true},    // anywhere in the water
  };
  for (const auto& c : cases) {
    SceneManager_Adventure& tank = EnterTank({c.pet});
    ClearCreatures();
    StepPhysics(1);
    SceneObject* pet = PetObject(c.pet);
    const Vec2 p = pet->transform.Position().xy();
    Money_CS& placed = StillCoin({std::clamp(p.x + c.offset.x, -2.5f, 2.5f), p.y + c.offset.y});
    const Ref<Money_CS> coin = &placed;  // a collected coin is removed once it arrives
    const int value = placed.MoneyValue;
    const int money = tank.money;
    const long long before = pet_tally::Run().coins;
    StepSeconds(4.0);
    const bool clicked = coin ? coin->Clicked : true;
    EXPECT_EQ(clicked, c.taken) << c.pet << " " << c.offset.y;
    EXPECT_EQ(pet_tally::Run().coins - before, c.taken ? 1 : 0) << c.pet;
    if (c.taken) {
      EXPECT_EQ(tank.money, money + value) << c.pet;
    }
  }
}

TEST_F(CoinPets, TwoPetsOnOneCoinInOneStepPayItOnce) {
  SceneManager_Adventure& tank = EnterTank({"stinky", "clyde"});
  ClearCreatures();
  StepPhysics(1);
  SceneObject* stinky = PetObject("stinky");
  SceneObject* clyde = PetObject("clyde");
  // Both touch the coin in the same step.
  const Vec2 at = stinky->transform.Position().xy();
  clyde->transform.SetPosition(Vec3(at));
  const long long before = pet_tally::Run().coins;
  const int money = tank.money;
  const Ref<Money_CS> coin = &StillCoin(at);
  StepSeconds(3.0);
  EXPECT_TRUE(!coin || coin->Clicked || !coin->Object().ActiveInHierarchy());
  EXPECT_EQ(pet_tally::Run().coins - before, 1);
  EXPECT_EQ(tank.money, money + 15);
  EXPECT_EQ(stinky->GetComponent<Stinky_CS>()->seekingObject.Get(), nullptr);
  EXPECT_EQ(clyde->GetComponent<Clyde_CS>()->seekingObject.Get(), nullptr);
}

TEST_F(CoinPets, ACoinOnAHiddenStinkyIsTakenAndItHidesAgain) {
  SceneManager_Adventure& tank = EnterTank({"stinky"});
  ClearCreatures();
  auto* s = PetObject("stinky")->GetComponent<Stinky_CS>();
  for (int i = 0; i < 100 && s->swim.IsTurning(); ++i) StepPhysics(1);
  StartFight();
  StepPhysics(2);
  ASSERT_EQ(tank.actionMode, "Fighting");
  ASSERT_EQ(s->StinkyStatus, Stinky_CS::kHidden);
  const Vec3 at = s->GetTransform().Position();
  Money_CS& coin = StillCoin(at.xy() + Vec2{0.0f, 0.05f});
  StepPhysics(1);  // the contact: collected, status back to wandering
  EXPECT_TRUE(coin.Clicked);
  StepPhysics(1);  // still fighting: hidden again, in its place
  EXPECT_EQ(s->StinkyStatus, Stinky_CS::kHidden);
  EXPECT_EQ(s->swim.anim->CurrentState(), "stinky_hide");
  EXPECT_EQ(s->GetTransform().Position().x, at.x);
}

TEST_F(CoinPets, ACoinGoneMidChaseSendsTheCollectorBackToWandering) {
  for (const char* pet : {"stinky", "clyde"}) {
    EnterTank({pet});
    ClearCreatures();
    StepPhysics(1);
    SceneObject* o = PetObject(pet);
    Money_CS& coin = StillCoin(o->transform.Position().xy() + Vec2{1.5f, 0.0f});
    StepPhysics(3);
    Destroy(&coin.Object());
    StepPhysics(1);
    if (auto* s = o->GetComponent<Stinky_CS>()) {
      EXPECT_EQ(s->seekingObject.Get(), nullptr);
      EXPECT_FALSE(s->isSeekingObject);
      EXPECT_FLOAT_EQ(s->swim.speed, 0.3f);
    } else {
      auto* c = o->GetComponent<Clyde_CS>();
      EXPECT_EQ(c->StinkyStatus, 0);
      EXPECT_FALSE(c->isSeekingObject);
      EXPECT_FLOAT_EQ(c->swim.speed, 0.5f);
    }
  }
}

TEST_F(CoinPets, NimbusKnocksFallingCoinsAndFoodBackUpIntoTheWater) {
  for (const char* kind : {"gold", "food_0"}) {
    EnterTank({"nimbus"});
    ClearCreatures();
    StepPhysics(1);
    SceneObject* n = PetObject("nimbus");
    // Standing still: it follows coins, not food.
    n->GetComponent<Nimbus_CS>()->swim.speed = 0.0f;
    const Vec2 p = n->transform.Position().xy();
    Ref<SceneObject> piece = Spawn(kind, {p.x, p.y + 0.9f});
    float lowest = 10.0f, highest = -10.0f;
    bool rose = false;
    for (int i = 0; i < 150 && piece; ++i) {
      StepPhysics(1);
      if (!piece) break;
      const float y = piece->transform.Position().y;
      if (y < lowest) lowest = y;
      if (y > lowest + 0.3f) rose = true;
      if (y > highest) highest = y;
    }
    EXPECT_TRUE(rose) << kind << ": never knocked up";
    EXPECT_LT(highest, Money_CS::kWaterLine) << kind << ": thrown out of the water";
    if (auto* m = piece ? piece->GetComponent<Money_CS>() : nullptr) {
      EXPECT_FALSE(m->Clicked);
    }
  }
}

TEST_F(CoinPets, NimbusFollowsOnlyCoinsAboveIt) {
  EnterTank({"nimbus"});
  ClearCreatures();
  StepPhysics(1);
  auto* n = PetObject("nimbus")->GetComponent<Nimbus_CS>();
  const Vec2 p = n->swim.Position();
  const float x = p.x > 0 ? p.x - 1.5f : p.x + 1.5f;
  Money_CS& below = StillCoin({x, p.y - 0.1f});
  StepPhysics(1);
  EXPECT_EQ(n->seekingCoinObject.Get(), nullptr);
  Money_CS& above = StillCoin({x, p.y + 1.0f});
  StepPhysics(20);
  EXPECT_EQ(n->seekingCoinObject.Get(), &above.Object());
  EXPECT_NE(n->swim.Position().x, p.x);
  EXPECT_FLOAT_EQ(n->swim.Position().y, p.y);  // under it, on its own line
  (void)below;
}

TEST_F(CoinPets, SeymourRemovedWhileCoinsSinkLeavesThemSlow) {
  EnterTank({"seymour"});
  ClearCreatures();
  Ref<SceneObject> coin = Spawn("gold", {0.0f, 1.0f});
  StepPhysics(1);
  Destroy(PetObject("seymour"));
  StepPhysics(50);
  ASSERT_TRUE(coin);
  // The slow fall belongs to the coin from its creation; the pet itself is not needed.
  EXPECT_FLOAT_EQ(coin->GetComponent<Body>()->GravityScale(), Money_CS::kSeymourGravity);
  EXPECT_GT(coin->transform.Position().y, 0.8f);
  // Chosen still, so a new coin sinks slowly too.
  Ref<SceneObject> later = Spawn("silver", {1.0f, 1.0f});
  StepFrames(1);
  EXPECT_FLOAT_EQ(later->GetComponent<Body>()->GravityScale(), Money_CS::kSeymourGravity);
}

TEST_F(CoinPets, NikoGivesOnePearlPerOpeningToATap) {
  // When the tap comes, and how many pearls fly to the counter.
  const struct { float tapAt; int taps; int pearls; } cases[] = {
      {20.0f, 1, 0},   // shut: it takes no tap
      {34.05f, 1, 1},  // the moment it opens
      {35.0f, 2, 1},   // a second tap before it closes gives none
      {39.5f, 1, 0},   // closed again after its 5 s
  };
  for (const auto& c : cases) {
    SceneManager_Adventure& tank = EnterTank({"niko"});
    ClearCreatures();
    auto* niko = PetObject("niko")->GetComponent<Niko_CS>();
    EXPECT_NEAR(niko->GetTransform().Position().x, -2.05f, 1e-4f);  // world 1's place
    StepSeconds(c.tapAt - 1.0f / 60.0f);
    const int money = tank.money;
    const long long before = pet_tally::Run().coins;
    for (int i = 0; i < c.taps; ++i) {
      Tap(niko->GetTransform().Position().xy());
      StepSeconds(0.5);
    }
    StepSeconds(2.0);
    EXPECT_EQ(pet_tally::Run().coins - before, c.pearls) << c.tapAt;
    // A tap the clam does not take is for the water behind it: a food piece.
    const int food = static_cast<int>(CountWithTag("Food"));
    EXPECT_EQ(food, c.taps - c.pearls) << c.tapAt;
    EXPECT_EQ(tank.money - money, c.pearls * 500 - food * 5) << c.tapAt;
    EXPECT_FALSE(niko->HasPearl) << c.tapAt;
  }
}

TEST_F(CoinPets, NikoOpensAfter34SecondsAndThenEvery45) {
  EnterTank({"niko"});
  ClearCreatures();
  auto* niko = PetObject("niko")->GetComponent<Niko_CS>();
  std::vector<int> opened;  // whole seconds at which it opened
  bool was = false;
  for (int f = 0; f < 60 * 130; ++f) {
    StepFrames(1);
    if (niko->isOpen && !was) opened.push_back(f / 60);
    was = niko->isOpen;
  }
  EXPECT_EQ(opened, (std::vector<int>{33, 78, 123}));
  EXPECT_EQ(PlayedCount("fx_niko_open"), 3);
  EXPECT_EQ(PlayedCount("fx_niko_close"), 3);
}

}  // namespace
}  // namespace aq::test
