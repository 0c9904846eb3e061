/*
 * Decides which scene follows which and performs the change. The RunButtonTarget and After...
 * functions only work out a SceneTarget from the progress values they are given; nothing loads
 * until a caller hands the target to LoadTarget. Targets given by number go through ByIndex, which
 * asks the registered scenes for the name, while the others are named directly.
 */
#include "shell/scene_flow.h"

#include <array>

#include "platform/log.h"
#include "platform/scene.h"

namespace aq {
namespace {

using namespace scenes;

// The names of the tanks are spelled out so the list reads as the build settings would.
constexpr std::array<SceneSlot, 30> kOrder = {{
    {0, kMainMenu},
    {1, "Adventure_Tank1_1"}, {2, "Adventure_Tank1_2"}, {3, "Adventure_Tank1_3"},
    {4, "Adventure_Tank1_4"}, {5, "Adventure_Tank1_5"},
    {6, "Adventure_Tank2_1"}, {7, "Adventure_Tank2_2"}, {8, "Adventure_Tank2_3"},
    {9, "Adventure_Tank2_4"}, {10, "Adventure_Tank2_5"},
    {11, "Adventure_Tank3_1"}, {12, "Adventure_Tank3_2"}, {13, "Adventure_Tank3_3"},
    {14, "Adventure_Tank3_4"}, {15, "Adventure_Tank3_5"},
    {16, "Adventure_Tank4_1"}, {17, "Adventure_Tank4_2"}, {18, "Adventure_Tank4_3"},
    {19, "Adventure_Tank4_4"}, {20, "Adventure_Tank4_5"},
    {21, kBossRoom},
    // 22-24 get the shop music; the pet selection after the boss room loads 22.
    {22, kThankForPlaying}, {23, kPetSelection}, {24, kLevelCompleted},
    // Above 24 the music is chosen by name.
    {25, kBonusRound}, {26, kVirtualTank}, {27, kFlappyFish}, {28, kShellFishing},
    {29, kLoading},
}};

// An index without a registered scene gives an empty name, which LoadTarget treats as "stay", so
// the game remains where it is and a warning is logged.
SceneTarget ByIndex(int buildIndex, bool viaLoader) {
  SceneTarget t{SceneNameAt(buildIndex), viaLoader};
  if (t.Empty()) LogWarn("No scene at build index " + std::to_string(buildIndex) + "; staying in the current scene");
  return t;
}

}  // namespace

std::span<const SceneSlot> BuildOrder() { return kOrder; }

int BuildIndexOf(std::string_view sceneName) {
  for (const SceneSlot& s : kOrder)
    if (s.name == sceneName) return s.buildIndex;
  return -1;
}

// World 3, tank 2 gives 5 x 2 + 2 = 12, the slot of "Adventure_Tank3_2" in kOrder.
int TankBuildIndex(int world, int tank) { return kTanksPerWorld * (world - 1) + tank; }

std::string TankSceneName(int world, int tank) {
  return "Adventure_Tank" + std::to_string(world) + "_" + std::to_string(tank);
}

// The folder goes first, so a dot in a folder name is not taken for the extension. Only the last
// dot counts, and a leading one is kept: "a.b.scene" gives "a.b", ".scene" stays whole.
std::string SceneNameFromPath(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  const size_t dot = path.rfind('.');
  if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
  return std::string(path);
}

std::string SceneNameAt(int buildIndex) { return SceneNameFromPath(Scenes::PathAt(buildIndex)); }

void LoadTarget(const SceneTarget& t) {
  if (t.Empty()) return;
  if (t.viaLoader) Scenes::LoadWithLoadingScreen(t.name);
  else Scenes::Load(t.name);
}

SceneTarget RunButtonTarget(int gameCompleted, int counter) {
  // The finished flag must be tested before the counter: finishing a run sets its counter back to
  // 0, which would otherwise match the first-tanks case and load tank 1.
  if (gameCompleted == 1) return {std::string(kPetSelection), false};
  if (gameCompleted != 0) return {};
  if (counter < 4) return ByIndex(counter + 1, true);
  if (counter == kLastTank) return {std::string(kBossRoom), false};
  return {std::string(kPetSelection), false};
}

SceneTarget AfterPetSelection(int counter) { return ByIndex(counter + 1, true); }

SceneTarget AfterEggCompleted(int gameCompleted) {
  return {std::string(gameCompleted == 0 ? kLevelCompleted : kBonusRound), false};
}

// The order of the tests matters. Counter 0 is also a multiple of 5 but is caught by the first
// test, so the bonus round follows 5, 10, 15 and 20; 21 leaves a remainder of 1 and reaches the
// boss room test.
SceneTarget AfterLevelCompleted(int counter, int completedIndex) {
  if (counter < 4) return ByIndex(completedIndex + 1, true);
  if (counter % 5 == 0) return {std::string(kBonusRound), false};
  if (counter == kBossRoomIndex) return {std::string(kThankForPlaying), true};
  return {std::string(kPetSelection), false};
}

}  // namespace aq
