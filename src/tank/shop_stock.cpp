#include "tank/shop_stock.h"

#include "platform/scene.h"

namespace aq {
namespace {

constexpr std::string_view kGuppy = "guppy";
constexpr std::string_view kCarnivore = "oscar";
constexpr std::string_view kUltravore = "ultravore";
constexpr std::string_view kBreeder = "breeder";
constexpr std::string_view kStarCatcher = "starcatcher";
constexpr std::string_view kGrubGrubber = "grubgrubber";
constexpr std::string_view kGekko = "gekko";

constexpr StockItem kNone{};
constexpr StockItem Guppy{kGuppy, 100};
constexpr StockItem Carnivore{kCarnivore, 1000};
constexpr StockItem Ultravore{kUltravore, 10000};
constexpr StockItem StarPotion{kStarPotion, 250};
constexpr StockItem StarCatcher{kStarCatcher, 750};
constexpr StockItem GrubGrubber{kGrubGrubber, 1500};
constexpr StockItem Gekko{kGekko, 2500};
constexpr StockItem Breeder{kBreeder, 750};

}  // namespace

// World 1 feeds guppies and, from Tank 1-3, a carnivore that opens the gun and the egg.
// World 2 grows star guppies with the potion for the star catcher, which opens the gun and egg.
// World 3 keeps grub grubbers, whose beetles feed the gekko. World 4 breeds guppies and needs a
// carnivore; the ultravore eats carnivores and pays in chests. Slot 5 of Tanks 1-4, 1-5, 3-1 and
// 4-1 never opens by the rules: it is the treat a slot-opening pet shows.
const std::vector<TankStock>& StockTable() {
  static const std::vector<TankStock> rows = {
      //  scene                 slot 1       slot 4        slot 5        food
      {"Adventure_Tank1_1", Guppy, kNone, kNone, 200},
      {"Adventure_Tank1_2", Guppy, kNone, kNone, 200},
      {"Adventure_Tank1_3", Guppy, Carnivore, kNone, 250},
      {"Adventure_Tank1_4", Guppy, Carnivore, StarPotion, 250},
      {"Adventure_Tank1_5", Guppy, Carnivore, Ultravore, 300},
      {"Adventure_Tank2_1", Guppy, StarPotion, kNone, 300},
      {"Adventure_Tank2_2", Guppy, StarPotion, StarCatcher, 300},
      {"Adventure_Tank2_3", Guppy, StarPotion, StarCatcher, 350},
      {"Adventure_Tank2_4", Guppy, StarPotion, StarCatcher, 350},
      {"Adventure_Tank2_5", Guppy, StarPotion, StarCatcher, 400},
      {"Adventure_Tank3_1", Guppy, GrubGrubber, Carnivore, 400},
      {"Adventure_Tank3_2", Guppy, GrubGrubber, Gekko, 400},
      {"Adventure_Tank3_3", Guppy, GrubGrubber, Gekko, 450},
      {"Adventure_Tank3_4", Guppy, GrubGrubber, Gekko, 450},
      {"Adventure_Tank3_5", Guppy, GrubGrubber, Gekko, 500},
      {"Adventure_Tank4_1", Breeder, Carnivore, Ultravore, 500},
      {"Adventure_Tank4_2", Breeder, Carnivore, Ultravore, 500},
      {"Adventure_Tank4_3", Breeder, Carnivore, Ultravore, 600},
      {"Adventure_Tank4_4", Breeder, Carnivore, Ultravore, 600},
      {"Adventure_Tank4_5", Breeder, Carnivore, Ultravore, 750},
  };
  return rows;
}

const TankStock* FindStock(std::string_view scene) {
  for (const TankStock& row : StockTable())
    if (row.scene == scene) return &row;
  return nullptr;
}

// Pictures of creatures still to come are the first swim frames their art is expected to have;
// until it is baked the button shows the name instead.
const StockLook* FindLook(std::string_view sells) {
  static const std::vector<StockLook> looks = {
      {kGuppy, "Guppy", "mediumswim_0"},
      {kCarnivore, "Carnivore", "oscarswim_0"},
      {kUltravore, "Ultravore", "ultraswim_0"},
      {kStarPotion, "Star Potion", "food_3"},
      {kBreeder, "Breeder", "breederswim_0"},
      {kStarCatcher, "Star Catcher", "starcatcherswim_0"},
      {kGrubGrubber, "Grub Grubber", "grubgrubberswim_0"},
      {kGekko, "Gekko", "gekkoswim_0"},
  };
  for (const StockLook& l : looks)
    if (l.sells == sells) return &l;
  return nullptr;
}

std::string PriceLabel(int price) {
  std::string s(1, '$');
  s += std::to_string(price);
  return s;
}

std::string StockButtonName(const StockItem& item) {
  return "ShopButton_" + std::string(item.sells) + "_" + std::to_string(item.price);
}

const Template* StockButtonTemplate(const StockItem& item) {
  return item.Empty() ? nullptr : Templates::Find(StockButtonName(item));
}

}  // namespace aq
