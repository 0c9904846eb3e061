/*
 * Holds the fixed data of the virtual tank's store and the rules that turn a date into a trait and
 * a price. A kind picks a template list, and a position in that list picks the base price and
 * description, so lists and switches must stay in step. The trait depends on the date alone:
 * CheckDayInCycle feeds GetAttributesName, which feeds GetAttributesPrice and so
 * StoreSpecialPrice. Nothing here changes at run time, and the returned views point at static
 * tables, so callers may keep them.
 */
#include "virtual_tank/store_catalogue.h"

#include <array>

namespace aq {
namespace {

// Entry 2 is the tank-born guppy a breeder brings into the world; the store never sells it.
constexpr std::array<std::string_view, 3> kGuppies = {"virtual_guppy", "Santa Guppy", "Guppy JR."};
constexpr std::array<std::string_view, 1> kCarnivores = {"virtual_oscar"};
// Position 0 is the dear one: StoreBasePrice asks 2500 for it and 500 for the others. Positions
// are also saved as the day's draw, so add new names at the end.
constexpr std::array<std::string_view, 5> kListC = {"virtual_starcatcher", "vt_guppy_gold", "vt_guppy_blue",
                                                    "vt_guppy_rose", "vt_guppy_mint"};
// Priced like list C by position: 5000 for entry 0, 1000 for the rest.
constexpr std::array<std::string_view, 4> kListD = {"virtual_ultravore", "vt_oscar_crimson", "vt_oscar_slate",
                                                    "virtual_grubgrubber"};
// Starts with the breeder; an owner of one is never offered a second.
constexpr std::array<std::string_view, 4> kListE = {"virtual_breeder", "vt_smallsylv", "virtual_gekko",
                                                    "vt_smallbilaterus"};
// StoreBasePrice knows positions 0 to 11 of this list. A thirteenth entry would fall to its
// default and cost 0, so the build stops here first.
static_assert(kListE.size() <= kStoreListEMax);
// Entry 0 is never offered.
constexpr std::array<std::string_view, 6> kPreNamed = {"virtual_guppy", "Cookie", "Johnny V", "Kilgore",
                                                       "Ludwig", "Rocky"};

// Keep the size equal to the number of names. Too many names fail to compile, but too few leave
// empty entries at the end that a random draw could hand out as a home town.
constexpr std::array<std::string_view, 52> kCities = {
    "Tokyo, Japan", "New York City, United States", "Paris, France", "London, United Kingdom",
    "Rio de Janeiro, Brazil", "Sydney, Australia", "Moscow, Russia", "Cairo, Egypt", "Nairobi, Kenya",
    "Mumbai, India", "Rome, Italy", "Mexico City, Mexico", "Toronto, Canada", "Buenos Aires, Argentina",
    "Dubai, United Arab Emirates", "Seoul, South Korea", "Cape Town, South Africa", "Istanbul, Turkey",
    "Bangkok, Thailand", "Berlin, Germany", "Amsterdam, Netherlands", "Barcelona, Spain", "Stockholm, Sweden",
    "Helsinki, Finland", "Prague, Czech Republic", "Vienna, Austria", "Athens, Greece", "Warsaw, Poland",
    "Budapest, Hungary", "Dublin, Ireland", "Lisbon, Portugal", "Oslo, Norway", "Copenhagen, Denmark",
    "Helsinki, Finland", "Reykjavik, Iceland", "Delhi, India", "Kathmandu, Nepal", "Islamabad, Pakistan",
    "Dhaka, Bangladesh", "Jerusalem, Israel", "Baghdad, Iraq", "Tehran, Iran", "Riyadh, Saudi Arabia",
    "Dubai, United Arab Emirates", "Kabul, Afghanistan", "Tel Aviv, Israel", "Amman, Jordan",
    "Riyadh, Saudi Arabia", "Abu Dhabi, United Arab Emirates", "Muscat, Oman", "Kuwait City, Kuwait",
    "Doha, Qatar"};

constexpr std::array<std::string_view, 48> kSpace = {
    "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "The Moon", "Sun",
    "Andromeda Galaxy", "Milky Way Galaxy", "Triangulum Galaxy", "Messier 87", "Messier 104", "Sombrero Galaxy",
    "Centaurus A", "Pinwheel Galaxy", "Whirlpool Galaxy", "Antennae Galaxies", "Crab Nebula", "Orion Nebula",
    "Eagle Nebula", "Cat's Eye Nebula", "Helix Nebula", "Horsehead Nebula", "Lagoon Nebula", "Trifid Nebula",
    "Carina Nebula", "North America Nebula", "Sombrero Galaxy", "Ring Nebula", "Dumbbell Nebula",
    "Boomerang Nebula", "Black Eye Galaxy", "Cartwheel Galaxy", "Cigar Galaxy", "Ghost of Jupiter Nebula",
    "Spiral Galaxy NGC 1309", "Messier 83", "Tarantula Nebula", "Omega Centauri", "Messier 15", "Messier 2",
    "Messier 3", "Messier 13", "Messier 92"};

// Each entry is dropped into the sentence "Likes X, Y, and Z.", so it is a bare phrase without a
// closing full stop.
constexpr std::array<std::string_view, 47> kLikes = {
    "Ice sculpting", "Techno", "Comic books", "Counting to 10", "Cheese sculpture", "Tricked out rides",
    "Trampplines", "Haikus", "Yachting", "Ladies Nights", "Beta testing", "Spooning", "Soccer hooligans",
    "Leather pants", "Vobo", "Fighting Terrorism", "Sleight of hand", "Tearjerkers", "Avoiding hooks",
    "Digeridooing", "MP3 Players", "Hoe-downs", "Reality TV", "Mountain biking", "Records", "Horse Racing",
    "Board Games", "GPS Games", "Moonlit Walks", "Whittling", "Power Washers", "Hearts", "World Music",
    "Spelunking", "Poppies", "Poetry", "Journalism", "MMORPGs", "Whiffleball", "Foreign Languages", "Sewing",
    "Woodworking", "20 Inch Rims", "Stickes", "Smooth Jazz", "Monster Truck Rallies", "Thai Kick-boxing"};

// The description is a text key, while the notes are plain text that goes into the fish's record
// as it stands.
struct PreNamed {
  std::string_view icon, description, notes;
};
// The icon is a name from kPreNamed with "(Clone)" added, and lookups compare the whole string. A
// new pre-named fish needs an entry in both tables, or it gets the general description and no
// notes of its own.
constexpr std::array<PreNamed, 5> kPreNamedFish = {{
    {"Cookie(Clone)", "store.prenamed.cookie",
     "A fishy philanthropist who likes to feed food to famished fish? That's fish-tastic!"},
    {"Johnny V(Clone)", "store.prenamed.johnny", "Has been trying to stop eating fast food and pizza."},
    {"Kilgore(Clone)", "store.prenamed.kilgore", "Likes to intimidate other fish by playing the music of Marvane."},
    {"Ludwig(Clone)", "store.prenamed.ludwig", "Likes monster truck rallies, Thai kick-boxing, and Tolliverd."},
    {"Rocky(Clone)", "store.prenamed.rocky", "By doctor's orders, is on a special low-carb high-ultravore diet."},
}};

}  // namespace

// An unknown kind gives an empty span, so a size check on it also rejects every index. Callers use
// that to test saved kinds and indices.
std::span<const std::string_view> StoreKindList(int kind) {
  switch (kind) {
    case store_kind::kGuppy: return kGuppies;
    case store_kind::kCarnivore: return kCarnivores;
    case store_kind::kListC: return kListC;
    case store_kind::kListD: return kListD;
    case store_kind::kListE: return kListE;
    case store_kind::kPreNamed: return kPreNamed;
    default: return {};
  }
}

// Prices go by position, not by name, and kinds 1 and 2 ignore the position. Kind 6 has no base
// price: a pre-named fish costs only what the trait adds.
int StoreBasePrice(int kind, int i) {
  switch (kind) {
    case 1: return 25;
    case 2: return 100;
    case 3: return i == 0 ? 2500 : 500;
    case 4: return i == 0 ? 5000 : 1000;
    case 5:
      switch (i) {
        case 0: return 5000;
        case 1: case 2: return 2500;
        case 3: return 3500;
        case 4: case 5: case 6: case 8: return 10000;
        case 7: case 9: case 10: return 15000;
        case 11: return 20000;
        default: return 0;
      }
    default: return 0;
  }
}

// Both spellings lead to the same kind: "C" gives 'C' - 'A' + 1 = 3 and "3" gives 3, so either
// with i = 0 answers 2500. Lower-case letters and longer strings give 0.
int StoreSlotPriceCheckAE(std::string_view slotType, int i) {
  if (slotType.size() != 1) return 0;
  const char c = slotType[0];
  if (c >= 'A' && c <= 'E') return StoreBasePrice(c - 'A' + 1, i);
  if (c >= '1' && c <= '5') return StoreBasePrice(c - '0', i);
  return 0;
}

// Taking 1 off before the remainder and adding it back keeps the result in 1 to 20: day 20 gives
// 20 and day 21 gives 1. Day 365 gives 5, and 1 January then starts again at 1.
int CheckDayInCycle(const DateTime& today) { return (today.DayOfYear() - 1) % 20 + 1; }

// The returned names are also stored in records as "attribute1" and compared as text elsewhere, so
// changing one here means changing each comparison and leaves saved fish with the old name. Days
// not listed, such as 2 or 20, fall to "Exotic Diet".
std::string_view GetAttributesName(const DateTime& today) {
  switch (CheckDayInCycle(today)) {
    case 1: case 11: return "Voracious";
    case 3: case 9: case 13: case 19: return "Musical Genius";
    case 5: return "Speedy";
    case 7: case 18: return "Invisible";
    case 8: case 15: return "Pre-named";
    case 17: return "Forwardly Challenged";
    default: return "Exotic Diet";
  }
}

// The 25000 at the end covers "Voracious", "Forwardly Challenged" and "Exotic Diet".
int GetAttributesPrice(const DateTime& today) {
  const std::string_view t = GetAttributesName(today);
  if (t == "Musical Genius" || t == "Speedy") return 30000;
  if (t == "Invisible" || t == "Pre-named") return 50000;
  return 25000;
}

// Cheaper fish lose their base price. On a "Speedy" day a base of 5000 sells for 30000, while a
// base of 10000 sells for 40000.
int StoreSpecialPrice(int basePrice, const DateTime& today) {
  return (basePrice >= 10000 ? basePrice : 0) + GetAttributesPrice(today);
}

// Positions within list E decide the text, as they do the price, so moving an entry there changes
// both.
std::string_view StoreKindDescription(int kind, int i) {
  switch (kind) {
    case 1: return "store.desc.guppy";
    case 2: case 4: return "store.desc.carnivore";
    case 3: return "store.desc.colors";
    case 5:
      if (i == 1 || i == 2) return "store.desc.cutest";
      if (i >= 8 && i <= 11) return "store.desc.ball";
      return store_text::kDefault;
    default: return store_text::kDefault;
  }
}

std::string_view StoreSpecialDescription(std::string_view trait, std::string_view iconName) {
  if (trait == "Speedy") return "store.desc.speedy";
  if (trait == "Invisible") return "store.desc.invisible";
  if (trait == "Musical Genius") return "store.desc.musical";
  if (trait == "Exotic Diet") return "store.desc.exotic";
  if (trait == "Voracious") return "store.desc.voracious";
  if (trait == "Forwardly Challenged") return "store.desc.forwardly";
  // A name without its own row still gets a text, the general pre-named one, instead of the
  // store's default.
  if (trait == "Pre-named") {
    for (const PreNamed& p : kPreNamedFish)
      if (p.icon == iconName) return p.description;
    return "store.prenamed.other";
  }
  return store_text::kDefault;
}

std::span<const std::string_view> StoreCityList() { return kCities; }
std::span<const std::string_view> StoreSpaceList() { return kSpace; }
std::span<const std::string_view> StoreLikesList() { return kLikes; }

// The empty answer tells GetFishNotes to build the usual "Likes ..." sentence instead.
std::string_view PreNamedNotes(std::string_view iconName) {
  for (const PreNamed& p : kPreNamedFish)
    if (p.icon == iconName) return p.notes;
  return {};
}

}  // namespace aq
