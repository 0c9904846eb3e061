/*
 * Works back from stored English text to a text key, then translates that key. Towns, space homes
 * and likes get keys numbered by their place in the catalogue lists, so inserting or reordering
 * entries there shifts the keys away from the string table. The two Shown functions look for a key
 * first and return the stored text unchanged when there is none. Nothing is kept between calls.
 */
#include "virtual_tank/store_notes_text.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "shell/strings.h"
#include "virtual_tank/store_catalogue.h"

namespace aq {
namespace {

// The key of entry text in a list keyed by first appearance (repeats share their first key).
std::string KeyIn(std::span<const std::string_view> list, std::string_view text, std::string_view prefix) {
  // Numbers count distinct entries: in {a, b, a, c}, c gets 2 rather than 3.
  std::vector<std::string_view> seen;
  for (std::string_view e : list) {
    if (std::find(seen.begin(), seen.end(), e) != seen.end()) continue;
    if (e == text) return std::string(prefix) + std::to_string(seen.size());
    seen.push_back(e);
  }
  return {};
}

constexpr std::array<std::string_view, 4> kLikeExtras = {"Stealth", "Chicken", "Pizza", "Ice Cream"};

}  // namespace

std::string StoreLikeKey(std::string_view like) {
  std::string key = KeyIn(StoreLikesList(), like, "store.like.");
  // The extras are numbered from the list's full size, repeats included, so they cannot collide
  // with KeyIn's numbers, which stay below it.
  if (key.empty())
    for (size_t i = 0; i < kLikeExtras.size(); ++i)
      if (kLikeExtras[i] == like) key = "store.like." + std::to_string(StoreLikesList().size() + i);
  return key;
}

namespace {

struct Fixed {
  std::string_view english, key;
};
constexpr std::array<Fixed, 6> kFixedNotes = {{
    {kSantaNotes, "store.notes.santa"},
    {"A fishy philanthropist who likes to feed food to famished fish? That's fish-tastic!", "store.notes.cookie"},
    {"Has been trying to stop eating fast food and pizza.", "store.notes.johnny"},
    {"Likes to intimidate other fish by playing the music of Marvane.", "store.notes.kilgore"},
    {"Likes monster truck rallies, Thai kick-boxing, and Tolliverd.", "store.notes.ludwig"},
    {"By doctor's orders, is on a special low-carb high-ultravore diet.", "store.notes.rocky"},
}};

}  // namespace

std::string StoreHomeKey(std::string_view stored) {
  if (stored == kSantaHome) return "store.home.north_pole";
  if (stored == "Virtual Tank") return "store.home.vtank";
  std::string key = KeyIn(StoreCityList(), stored, "store.town.");
  return key.empty() ? KeyIn(StoreSpaceList(), stored, "store.space.") : key;
}

std::string StoreFixedNotesKey(std::string_view stored) {
  for (const Fixed& f : kFixedNotes)
    if (f.english == stored) return std::string(f.key);
  return {};
}

std::string StoreHomeShown(std::string_view stored) {
  const std::string key = StoreHomeKey(stored);
  return key.empty() ? std::string(stored) : Tr(key);
}

std::string StoreNotesShown(std::string_view stored) {
  // Whole notes go first because some, such as the monster truck one, also have the "Likes A, B,
  // and C." shape.
  if (const std::string key = StoreFixedNotesKey(stored); !key.empty()) return Tr(key);
  // "Likes A, B, and C." with three known likes.
  constexpr std::string_view kHead = "Likes ", kAnd = ", and ";
  if (!stored.starts_with(kHead) || !stored.ends_with(".")) return std::string(stored);
  // Cannot underflow: text that passes both tests has at least seven characters, and "Likes ."
  // gives an empty body.
  const std::string_view body = stored.substr(kHead.size(), stored.size() - kHead.size() - 1);
  const size_t last = body.rfind(kAnd);
  if (last == std::string_view::npos) return std::string(stored);
  const std::string_view firstTwo = body.substr(0, last), third = body.substr(last + kAnd.size());
  // Likes hold no ", " of their own, so the first comma splits the first two.
  const size_t comma = firstTwo.find(", ");
  if (comma == std::string_view::npos) return std::string(stored);
  const std::string_view parts[3] = {firstTwo.substr(0, comma), firstTwo.substr(comma + 2), third};
  std::vector<std::string> shown;
  for (std::string_view p : parts) {
    const std::string key = StoreLikeKey(p);
    // One unknown like returns the whole stored sentence, so two languages never mix in it.
    if (key.empty()) return std::string(stored);
    shown.push_back(Tr(key));
  }
  return FormatText(Tr(kStoreLikesPattern), shown);
}

}  // namespace aq
