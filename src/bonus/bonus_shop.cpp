/*
 * Holds the shop as a chain of seven fixed offers, where the key one step unlocks is the key that
 * leads to the next, and works out the current step from the saved keys.
 */
#include "bonus/bonus_shop.h"

#include "platform/prefs.h"
#include "shell/pref_keys.h"

namespace aq {
namespace {

using namespace keys;

// The pets are the ones the pet selection's bonus buttons open, in the same order.
constexpr std::array<BonusOffer, 7> kOffers = {{
    {1, "", kBrinkleyUnlocked, 20000, "brinkley"},
    {2, kBrinkleyUnlocked, kNostradamusUnlocked, 25000, "nostradamus"},
    {3, kNostradamusUnlocked, kStanleyUnlocked, 30000, "stanley"},
    {4, kStanleyUnlocked, kWalterUnlocked, 35000, "walter"},
    {5, kWalterUnlocked, k4PetLimitUnlocked, 40000, ""},
    {6, k4PetLimitUnlocked, k7PetLimitUnlocked, 45000, ""},
    {7, k7PetLimitUnlocked, "", 0, ""},
}};

}  // namespace

const std::array<BonusOffer, 7>& BonusOffers() { return kOffers; }

const BonusOffer& BonusOfferFor(int state) {
  if (state < bonus_shop::kFirstState || state > bonus_shop::kLastState) return kOffers.back();
  return kOffers[static_cast<size_t>(state - 1)];
}

int BonusShopState() {
  int state = bonus_shop::kFirstState;
  // The scan never stops early, so a gap does no harm: with only kWalterUnlocked at 1, the state
  // is 5.
  for (const BonusOffer& o : kOffers)
    if (!o.reachedBy.empty() && Prefs::GetInt(o.reachedBy) == 1) state = o.state;
  return state;
}

}  // namespace aq
