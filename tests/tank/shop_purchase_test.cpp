// What a tap on each shop button buys and what it costs: fish and the star potion, food, the
// food limit and the gun, with the purchase feedback.
#include "fish/fish_templates.h"
#include "shop_test.h"
#include "tank/food_spawner.h"
#include "tank/slot_ui_food_cs.h"
#include "tank/slot_ui_object_cs.h"
#include "tank/text_money_cs.h"

namespace aq::test {
namespace {

using S = ShopSlot;

// Reveals a slot, sets the money, clears the recorded sounds and taps the button, then compares
// the money, the tank's levels, the spawned objects and the sounds with what the purchase should
// have done. Clearing the sounds right before the tap matters, because the counts would otherwise
// include earlier ones. Upgrades are followed from their first level to their last and one tap
// beyond, with money left over, so that a refusal there comes from the limit. The last tests call
// the button's click handler directly and so skip the touch input.
struct FishBuyCase {
  int money;
  int moneyAfter;
  int fish;        // guppies bought
  int successes;   // "fx_buy"
  int refusals;    // "fx_nomoney"
};
class ShopFishPurchase : public ShopTest, public ::testing::WithParamInterface<FishBuyCase> {};

// One tap with four different sums around the price of 100.
TEST_P(ShopFishPurchase, PaysAndSpawnsAboveTheWaterAndWarnsWhenLessThanThePriceIsLeft) {
  const FishBuyCase& c = GetParam();
  auto& tank = Open("Adventure_Tank1_1");
  Reveal({S::Slot1});
  ASSERT_EQ(PriceText(S::Slot1), "$100");
  SetMoney(c.money);
  ClearSounds();
  TapUi(SlotButton(S::Slot1));
  EXPECT_EQ(tank.money, c.moneyAfter);
  // The counter on screen must follow the tank's money, whether or not the purchase went through.
  EXPECT_EQ(Find("txt_Money")->GetComponent<Label>()->text, "$" + std::to_string(c.moneyAfter));
  EXPECT_EQ(CountNamed("guppy(Clone)"), c.fish);
  EXPECT_EQ(PlayedCount("fx_buy"), c.successes);
  EXPECT_EQ(PlayedCount("fx_nomoney"), c.refusals);
  EXPECT_EQ(PlayedCount("fx_click"), 0) << "the shop's own sounds stand in for the click";
  // The refused case spawns no fish, so the position is checked just where one exists. Its x must
  // lie within 2.8 to either side of the middle.
  if (SceneObject* fish = FirstNamed("guppy(Clone)")) {
    const Vec3 p = fish->transform.Position();
    EXPECT_GE(p.x, -2.8f);
    EXPECT_LE(p.x, 2.8f);
  }
  auto* flash = Find("MoneyFlash")->GetComponent<Animator>();
  // The flash must run exactly when the warning sounds, including after a purchase that went
  // through but left too little.
  EXPECT_EQ(flash->CurrentState() == "money_flash", c.refusals > 0);
}

// The warning looks at the money after the purchase: 199 - 100 leaves 99, less than another fish
// costs, so it sounds, while 200 - 100 leaves 100 and it does not.
INSTANTIATE_TEST_SUITE_P(Shop, ShopFishPurchase,
                         ::testing::Values(FishBuyCase{99, 99, 0, 0, 1},    // too little: nothing but the warning
                                           FishBuyCase{100, 0, 1, 1, 1},    // exactly the price: both sounds
                                           FishBuyCase{199, 99, 1, 1, 1},   // less than the price is left
                                           FishBuyCase{200, 100, 1, 1, 0}));

TEST_F(ShopTest, ABoughtFishStartsAboveTheWaterAndSwimsDown) {
  Open("Adventure_Tank1_3");
  SceneObject* button = Tank().Slot1Clone.Get();
  ASSERT_NE(button, nullptr);
  // No money is set in this test, so the tank's opening money has to cover the first slot's price.
  Tank().UnlockSlot(S::Slot1);
  StepFrames(1);
  TapUi(SlotButton(S::Slot1));
  SceneObject* fish = FirstNamed("guppy(Clone)");
  ASSERT_NE(fish, nullptr);
  // The tolerance of 0.2 leaves room for the movement of the frames that the tap itself takes.
  EXPECT_NEAR(fish->transform.Position().y, 2.0f, 0.2f);
  StepSeconds(3.0);
  EXPECT_LT(fish->transform.Position().y, 1.5f);
}

// The pending potion is a flag, not a count, so a second purchase is charged but adds nothing to
// drop.
TEST_F(ShopTest, AStarPotionBoughtTwiceLeavesOnePendingAndTheWaterDropsItOnce) {
  auto& tank = Open("Adventure_Tank2_1");
  Reveal({S::Slot4});
  ASSERT_NE(SlotButton(S::Slot4), nullptr);
  EXPECT_TRUE(SlotButton(S::Slot4)->CompareTag("Button_StarPotion"));
  SetMoney(1000);
  TapUi(SlotButton(S::Slot4));
  TapUi(SlotButton(S::Slot4));
  EXPECT_TRUE(tank.hasStarPotion);
  EXPECT_EQ(tank.money, 1000 - 2 * 250) << "both potions are paid";
  EXPECT_EQ(Count("Fish"), 0) << "a potion is no fish";
  Tap({0.0f, 0.5f});
  EXPECT_EQ(CountNamed("food_3(Clone)"), 1);
  EXPECT_FALSE(tank.hasStarPotion);
  // Removes the first drop and lets a frame pass, so that a food limit of one cannot be the reason
  // why the second tap brings no potion.
  for (SceneObject* f : FindAllWithTag("Food")) Destroy(f);
  StepFrames(1);
  Tap({0.0f, 0.5f});
  EXPECT_EQ(CountNamed("food_3(Clone)"), 0) << "one potion is dropped, not two";
  EXPECT_EQ(CountNamed("food_0(Clone)"), 1);
}

// Food level n drops the template numbered n - 1, and the picture on the button has to change
// along with it.
TEST_F(ShopTest, FoodGoesUpTwoLevelsAtOnePriceToMax) {
  auto& tank = Open("Adventure_Tank1_2");
  Reveal({S::Slot2});
  SceneObject* button = SlotButton(S::Slot2);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->name, "SlotButton_Food");
  EXPECT_NE(button->transform.Find("UI_food_0(Clone)"), nullptr);
  EXPECT_EQ(PriceText(S::Slot2), "$200");
  // Two upgrades at 200 leave 600, enough for a third, so the refusal at MAX cannot come from a
  // lack of money.
  SetMoney(1000);
  ClearSounds();

