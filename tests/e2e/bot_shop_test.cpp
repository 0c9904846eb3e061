// The bot's shop sense: reading price tags, and what it buys from what it sees.
#include "aqsim/bot_shop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace aq::sim {
namespace {

// A price of -1 marks text that is no price at all. Zero is a real reading ("$0" gives 0), so a
// caller has to test for a negative value, not for a false one.
struct PriceCase {
  const char* text;
  int price;
};

class BotPrice : public ::testing::TestWithParam<PriceCase> {};

TEST_P(BotPrice, ReadsDollarTagsOnly) { EXPECT_EQ(ParsePrice(GetParam().text), GetParam().price) << GetParam().text; }

// One stray character spoils the whole tag: "$12a" is -1, not 12, while the comma in "$1,250" is
// skipped and gives 1250. The eleven-digit amount is too large for a 32-bit int and must come back
// as -1 instead of a wrapped number.
INSTANTIATE_TEST_SUITE_P(, BotPrice,
                         ::testing::Values(PriceCase{"$100", 100}, PriceCase{"$0", 0}, PriceCase{"$1,250", 1250},
                                           PriceCase{"$99999", 99999}, PriceCase{"MAX", -1}, PriceCase{"$", -1},
                                           PriceCase{"", -1}, PriceCase{"100", -1}, PriceCase{"$12a", -1},
                                           PriceCase{"$-5", -1}, PriceCase{"$99999999999", -1},
                                           PriceCase{"Guppy", -1}));

// A shop as the bot would read it: offers by good, price and level; every offer pressable.
struct Stock {
  Good good;
  int price;
  // For the egg this holds the pieces already bought, as the Egg helper below fills it in.
  int level = 0;
  bool open = true;
};

// Offers keep the order of `stock`. A `money` of -1 stands for a counter the bot could not read,
// which the UnreadMoneyBuysNothing case relies on.
ShopReading Shop(int money, std::vector<Stock> stock) {
  ShopReading s;
  s.money = money;
  for (const Stock& st : stock) {
    Offer o;
    o.good = st.good;
    o.price = st.price;
    o.level = st.level;
    o.open = st.open;
    s.offers.push_back(o);
  }
  return s;
}

// The arguments are all plain ints, so a swapped pair still compiles. Tank(7, 1, 0, 0, 2) is seven
// guppies, one of them counted as small, no carnivores, and a food limit of 2.
Census Tank(int guppies, int small = 0, int carnivores = 0, int hungryCarnivores = 0, int maxFeed = 1) {
  Census c;
  c.guppies = guppies;
  c.smallGuppies = small;
  c.carnivores = carnivores;
  c.hungryCarnivores = hungryCarnivores;
  c.maxFeed = maxFeed;
  return c;
}

struct PurchaseCase {
  // Becomes the test's name through the generator at the end, so it must be unique and hold only
  // letters, digits and underscores.
  const char* name;
  ShopReading shop;
  Census census;
  std::optional<Good> buys;  // nullopt: keeps its money
  // Comes last with a default so that a case names it only to turn egg buying off.
  bool buyEggs = true;
};

class BotPurchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(BotPurchase, Chooses) {
  const PurchaseCase& c = GetParam();
  const Offer* o = ChoosePurchase(c.shop, c.census, c.buyEggs);
  if (!c.buys) {
    // The message is evaluated only when the expectation fails, which means `o` is not null, so
    // reading its good here cannot follow a null pointer.
    EXPECT_EQ(o, nullptr) << "bought good " << static_cast<int>(o->good);
  } else {
    // Has to be an ASSERT: it ends the test before the next line would read through a null offer.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->good, *c.buys);
  }
}

const Stock kGuppy{Good::Guppy, 100};
const Stock kFood{Good::Food, 250, 0};
// Feed and gun start at level 1, unlike the goods that start at 0; Tank's default `maxFeed` of 1
// agrees with this.
const Stock kFeed{Good::MaxFeed, 300, 1};
const Stock kCarnivore{Good::Carnivore, 1000};
const Stock kGun{Good::Gun, 500, 1};
Stock Egg(int price, int pieces) { return {Good::Egg, price, pieces}; }

// Many cases sit in pairs on either side of a limit. A 2000 egg is bought with 2100, refused with
// exactly 2000 after one piece, yet bought with 2000 after two. With the egg at 5000, 600 in hand
// still goes into food, but 3000 is saved. At a food limit of 2, seven guppies justify the 300
// upgrade and five do not. The first case lists guppy and food ahead of the egg and can afford
// each, so the choice must follow priority, not list order.
INSTANTIATE_TEST_SUITE_P(
    , BotPurchase,
    ::testing::Values(
        PurchaseCase{"EggWhenAffordable", Shop(2100, {kGuppy, kFood, Egg(2000, 0)}), Tank(6), Good::Egg},
        PurchaseCase{"EggKeepsFoodMoneyBeforeTheLastPiece", Shop(2000, {Egg(2000, 1)}), Tank(6), std::nullopt},
        PurchaseCase{"LastEggPieceSpendsEverything", Shop(2000, {Egg(2000, 2)}), Tank(6), Good::Egg},
        PurchaseCase{"NoEggOnAStayingRun", Shop(9000, {Egg(2000, 0)}), Tank(8), std::nullopt, false},
        PurchaseCase{"EmptyTankBuysAGuppyWithItsLastMoney", Shop(100, {kGuppy}), Tank(1), Good::Guppy},
        PurchaseCase{"TooPoorForAGuppy", Shop(99, {kGuppy}), Tank(1), std::nullopt},
        PurchaseCase{"ClosedOffersAreNotPressed", Shop(5000, {{Good::Guppy, 100, 0, false}}), Tank(1), std::nullopt},
        PurchaseCase{"UnreadMoneyBuysNothing", Shop(-1, {kGuppy}), Tank(1), std::nullopt},
        PurchaseCase{"HungryCarnivoreGetsASmallGuppy", Shop(150, {kGuppy, Egg(5000, 0)}), Tank(6, 0, 1, 1),
                     Good::Guppy},
        PurchaseCase{"FedCarnivoreNeedsNone", Shop(150, {kGuppy, Egg(5000, 0)}), Tank(9, 0, 1, 0), std::nullopt},
        PurchaseCase{"FirstCarnivoreWhereOneIsSold", Shop(1100, {kGuppy, kCarnivore, kFood}), Tank(5), Good::Carnivore},
        PurchaseCase{"SavesForTheCarnivore", Shop(700, {kGuppy, kCarnivore, kFood}), Tank(8), std::nullopt},
        PurchaseCase{"InvestsWhileTheEggIsFarOff", Shop(600, {kGuppy, kFood, Egg(5000, 0)}), Tank(5), Good::Food},
        PurchaseCase{"SavesOnceTheEggIsNear", Shop(3000, {kGuppy, kFood, kFeed, Egg(5000, 0)}), Tank(6), std::nullopt},
        PurchaseCase{"MoreFoodAtOnceForABigSchool", Shop(450, {kGuppy, kFeed}), Tank(7, 1, 0, 0, 2), Good::MaxFeed},
        PurchaseCase{"FoodLimitEnoughForTheSchool", Shop(450, {kFeed}), Tank(5, 1, 0, 0, 2), std::nullopt},
        PurchaseCase{"MaxedFoodHasNoPrice", Shop(900, {{Good::Food, -1, 2}}), Tank(8), std::nullopt},
        PurchaseCase{"GrowsTheSchoolToItsTarget", Shop(300, {kGuppy}), Tank(5), Good::Guppy},
        PurchaseCase{"SchoolFull", Shop(300, {kGuppy}), Tank(7), std::nullopt},
        PurchaseCase{"GunWithSpareMoney", Shop(900, {kGun}), Tank(7), Good::Gun},
        PurchaseCase{"GunLevelFourIsEnough", Shop(9000, {{Good::Gun, 500, 4}}), Tank(7), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aq::sim
