#pragma once
// Which music a scene gets, by build index and, above 24, by name.
#include <string_view>

namespace aq {

enum class MusicSlot {
  Unchanged,   // keep whatever plays
  Menu,
  PlayList0,   // world 1 and the boss room
  PlayList1,
  PlayList2,
  PlayList3,
  Shop,
  BonusRound,
};

struct MusicChoice {
  MusicSlot slot = MusicSlot::Unchanged;
  bool start = true;  // false: load the clip and leave it stopped (the virtual tank)
  bool operator==(const MusicChoice&) const = default;
};

//  0            menu
//  1-5, 21      play list 0          6-10 play list 1     11-15 play list 2     16-20 play list 3
//  22-24        shop
//  other        by name: bonus round and both minigames -> bonus music; virtual tank -> shop
//               music loaded but stopped; any other name -> unchanged
MusicChoice MusicForScene(int buildIndex, std::string_view sceneName);

}  // namespace aq
