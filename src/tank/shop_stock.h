#pragma once
// What each tank's shop sells: the one place for the object slots' goods and prices, the food
// button's price and icons, the egg pictures and the boss room's egg price. The reveal rules
// (shop_reveal_rules.h) say which fish a tank needs; the rows here sell them where those rules
// open a slot. The gun and egg-piece prices are the tank table's (tank_table.h).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace aq {

struct Template;

// What an object slot sells: a creature's template name, or the star potion.
inline constexpr std::string_view kStarPotion = "star_potion";

struct StockItem {
  std::string_view sells;  // empty: the slot has no button
  int price = 0;
  bool Empty() const { return sells.empty(); }
};

struct TankStock {
  std::string_view scene;
  StockItem slot1, slot4, slot5;
  int foodPrice = 0;  // each of the two food upgrades
};

// How a good looks on its button: the picture, and a name shown while that picture is not drawn.
struct StockLook {
  std::string_view sells;
  std::string_view name;
  std::string_view icon;
};

// One row per adventure tank, Tank 1-1 to Tank 4-5.
const std::vector<TankStock>& StockTable();
// The row of a scene, or null (the boss room and other scenes stock no object slots).
const TankStock* FindStock(std::string_view scene);
// The look of a good, or null.
const StockLook* FindLook(std::string_view sells);

// Food icons by food level 1 to 3; their templates bear the same names.
inline constexpr std::array<std::string_view, 3> kFoodIcons = {"UI_food_0", "UI_food_1", "UI_food_2"};
// The food templates of food levels 2 and 3.
inline constexpr std::array<std::string_view, 2> kFoodUpgrades = {"food_1", "food_2"};
// The egg picture after 0, 1, 2 and 3 pieces.
inline constexpr std::array<std::string_view, 4> kEggSprites = {"ui_egg_0", "ui_egg_1", "ui_egg_2", "ui_egg_3"};
// The boss room's one egg piece, bought once the boss is beaten.
inline constexpr int kBossRoomEggPiecePrice = 500;

// A price as the shop shows it: "$" + price.
std::string PriceLabel(int price);

// Name of the object-button template that sells a good at a price: "ShopButton_guppy_100".
std::string StockButtonName(const StockItem& item);
// That template (every good of the table has one), or null for an empty item.
const Template* StockButtonTemplate(const StockItem& item);

}  // namespace aq
