#pragma once
// What the bot has learnt about the creatures of the later worlds, from how they look and what
// they do on screen: the breeder (eats food, grows in three sizes, gives birth to guppies), the
// star catcher (sits on the floor and eats falling stars), the grub grubber (crawls on the floor,
// drops beetles, leaps at small guppies) and the gekko (eats beetles and leaves a pearl).
#include <string_view>

namespace aq::sim {

struct Census;
struct ShopReading;
struct Offer;

enum class FloorKind { None, Breeder, StarCatcher, GrubGrubber, Gekko };

struct CreatureLook {
  FloorKind kind = FloorKind::None;
  int size = 0;  // breeders: 1 small, 2 medium, 3 large
};

// Reads the creature from the part of a frame name before "swim", "turn", "eat" or "die".
CreatureLook ReadCreature(std::string_view base);
// Whether the creature comes for the food the player drops.
bool EatsFood(FloorKind kind);
// Counts it in the census; `hungry` when it looks hungry.
void CountCreature(Census& c, const CreatureLook& look, bool hungry);

// A coin the bot leaves in the water because a creature in the tank eats it and pays more in
// return: stars for a star catcher, beetles for a gekko.
bool LeaveForCreatures(std::string_view coinSprite, const Census& c);

// One of the four creatures to buy now, or null. A new kind in the shop is what the tank is
// asking for: the first of each moves the tank on, and a hunter needs its prey first.
const Offer* ChooseCreature(const ShopReading& shop, const Census& c, int money, int reserve);

}  // namespace aq::sim
