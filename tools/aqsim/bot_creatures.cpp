#include "aqsim/bot_creatures.h"

#include "aqsim/bot_shop.h"
#include "aqsim/bot_view.h"

namespace aq::sim {
namespace {

// Breeders fill the tank with guppies; a few are plenty before the guppies' coins take over.
constexpr int kBreederTarget = 3;

bool Buyable(const Offer* o, int budget) { return o && o->open && o->price > 0 && budget >= o->price; }

}  // namespace

CreatureLook ReadCreature(std::string_view base) {
  if (base == "breeder") return {FloorKind::Breeder, 1};
  if (base == "breedermid") return {FloorKind::Breeder, 2};
  if (base == "breederbig") return {FloorKind::Breeder, 3};
  if (base == "starcatcher") return {FloorKind::StarCatcher, 0};
  if (base == "grubgrubber") return {FloorKind::GrubGrubber, 0};
  if (base == "gekko") return {FloorKind::Gekko, 0};
  return {};
}

bool EatsFood(FloorKind kind) { return kind == FloorKind::Breeder; }

void CountCreature(Census& c, const CreatureLook& look, bool hungry) {
  switch (look.kind) {
    case FloorKind::Breeder:
      ++c.breeders;
      c.mediumBreeders += look.size >= 2;
      break;
    case FloorKind::StarCatcher:
      ++c.starCatchers;
      c.hungryStarCatchers += hungry;
      break;
    case FloorKind::GrubGrubber:
      ++c.grubGrubbers;
      c.hungryGrubGrubbers += hungry;
      break;
    case FloorKind::Gekko:
      ++c.gekkos;
      c.hungryGekkos += hungry;
      break;
    case FloorKind::None: break;
  }
}

bool LeaveForCreatures(std::string_view coin, const Census& c) {
  // A star caught pays back a diamond; a beetle eaten, a pearl. Only while someone is there to eat.
  if (c.starCatchers > 0 && StartsWith(coin, "money_star")) return true;
  if (c.gekkos > 0 && (StartsWith(coin, "beetle") || StartsWith(coin, "goldenbeatle"))) return true;
  return false;
}

const Offer* ChooseCreature(const ShopReading& shop, const Census& c, int money, int reserve) {
  const int budget = money - reserve;
  if (const Offer* o = shop.Find(Good::Breeder); c.breeders < 2 && Buyable(o, budget)) return o;
  if (const Offer* o = shop.Find(Good::StarCatcher); c.starCatchers == 0 && Buyable(o, budget)) return o;
  // The grub grubber lives on small guppies: only where there are guppies to spare.
  if (const Offer* o = shop.Find(Good::GrubGrubber); c.grubGrubbers == 0 && c.guppies >= 3 && Buyable(o, budget))
    return o;
  // The gekko lives on beetles: only once something drops them. The first one opens the egg; after
  // that a new one only pays while a fed grub grubber keeps the beetles coming.
  const Offer* egg = shop.Find(Good::Egg);
  const bool eggOpen = egg && egg->open && egg->price > 0;
  const bool beetlesComing = c.grubGrubbers > c.hungryGrubGrubbers;
  if (const Offer* o = shop.Find(Good::Gekko);
      c.gekkos == 0 && c.grubGrubbers > 0 && (!eggOpen || beetlesComing) && Buyable(o, budget))
    return o;
  if (const Offer* o = shop.Find(Good::Breeder); o && c.breeders < kBreederTarget && Buyable(o, budget - o->price))
    return o;
  return nullptr;
}

}  // namespace aq::sim
