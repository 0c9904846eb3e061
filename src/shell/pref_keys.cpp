/*
 * Keeps the table of fixed save keys, builds the names of the patterned ones and registers value
 * limits with the store. The limits are set during static initialisation, by the initialiser of
 * kBoundsSet, so no caller has to ask for them. FindPrefKey searches the table, and
 * WriteFirstRunValue uses it to write a key's starting value with the right setter.
 */
#include "shell/pref_keys.h"

#include <array>
#include <limits>

#include "platform/prefs.h"

namespace aq {
namespace {

using namespace keys;
constexpr PrefType I = PrefType::Int, F = PrefType::Float, S = PrefType::String;
// Rows with this value hold monostate, so WriteFirstRunValue writes nothing for them and returns
// false.
const PrefValue kNone{};

// Name, type, first-run value, meaning. Writers and readers are named in the meaning.
const std::array<PrefKey, 21> kTable = {{
    {kMusicVol, F, 0.8f, "music volume 0..1; options panel writes, game manager and tank apply"},
    {kSoundFXVol, F, 0.8f, "sound-effect volume 0..1; options panel writes, game manager applies"},
    {kLevelPassed, I, 0, "build index of the last adventure tank completed; 0 after a finished run"},
    {kBonusRoundTime, F, 15.0f, "bonus round length in seconds; +5 after each round"},
    {kShells, I, 200, "the second currency, kept across runs; may go negative"},
    {kGameCompleted, I, 0, "1 once the adventure was finished: opens challenge, bonus pets, minigames"},
    {kChallengeLevelPassed, I, 0, "build index of the last challenge tank completed"},
    {kChallengeGameCompleted, I, 0, "1 once the challenge was finished (nothing reads it)"},
    {k4PetLimitUnlocked, I, 0, "1: four pets may go into a tank instead of three"},
    {k7PetLimitUnlocked, I, kNone, "1: seven pets in the virtual tank; the menu shows a trophy"},
    {kBrinkleyUnlocked, I, kNone, "bonus pet bought with shells"},
    {kNostradamusUnlocked, I, kNone, "bonus pet bought with shells"},
    {kStanleyUnlocked, I, kNone, "bonus pet bought with shells"},
    {kWalterUnlocked, I, kNone, "bonus pet bought with shells"},
    {kSelectedLocale, S, std::string_view("en"), "language code en, ja, ko, th, vi or es; applied at start-up"},
    {kPlayerName, S, kNone, "the player's name as typed (up to 20 code points)"},
    {kFlappyFishBest, I, kNone, "best flappy-fish score"},
    {kHasBubbulator, I, 0, "1: the tank extension for more virtual fish is owned"},
    {kVtBackground, I, 1, "selected virtual-tank backdrop, from 1"},
    {kVtBackgroundUnlocked, I, 1, "number of virtual-tank backdrops owned"},
    {kVtStoreLastInitDate, S, kNone, "date on which the store stock was last drawn"},
}};

// Each entry is the tail of a stored key such as "vtfish3growth", so renaming one would leave the
// values of existing records behind under the old key.
constexpr std::array<std::string_view, 12> kFishFields = {
    "name", "home", "dob", "notes", "type", "prefab", "hidden", "purchasedPrice",
    "attribute1", "attribute2", "attribute3", "growth"};

// What exists for each stored counter and flag, so a damaged save cannot send the scene flow
// past the last tank or below the first. Registered before any scene reads a key.
const bool kBoundsSet = [] {
  // This limit is 21 because the counters also record the boss room; scenes::kLastTank is 20 and
  // stops at the last ordinary tank.
  constexpr int kLastTank = 21;  // the boss room's build index
  for (std::string_view k : {kLevelPassed, kChallengeLevelPassed}) Prefs::SetIntBounds(k, 0, kLastTank);
  for (std::string_view k : {kGameCompleted, kChallengeGameCompleted, k4PetLimitUnlocked, k7PetLimitUnlocked,
                             kBrinkleyUnlocked, kNostradamusUnlocked, kStanleyUnlocked, kWalterUnlocked,
                             kHasBubbulator})
    Prefs::SetIntBounds(k, 0, 1);
  Prefs::SetIntBounds(kFlappyFishBest, 0, std::numeric_limits<int>::max());
  // A volume that is not a number plays at the first-run level rather than silently.
  for (std::string_view k : {kMusicVol, kSoundFXVol}) Prefs::SetFloatBounds(k, 0.0f, 1.0f, 0.8f);
  // Ten thousand rounds of +5 s is far beyond play; the cap keeps the sum finite.
  Prefs::SetFloatBounds(kBonusRoundTime, 15.0f, 50000.0f, 15.0f);
  // The value itself carries nothing: it gives the constant an initialiser, and running that
  // initialiser is what registers the bounds.
  return true;
}();

}  // namespace

std::span<const PrefKey> PrefKeyTable() { return kTable; }

// Compares whole names, case included, row by row. The pointer leads into the static table, so it
// stays valid and must not be freed.
const PrefKey* FindPrefKey(std::string_view name) {
  for (const PrefKey& k : kTable)
    if (k.name == name) return &k;
  return nullptr;
}

// The alternative held by firstRun picks the setter, not the row's type column, so the two must
// agree: 15.0f goes through SetFloat, while a plain 15 would be stored as an int. The write does
// not look at what is already stored, so calling this for a key in use resets it.
bool WriteFirstRunValue(std::string_view name) {
  const PrefKey* k = FindPrefKey(name);
  if (!k) return false;
  if (auto* i = std::get_if<int>(&k->firstRun)) Prefs::SetInt(name, *i);
  else if (auto* f = std::get_if<float>(&k->firstRun)) Prefs::SetFloat(name, *f);
  else if (auto* s = std::get_if<std::string_view>(&k->firstRun)) Prefs::SetString(name, *s);
  else return false;
  return true;
}

// The slot is appended as a character: 'A' gives "vtStoreSlotASold". A number such as 1 would
// become a control character, not the digit.
std::string StoreSlotSoldKey(char slot) { return std::string("vtStoreSlot") + slot + "Sold"; }
std::string StoreRandomKey(char slot) { return std::string("vtStoreLastRandom") + slot; }
std::string StoreRandomIdKey(char slot) { return std::string("vtStoreLastRandom") + slot + "ID"; }
std::string StoreRandomSpecialKey(char slot) { return std::string("vtStoreLastRandom") + slot + "Special"; }
// Neither part is checked: 3 and "name" give "vtfish3name", and a number outside the records or a
// misspelt field would simply name another key.
std::string VirtualFishKey(int n, std::string_view field) {
  std::string k = "vtfish";
  k += std::to_string(n);
  k += field;
  return k;
}
std::span<const std::string_view> VirtualFishFields() { return kFishFields; }
// The pet buttons count N from 0, so a limit of 3 uses "virtualpet0" to "virtualpet2".
std::string VirtualPetKey(int n) {
  std::string k = "virtualpet";
  k += std::to_string(n);
  return k;
}

}  // namespace aq
