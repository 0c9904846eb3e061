#pragma once
// What the virtual tank's store sells: the template list of each fish kind, base prices, the
// trait of the day and the texts that describe a fish, its home town and its likes.
#include <span>
#include <string>
#include <string_view>

#include "platform/date.h"

namespace aq {

// Fish kinds of the store and of the virtual fish records ("type").
namespace store_kind {
inline constexpr int kGuppy = 1, kCarnivore = 2, kListC = 3, kListD = 4, kListE = 5, kPreNamed = 6;
}  // namespace store_kind

// List E never holds more than this many fish.
inline constexpr size_t kStoreListEMax = 12;

// Template names of kind 1..6 in order; empty for any other kind.
std::span<const std::string_view> StoreKindList(int kind);

// Base price of template i of a kind: a slot letter "A".."E" or a kind digit "1".."5"; anything
// else (including "6") is 0.
int StoreSlotPriceCheckAE(std::string_view slotType, int i);
int StoreBasePrice(int kind, int i);

// The day of the 20-day trait cycle, 1..20, restarting each 1 January.
int CheckDayInCycle(const DateTime& today);
std::string_view GetAttributesName(const DateTime& today);
int GetAttributesPrice(const DateTime& today);
// The base price when it is 10000 or more (else 0) plus the trait's price.
int StoreSpecialPrice(int basePrice, const DateTime& today);

// Text keys of the descriptions (translated with Tr).
namespace store_text {
inline constexpr std::string_view kDefault = "store.default";
inline constexpr std::string_view kWelcome = "store.welcome";
inline constexpr std::string_view kThanks = "store.thanks";
inline constexpr std::string_view kBubbulator = "store.bubbulator";
inline constexpr std::string_view kBackdrop = "store.backdrop";
}  // namespace store_text

// The description key of a fish of a kind and template index (not special).
std::string_view StoreKindDescription(int kind, int i);
// The special-slot description key for the trait of the day and the selected icon's name.
std::string_view StoreSpecialDescription(std::string_view trait, std::string_view iconName);

// Home towns, likes and pre-named notes, as stored in a record.
std::span<const std::string_view> StoreCityList();
std::span<const std::string_view> StoreSpaceList();
std::span<const std::string_view> StoreLikesList();
inline constexpr std::string_view kSantaHome = "North Pole";
inline constexpr std::string_view kSantaNotes = "Likes giving lots of toys to all the good girls and boys.";
// The notes of a pre-named fish by its icon's object name; empty for any other name.
std::string_view PreNamedNotes(std::string_view iconName);

}  // namespace aq