  TapUi(button);
  EXPECT_EQ(tank.foodLevel, 2);
  EXPECT_EQ(tank.money, 800);
  EXPECT_EQ(tank.foodSpawner->FoodPrefab, Templates::Find("food_1"));
  // The old picture has to go when the new one comes, or the two would lie on top of each other.
  EXPECT_EQ(button->transform.Find("UI_food_0(Clone)"), nullptr);
  EXPECT_NE(button->transform.Find("UI_food_1(Clone)"), nullptr);
  EXPECT_EQ(PriceText(S::Slot2), "$200") << "the second level costs the same";

  TapUi(button);
  EXPECT_EQ(tank.foodLevel, 3);
  EXPECT_EQ(tank.money, 600);
  EXPECT_EQ(tank.foodSpawner->FoodPrefab, Templates::Find("food_2"));
  EXPECT_NE(button->transform.Find("UI_food_2(Clone)"), nullptr);
  EXPECT_EQ(button->transform.Find("UI_food_1(Clone)"), nullptr);
  EXPECT_EQ(PriceText(S::Slot2), "MAX");
  EXPECT_EQ(PlayedCount("fx_buy"), 2);

  TapUi(button);
  EXPECT_EQ(tank.foodLevel, 3) << "a maxed slot sells nothing";
  EXPECT_EQ(tank.money, 600);
  EXPECT_EQ(PlayedCount("fx_buy"), 2);
  // A tap on a maxed slot is silent: it neither sells nor warns.
  EXPECT_EQ(PlayedCount("fx_nomoney"), 0);
  Tap({0.5f, 0.5f});
  EXPECT_EQ(CountNamed("food_2(Clone)"), 1) << "taps drop the best food now";
}

TEST_F(ShopTest, FoodWithTooLittleMoneyOnlyWarns) {
  auto& tank = Open("Adventure_Tank1_2");
  Reveal({S::Slot2});
  SetMoney(199);
  ClearSounds();
  TapUi(SlotButton(S::Slot2));
  EXPECT_EQ(tank.foodLevel, 1);
  EXPECT_EQ(tank.money, 199);
  EXPECT_EQ(PlayedCount("fx_nomoney"), 1);
  EXPECT_EQ(PlayedCount("fx_buy"), 0);
  // The spawner must keep its old food as well; a refused upgrade may not change what the next tap
  // drops.
  EXPECT_EQ(tank.foodSpawner->FoodPrefab, Templates::Find("food_0"));
}

TEST_F(ShopTest, TheFoodLimitRisesToTenThenShowsMax) {
  auto& tank = Open();
  Reveal({S::Slot3});
  SceneObject* button = SlotButton(S::Slot3);
  ASSERT_NE(button, nullptr);
  Label* count = button->transform.Find("UI_SlotMaxFeed")->GetComponent<Label>();
  EXPECT_EQ(count->text, "1");
  EXPECT_EQ(PriceText(S::Slot3), "$300");
  // The tank's reference for this slot is the price label itself, the one that later reads MAX.
  EXPECT_EQ(tank.Slot3Clone.Get(), PriceOf(S::Slot3));
  SetMoney(10000);
  // The limit starts at 1, so i is the value expected after each tap: nine purchases lead to 10
  // and cost 2700, leaving 7300.
  for (int i = 2; i <= 10; ++i) {
    TapUi(button);
    EXPECT_EQ(tank.maxFeed, i);
    EXPECT_EQ(count->text, std::to_string(i));
  }
  EXPECT_EQ(tank.money, 10000 - 9 * 300);
  EXPECT_EQ(PriceText(S::Slot3), "MAX");
  ClearSounds();
  TapUi(button);
  EXPECT_EQ(tank.maxFeed, 10);
  EXPECT_EQ(tank.money, 10000 - 9 * 300);
  // The sum of both counts is zero only if neither sound was played, so one check covers sale and
  // warning.
  EXPECT_EQ(PlayedCount("fx_buy") + PlayedCount("fx_nomoney"), 0);
}

TEST_F(ShopTest, TheGunRisesToLevelTenWithAPicturePerLevelAndNoMaxText) {
  auto& tank = Open("Adventure_Tank2_3");
  Reveal({S::Gun});
  SceneObject* button = SlotButton(S::Gun);
  ASSERT_NE(button, nullptr);
  SceneObject* picture = button->transform.Find("lazergunz");
  ASSERT_EQ(tank.SlotGunSprite.Get(), picture);
  auto* image = picture->GetComponent<Image>();
  EXPECT_EQ(image->sprite, Assets::GetSprite("ui_gun_1"));
  EXPECT_EQ(PriceText(S::Gun), "$1000");
  SetMoney(20000);
  // Nine taps lead from level 1 to level 10. The hit points are ten times the level, so 20 after
  // the first purchase and 100 at the end.
  for (int level = 2; level <= 10; ++level) {
    TapUi(button);
    EXPECT_EQ(tank.weaponLevel, level);
    EXPECT_EQ(tank.weaponHitPoint, 10 * level);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite, Assets::GetSprite("ui_gun_" + std::to_string(level)));
  }
  EXPECT_EQ(tank.weaponHitPoint, 100);
  EXPECT_EQ(tank.money, 20000 - 9 * 1000);
  EXPECT_EQ(PriceText(S::Gun), "$1000") << "the gun keeps its price and never says MAX";
  auto* anim = picture->GetComponent<Animator>();
  EXPECT_EQ(anim->CurrentState(), "lazergunz");
  // Level 10 is nine steps above the first, and the clip stands at nine tenths. The tight
  // tolerance would fail if the clip kept playing instead of being held at the level's position.
  EXPECT_NEAR(anim->NormalizedTime(), 0.9f, 1e-4f);
  // 11000 is left, so the tap could be paid for; the level cap alone has to stop it.
  TapUi(button);
  EXPECT_EQ(tank.weaponLevel, 10);
  EXPECT_EQ(tank.money, 20000 - 9 * 1000);
}

