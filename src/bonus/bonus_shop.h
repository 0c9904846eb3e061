#pragma once
// The bonus-pet shop's offers: one state per step of the four bonus pets and the two larger pet
// limits, bought one after the other. The stored unlock keys decide the state.
#include <array>
#include <string_view>

namespace aq {

struct BonusOffer {
  int state;                   // 1..7
  std::string_view reachedBy;  // the key that, at 1, moves the shop to this state (empty for state 1)
  std::string_view unlocks;    // the key a purchase writes; empty in state 7
  int price;
  std::string_view pet;        // the pet template it sells; empty for a limit or nothing
};

namespace bonus_shop {
inline constexpr int kFirstState = 1;
inline constexpr int kLastState = 7;
}  // namespace bonus_shop

// Offers by state, 1 to 7.
const std::array<BonusOffer, 7>& BonusOffers();
// The offer of a state; states out of 1..7 give state 7's (nothing to buy).
const BonusOffer& BonusOfferFor(int state);
// Reads the unlock keys in shop order; the last one that is 1 decides. None set: state 1.
int BonusShopState();

}  // namespace aq
