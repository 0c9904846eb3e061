/*
 * Builds bar-separated pattern text for the songs and gathers all tracks into one list on first
 * use.
 */
#include "clips/songbook.h"

namespace aq::soundbake {

std::string Bars(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) {
    // Checks the text rather than an index, so empty parts at the front add no separator.
    if (!out.empty()) out += " | ";
    out += p;
  }
  return out;
}

std::string Repeat(std::string_view pattern, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    if (i > 0) out += " | ";
    out += pattern;
  }
  return out;
}

std::string Rests(int bars, int steps) {
  std::string bar;
  // Two bars of three steps become ". . . | . . .".
  for (int i = 0; i < steps; ++i) bar += i ? " ." : ".";
  return Repeat(bar, bars);
}

const std::vector<Song>& Songs() {
  static const std::vector<Song> kSongs = {MenuSong(),  World1Song(), World2Song(),
                                            World3Song(), World4Song(), ShopSong(),
                                            AliensSong(), BossSong(),   BonusSong()};
  return kSongs;
}

}  // namespace aq::soundbake