TEST_F(ShopTest, TheGunWithTooLittleMoneyFlashesTheCounter) {
  auto& tank = Open();
  Reveal({S::Gun});
  SetMoney(499);
  ClearSounds();
  TapUi(SlotButton(S::Gun));
  EXPECT_EQ(tank.weaponLevel, 1);
  EXPECT_EQ(PlayedCount("fx_nomoney"), 1);
  SceneObject* flash = Find("MoneyFlash");
  EXPECT_EQ(flash->GetComponent<Animator>()->CurrentState(), "money_flash");
  EXPECT_TRUE(flash->GetComponent<Image>()->Enabled()) << "the counter blinks red";
  // The flash ends by itself: no further tap is made, and within a second the animator is back in
  // its idle state with the image off.
  StepSeconds(1.0);
  EXPECT_EQ(flash->GetComponent<Animator>()->CurrentState(), "idle");
  EXPECT_FALSE(flash->GetComponent<Image>()->Enabled()) << "and goes dark again";
}

// Every creature the later worlds stock is sold for its price and lands in the tank.
TEST_F(ShopTest, TheLaterWorldsCreaturesAreSold) {
  struct Case { const char* scene; S slot; const char* creature; int price; };
  const Case cases[] = {
      {"Adventure_Tank2_2", S::Slot5, "starcatcher", 750},
      {"Adventure_Tank3_2", S::Slot4, "grubgrubber", 1500},
      {"Adventure_Tank3_2", S::Slot5, "gekko", 2500},
      {"Adventure_Tank4_1", S::Slot1, "breeder", 750},
  };
  // Each round opens another tank, so the tank and its button are fetched anew and not kept from
  // the round before.
  for (const Case& c : cases) {
    auto& tank = Open(c.scene);
    Reveal({c.slot});
    auto* b = SlotButton(c.slot)->GetComponent<SlotUIObject_CS>();
    ASSERT_NE(b, nullptr) << c.creature;
    EXPECT_EQ(b->ObjectPrefab, Templates::Find(c.creature)) << c.creature;
    // The click handler is called directly below, so this check stands in for the touch: it shows
    // that a player could press the button.
    EXPECT_TRUE(SlotButton(c.slot)->GetComponent<Button>()->interactable) << c.creature;
    SetMoney(5000);
    // The tank may already hold this creature, so the sale is measured as one more than before.
    const int before = CountNamed(std::string(c.creature) + "(Clone)");
    b->OnClickButton();
    EXPECT_EQ(tank.money, 5000 - c.price) << c.creature;
    // Gives the new creature a moment to appear before it is counted.
    StepSeconds(0.1);
    EXPECT_EQ(CountNamed(std::string(c.creature) + "(Clone)"), before + 1) << c.creature;
  }
}

