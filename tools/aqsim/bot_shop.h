#pragma once
// The bot's reading of a tank: the shop bar's offers (what each slot shows and its price tag),
// the money counter, and a head count of the creatures in the water; and the choice of what to
// buy next from those alone.
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace aq::sim {

class BotView;

enum class Good { Unknown, Guppy, Carnivore, Ultravore, OtherFish, StarPotion, Food, MaxFeed, Gun, Egg,
                  Breeder, StarCatcher, GrubGrubber, Gekko };

struct Offer {
  Good good = Good::Unknown;
  int price = -1;     // -1: no price shown ("MAX", or no tag)
  int level = 0;      // what the slot shows: food level, food limit, gun level, egg pieces
  Vec2 at;            // where to press, window pixels
  bool open = false;  // the button can be pressed
};

struct ShopReading {
  int money = -1;  // -1 while no money counter shows
  std::vector<Offer> offers;
  const Offer* Find(Good g) const;
};

// What swims in the tank, as far as the eye can tell.
struct Census {
  int guppies = 0;
  int smallGuppies = 0;
  int largeGuppies = 0;  // large or bigger
  int carnivores = 0;
  int hungryCarnivores = 0;  // tinted by hunger
  int ultravores = 0;
  int otherFish = 0;
  int food = 0;     // food pieces in the water
  int maxFeed = 1;  // food pieces allowed at once, as the shop's counter shows
  // The later worlds' creatures (bot_creatures.h).
  int breeders = 0, mediumBreeders = 0;
  int starCatchers = 0, hungryStarCatchers = 0;
  int grubGrubbers = 0, hungryGrubGrubbers = 0;
  int gekkos = 0, hungryGekkos = 0;
};

// Reads the shop bar and the money counter of a tank screen.
void ReadShop(const BotView& view, ShopReading& out);

// What to buy now, or null to keep saving. Sensible priorities: keep enough guppies, reach the
// purchases that move the tank on (the egg; a carnivore where it is sold), then grow the income.
const Offer* ChoosePurchase(const ShopReading& shop, const Census& census, bool buyEggs);

// A price tag "$1,250" or "$300" as a number; -1 for anything else ("MAX").
int ParsePrice(std::string_view text);

}  // namespace aq::sim
