#pragma once
// The tanks of the adventure: one row per tank scene, the one place for titles, backdrops,
// egg prices and which lessons a tank teaches.
#include <string_view>
#include <vector>

namespace aq {

// What a tank teaches with its dialogue popups.
enum class TankLesson { None, FeedingAndCoins, Shooting };

struct TankRow {
  std::string_view scene;     // "Adventure_Tank1_1"
  int buildIndex = 0;         // 1 to 21
  int world = 0;              // 1 to 4; 0 for the boss room
  std::string_view title;     // "Tank 1-1"; empty for the boss room, whose title is a text of its own
  std::string_view backdrop;  // sprite name
  int eggPiecePrice = 0;      // one of the three egg pieces; 0 where there is no egg
  TankLesson lesson = TankLesson::None;
};

// The 21 rows in build order: Tank 1-1 to Tank 4-5, then the boss room.
const std::vector<TankRow>& TankTable();
// The row of a tank scene by name, or null.
const TankRow* FindTank(std::string_view scene);
// Gun upgrade price by the tank's build index: 500, 1000, 2000, 5000 by world; 0 outside 1 to 20.
int GunPriceForBuildIndex(int buildIndex);

inline constexpr std::string_view kBossRoomScene = "Adventure_Tank_BossRoom";

}  // namespace aq