// The virtual tank's feed button: free, at most its pool's worth at once.
TEST_F(ShopTest, TheFeedButtonDropsWhileItsPoolHasRoom) {
  Open();
  const Template* food = Templates::Find("food_0");
  ASSERT_NE(food, nullptr);
  SceneObject& o = CreateObject("FeedButton");
  o.SetTag("VT_Button_Feed");
  // The template and the pool size are set before the first frame, by the end of which the pool
  // must already have its two places.
  auto* b = o.AddComponent<SlotUIObject_CS>();
  b->ObjectPrefab = food;
  b->MaxPoolSize = 2;
  // A price other than zero, so that unchanged money shows the button does not charge it.
  b->Price = 10;
  StepFrames(1);
  ASSERT_EQ(b->ObjectPrefabPool.size(), 2u);
  const int money = Tank().money;
  // Three clicks for two places: the third finds the pool full and drops nothing.
  for (int i = 0; i < 3; ++i) b->OnClickButton();
  EXPECT_EQ(CountNamed("food_0(Clone)"), 2);
  EXPECT_EQ(Tank().money, money) << "feeding the virtual tank is free";
  for (const auto& entry : b->ObjectPrefabPool) {
    ASSERT_TRUE(entry);
    // No frame has passed since the clicks, so each piece is still at its exact starting height.
    EXPECT_EQ(entry->transform.Position().y, 2.0f);
  }
  // Emptying one place and clicking once must bring the count back to two, which shows that the
  // pool limits the pieces present, not the total ever dropped.
  Destroy(b->ObjectPrefabPool[0].Get());
  b->OnClickButton();
  EXPECT_EQ(CountNamed("food_0(Clone)"), 2) << "a gone piece frees its place";
}

// Buttons with another tag do nothing.
TEST_F(ShopTest, AButtonOfNoKnownTagDoesNothing) {
  auto& tank = Open();
  SceneObject& o = CreateObject("Odd");
  auto* b = o.AddComponent<SlotUIObject_CS>();
  // The button gets a valid template and a low price but no tag, so the missing tag is what has to
  // stop the sale.
  b->ObjectPrefab = Templates::Find(fish_templates::kGuppy);
  b->Price = 10;
  StepFrames(1);
  const int money = tank.money;
  b->OnClickButton();
  EXPECT_EQ(tank.money, money);
  EXPECT_EQ(CountNamed("guppy(Clone)"), 0);
}

}  // namespace
}  // namespace aq::test
