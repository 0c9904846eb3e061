/*
 * Holds the tank rows in one constant table, built on the first call, and answers lookups by scene
 * name and by build index. The table never changes afterwards, so references and pointers to its
 * rows can be kept, as the scene registration does.
 */
#include "tank/tank_table.h"

namespace aq {

const std::vector<TankRow>& TankTable() {
  using L = TankLesson;
  // Rows that name no lesson take TankLesson::None from the struct's default.
  static const std::vector<TankRow> rows = {
      {"Adventure_Tank1_1", 1, 1, "Tank 1-1", "bg_world1", 150, L::FeedingAndCoins},
      {"Adventure_Tank1_2", 2, 1, "Tank 1-2", "bg_world1", 500, L::Shooting},
      {"Adventure_Tank1_3", 3, 1, "Tank 1-3", "bg_world1", 2000},
      {"Adventure_Tank1_4", 4, 1, "Tank 1-4", "bg_world1", 3000},
      {"Adventure_Tank1_5", 5, 1, "Tank 1-5", "bg_world1", 5000},
      {"Adventure_Tank2_1", 6, 2, "Tank 2-1", "bg_world2", 750},
      {"Adventure_Tank2_2", 7, 2, "Tank 2-2", "bg_world2", 3000},
      {"Adventure_Tank2_3", 8, 2, "Tank 2-3", "bg_world2", 5000},
      {"Adventure_Tank2_4", 9, 2, "Tank 2-4", "bg_world2", 7500},
      {"Adventure_Tank2_5", 10, 2, "Tank 2-5", "bg_world2", 10000},
      {"Adventure_Tank3_1", 11, 3, "Tank 3-1", "bg_world3", 1000},
      {"Adventure_Tank3_2", 12, 3, "Tank 3-2", "bg_world3", 5000},
      {"Adventure_Tank3_3", 13, 3, "Tank 3-3", "bg_world3", 7500},
      {"Adventure_Tank3_4", 14, 3, "Tank 3-4", "bg_world3", 10000},
      {"Adventure_Tank3_5", 15, 3, "Tank 3-5", "bg_world3", 15000},
      {"Adventure_Tank4_1", 16, 4, "Tank 4-1", "bg_world4", 3000},
      {"Adventure_Tank4_2", 17, 4, "Tank 4-2", "bg_world4", 25000},
      {"Adventure_Tank4_3", 18, 4, "Tank 4-3", "bg_world4", 50000},
      {"Adventure_Tank4_4", 19, 4, "Tank 4-4", "bg_world4", 75000},
      {"Adventure_Tank4_5", 20, 4, "Tank 4-5", "bg_world4", 99999},
      {kBossRoomScene, 21, 0, "", "bg_bossroom", 0},
  };
  return rows;
}

// Compares whole names in table order; an unknown name gives null, so callers check before using
// the row.
const TankRow* FindTank(std::string_view scene) {
  for (const TankRow& r : TankTable())
    if (r.scene == scene) return &r;
  return nullptr;
}

// Each world spans five build indices: 7 falls in 6 to 10 and costs 1000, while the boss room's 21
// matches no band and gives 0.
int GunPriceForBuildIndex(int buildIndex) {
  if (buildIndex >= 1 && buildIndex <= 5) return 500;
  if (buildIndex >= 6 && buildIndex <= 10) return 1000;
  if (buildIndex >= 11 && buildIndex <= 15) return 2000;
  if (buildIndex >= 16 && buildIndex <= 20) return 5000;
  return 0;
}

}  // namespace aq
