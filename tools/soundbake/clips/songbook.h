#pragma once
// Helpers for writing songs as text, and the two halves of the song list.
#include <string>
#include <string_view>
#include <vector>

#include "clips/music.h"

namespace aq::soundbake {

// Joins bars (or groups of bars) with '|'.
std::string Bars(std::initializer_list<std::string_view> parts);
// `pattern` (one or more bars) `times` over.
std::string Repeat(std::string_view pattern, int times);
// `bars` silent bars of `steps` steps.
std::string Rests(int bars, int steps = 8);

// One function per track; the scene songs and the adventure songs live in two files.
Song MenuSong();
Song ShopSong();
Song AliensSong();
Song BonusSong();
Song World1Song();
Song World2Song();
Song World3Song();
Song World4Song();
Song BossSong();

}  // namespace aq::soundbake
