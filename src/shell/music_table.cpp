/*
 * Picks a scene's music by testing index ranges first and names after, so a name counts only for
 * an index no range claims; index 7 gives PlayList1 whatever the name.
 */
#include "shell/music_table.h"

#include "shell/scene_flow.h"

namespace aq {

MusicChoice MusicForScene(int i, std::string_view name) {
  using enum MusicSlot;
  if (i == 0) return {Menu};
  if ((i >= 1 && i <= 5) || i == scenes::kBossRoomIndex) return {PlayList0};
  if (i >= 6 && i <= 10) return {PlayList1};
  if (i >= 11 && i <= 15) return {PlayList2};
  if (i >= 16 && i <= 20) return {PlayList3};
  if (i >= 22 && i <= 24) return {Shop};
  if (name == scenes::kBonusRound || name == scenes::kFlappyFish || name == scenes::kShellFishing) return {BonusRound};
  if (name == scenes::kVirtualTank) return {Shop, false};
  return {Unchanged};
}

}  // namespace aq
