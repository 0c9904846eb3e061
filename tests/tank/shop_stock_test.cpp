// Each tank's stock: one row per tank, a button template for every good, and goods that agree
// with the reveal rules, so that following the rules opens the egg in every tank.
#include <set>

#include "fish/fish_templates.h"
#include "shop_test.h"
#include "tank/slot_ui_food_cs.h"
#include "tank/slot_ui_object_cs.h"

namespace aq {
void PrintTo(const StockItem& i, std::ostream* os) { *os << StockButtonName(i); }
void PrintTo(const TankStock& s, std::ostream* os) { *os << s.scene; }
}  // namespace aq

namespace aq::test {
namespace {

using S = ShopSlot;

TEST_F(ShopTest, TheStockTableHasOneRowPerAdventureTank) {
  ASSERT_EQ(StockTable().size(), 20u);
  std::set<std::string_view> seen;
  for (const TankStock& row : StockTable()) {
    const TankRow* tank = FindTank(row.scene);
    ASSERT_NE(tank, nullptr) << row.scene;
    EXPECT_GE(tank->buildIndex, 1);
    EXPECT_LE(tank->buildIndex, 20);
    EXPECT_TRUE(seen.insert(row.scene).second) << row.scene << " twice";
    EXPECT_GT(row.foodPrice, 0) << row.scene;
    EXPECT_FALSE(row.slot1.Empty()) << row.scene << ": slot 1 opens in every tank";
  }
  EXPECT_EQ(FindStock("Adventure_Tank_BossRoom"), nullptr);
}

std::vector<StockItem> AllGoods() {
  std::vector<StockItem> out;
  std::set<std::string> names;
  for (const TankStock& row : StockTable())
    for (const StockItem& i : {row.slot1, row.slot4, row.slot5})
      if (!i.Empty() && names.insert(StockButtonName(i)).second) out.push_back(i);
  return out;
}
class ShopStockButton : public ShopTest, public ::testing::WithParamInterface<StockItem> {};

TEST_P(ShopStockButton, SellsItsGoodAtItsPriceAndShowsIt) {
  const StockItem& item = GetParam();
  Open();
  const Template* t = StockButtonTemplate(item);
  ASSERT_NE(t, nullptr) << StockButtonName(item);
  SceneObject* b = Instantiate(*t, *Find("MenuBar")->transform.Find("Slot1"));
  auto* button = b->GetComponent<SlotUIObject_CS>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Price, item.price);
  EXPECT_GT(item.price, 0);
  EXPECT_EQ(b->transform.Find("Text_Price")->GetComponent<Label>()->text, "$" + std::to_string(item.price));
  const StockLook* look = FindLook(item.sells);
  ASSERT_NE(look, nullptr) << item.sells;
  if (item.sells == kStarPotion) {
    EXPECT_TRUE(b->CompareTag("Button_StarPotion"));
    EXPECT_EQ(button->ObjectPrefab, nullptr);
  } else {
    EXPECT_TRUE(b->CompareTag("Button_Fish"));
    EXPECT_EQ(button->ObjectPrefab, Templates::Find(item.sells));
  }
  // The picture where the art is drawn, the name until it is.
  if (Assets::GetSprite(look->icon)) {
    ASSERT_NE(b->transform.Find("Icon"), nullptr);
    EXPECT_EQ(b->transform.Find("Icon")->GetComponent<Image>()->sprite, Assets::GetSprite(look->icon));
  } else {
    ASSERT_NE(b->transform.Find("Name"), nullptr);
    EXPECT_FALSE(b->transform.Find("Name")->GetComponent<Label>()->text.empty());
  }
  // What the game has now is drawn now.
  if (item.sells == fish_templates::kGuppy || item.sells == fish_templates::kOscar ||
      item.sells == fish_templates::kUltravore || item.sells == kStarPotion) {
    EXPECT_NE(Assets::GetSprite(look->icon), nullptr) << look->icon;
  }
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopStockButton, ::testing::ValuesIn(AllGoods()),
                         [](const auto& info) { return StockButtonName(info.param); });

// Plays each tank by its rules: whatever an open slot sells is bought (a stand-in where the
// creature is still to come), the food is raised when its slot opens, until nothing more opens.
// Every tank must end with its egg open, and every open object slot must hold a button.
class ShopStockFollowsTheRules : public ShopTest, public ::testing::WithParamInterface<TankStock> {};

TEST_P(ShopStockFollowsTheRules, BuyingWhatOpensLeadsToTheEgg) {
  const TankStock& stock = GetParam();
  auto& tank = Open(std::string(stock.scene));
  NoLessons();
  // Guppies grow (in world 4 they are the breeder's young).
  if (FindTank(stock.scene)->world == 4) CreatureFrom("breeder", 2);
  GuppyIn(guppy_state::kMedium);
  GuppyIn(guppy_state::kLarge);
  std::set<std::string> bought;
  for (int round = 0; round < 8; ++round) {
    StepFrames(1);
    for (auto [flag, item] : {std::pair{tank.Slot1Unlocked, stock.slot1}, std::pair{tank.Slot4Unlocked, stock.slot4},
                              std::pair{tank.Slot5Unlocked, stock.slot5}}) {
      if (!flag || item.Empty() || item.sells == kStarPotion) continue;
      if (bought.insert(std::string(item.sells)).second) CreatureFrom(item.sells);
    }
    if (tank.Slot2Unlocked && tank.foodLevel == 1) {
      SetMoney(1000);
      TapUi(SlotButton(S::Slot2));
    }
  }
  EXPECT_TRUE(tank.SlotEggUnlocked) << stock.scene << ": the egg never opened";
  const std::pair<bool, Ref<SceneObject>> objectSlots[] = {{tank.Slot1Unlocked, tank.Slot1Clone},
                                                           {tank.Slot4Unlocked, tank.Slot4Clone},
                                                           {tank.Slot5Unlocked, tank.Slot5Clone}};
  for (const auto& [open, clone] : objectSlots)
    if (open) {
      EXPECT_TRUE(clone) << stock.scene << ": an open slot without a button";
    }
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopStockFollowsTheRules, ::testing::ValuesIn(StockTable()),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(ShopTest, TheFoodButtonOfEachTankHasItsPriceAndTheTwoFoods) {
  for (const TankStock& stock : StockTable()) {
    Open(std::string(stock.scene));
    auto* food = SlotButton(S::Slot2)->GetComponent<SlotUIFood_CS>();
    ASSERT_NE(food, nullptr) << stock.scene;
    EXPECT_EQ(food->Price, stock.foodPrice) << stock.scene;
    EXPECT_EQ(PriceText(S::Slot2), "$" + std::to_string(stock.foodPrice));
    ASSERT_EQ(food->FoodPrefab.size(), 2u);
    EXPECT_EQ(food->FoodPrefab[0], Templates::Find("food_1"));
    EXPECT_EQ(food->FoodPrefab[1], Templates::Find("food_2"));
    EXPECT_TRUE(SlotButton(S::Slot2)->CompareTag("Button_Food"));
    ASSERT_EQ(Tank().Slot2ObjectUI.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      ASSERT_NE(Tank().Slot2ObjectUI[i], nullptr);
      EXPECT_EQ(Tank().Slot2ObjectUI[i]->name, "UI_food_" + std::to_string(i));
    }
  }
}

}  // namespace
}  // namespace aq::test
