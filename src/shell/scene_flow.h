#pragma once
// The scene list with its build order, and the one table of which scene follows which.
// Scenes are registered by the subsystems that build them; they take their build index here.
#include <span>
#include <string>
#include <string_view>

namespace aq {

namespace scenes {
inline constexpr std::string_view kMainMenu = "01_Main Menu";
inline constexpr std::string_view kLoading = "02_Loading";
inline constexpr std::string_view kPetSelection = "03_Pet Chosse";
inline constexpr std::string_view kLevelCompleted = "04_Level Completed";
inline constexpr std::string_view kBonusRound = "05_Bonus Round";
inline constexpr std::string_view kThankForPlaying = "06_Thank For Playing";
inline constexpr std::string_view kVirtualTank = "10_Virtual Tank";
inline constexpr std::string_view kFlappyFish = "11_Minigame_FlappyBird";
inline constexpr std::string_view kShellFishing = "12_Minigame_Shell Fishing";
inline constexpr std::string_view kBossRoom = "Adventure_Tank_BossRoom";

inline constexpr int kFirstTank = 1;
inline constexpr int kLastTank = 20;
inline constexpr int kBossRoomIndex = 21;
inline constexpr int kTanksPerWorld = 5;
inline constexpr int kWorlds = 4;
}  // namespace scenes

struct SceneSlot {
  int buildIndex;
  std::string_view name;
};

// Every scene of the game in build order: 0 the menu, 1-20 tanks, 21 boss room, 22-29 the rest.
std::span<const SceneSlot> BuildOrder();
// Build index of a scene of the list; -1 when the name is not in it.
int BuildIndexOf(std::string_view sceneName);
// Tank N of world W (both from 1) has build index 5 x (W - 1) + N.
int TankBuildIndex(int world, int tank);
// "Adventure_Tank" + W + "_" + N.
std::string TankSceneName(int world, int tank);
// "scenes/Adventure_Tank1_2.scene" -> "Adventure_Tank1_2": folder and extension stripped.
std::string SceneNameFromPath(std::string_view path);

// Where a step of the flow goes. An empty target means "stay".
struct SceneTarget {
  std::string name;
  bool viaLoader = false;  // through the loading screen
  bool operator==(const SceneTarget&) const = default;
  bool Empty() const { return name.empty(); }
};

// Loads the target directly or through the loading screen; an empty one does nothing.
void LoadTarget(const SceneTarget& t);

// Main menu, adventure or challenge button, by the run's stored counter:
//   completed = 0: counter < 4 -> the tank at counter + 1 through the loader (the first four tanks
//   skip the pet selection); counter = 20 -> the boss room; any other -> the pet selection.
//   completed = 1: the pet selection. Any other completed value: stay.
SceneTarget RunButtonTarget(int gameCompleted, int counter);
// Pet selection, continue: the tank at counter + 1 through the loader.
SceneTarget AfterPetSelection(int counter);
// Tank, third egg piece bought: level completed before the first finished adventure, else the
// bonus round.
SceneTarget AfterEggCompleted(int gameCompleted);
// Level completed, continue: counter < 4 -> tank completedIndex + 1 through the loader; counter a
// multiple of 5 -> bonus round; counter 21 -> thank-you scene through the loader; else pet
// selection.
SceneTarget AfterLevelCompleted(int counter, int completedIndex);
// Name of the scene at a build index (its stored path stripped); empty when none is registered.
std::string SceneNameAt(int buildIndex);

}  // namespace aq
