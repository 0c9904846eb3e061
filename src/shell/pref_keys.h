#pragma once
// Every key of the save store in one table: name, value type and first-run value. Other code
// names keys through the constants below so a typo cannot create a second, silent key.
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace aq {

enum class PrefType { Int, Float, String };

// A first-run value; monostate means the key is created later by its writer.
using PrefValue = std::variant<std::monostate, int, float, std::string_view>;

struct PrefKey {
  std::string_view name;
  PrefType type;
  PrefValue firstRun;
  std::string_view meaning;
};

namespace keys {
inline constexpr std::string_view kMusicVol = "MusicVol";
inline constexpr std::string_view kSoundFXVol = "SoundFXVol";
inline constexpr std::string_view kLevelPassed = "LevelPassed";
inline constexpr std::string_view kBonusRoundTime = "BonusRoundTime";
inline constexpr std::string_view kShells = "shells";
inline constexpr std::string_view kGameCompleted = "GameCompleted";
inline constexpr std::string_view kChallengeLevelPassed = "ChallengeLevelPassed";
inline constexpr std::string_view kChallengeGameCompleted = "ChallengeGameCompleted";
inline constexpr std::string_view k4PetLimitUnlocked = "4PetLimitUnlocked";
inline constexpr std::string_view k7PetLimitUnlocked = "7PetLimitUnlocked";
inline constexpr std::string_view kBrinkleyUnlocked = "BrinkleyUnlocked";
inline constexpr std::string_view kNostradamusUnlocked = "NostradamusUnlocked";
inline constexpr std::string_view kStanleyUnlocked = "StanleyUnlocked";
inline constexpr std::string_view kWalterUnlocked = "WalterUnlocked";
inline constexpr std::string_view kSelectedLocale = "selected-locale";
inline constexpr std::string_view kPlayerName = "playername";
inline constexpr std::string_view kFlappyFishBest = "FlappyFishBest";
inline constexpr std::string_view kHasBubbulator = "hasBubbulator";
inline constexpr std::string_view kVtBackground = "vtbackground";
inline constexpr std::string_view kVtBackgroundUnlocked = "vtbackgroundunlocked";
inline constexpr std::string_view kVtStoreLastInitDate = "vtStoreLastInitDate";
}  // namespace keys

// The player's name is at most this many code points where the game takes it in.
inline constexpr size_t kPlayerNameMaxLength = 20;

// The fixed keys in table order. The families below are keys made from a pattern.
std::span<const PrefKey> PrefKeyTable();
// Null when the name is not a fixed key of the table.
const PrefKey* FindPrefKey(std::string_view name);
// Writes the key's first-run value with its type; false (nothing written) when it has none.
bool WriteFirstRunValue(std::string_view name);

// "vtStoreSlot" + A..H + "Sold" (int 0/1): store slot sold out today.
std::string StoreSlotSoldKey(char slot);
// "vtStoreLastRandom" + C..H (int): the day's random draw for a store slot.
std::string StoreRandomKey(char slot);
// "vtStoreLastRandom" + F..H + "ID" (int): the day's template draw.
std::string StoreRandomIdKey(char slot);
// "vtStoreLastRandom" + F..H + "Special" (int 0/1): the day's draw is a special one.
std::string StoreRandomSpecialKey(char slot);
// "vtfish" + N + field, N = 1..20: the record of virtual fish N.
std::string VirtualFishKey(int n, std::string_view field);
// The twelve fields of a virtual fish record, in record order.
std::span<const std::string_view> VirtualFishFields();
inline constexpr int kVirtualFishRecords = 20;
// "virtualpet" + N (string): pet template placed in virtual-tank pet slot N.
std::string VirtualPetKey(int n);

}  // namespace aq
