#pragma once
// What the executables need to know about the game as a whole.

namespace aq {

// The scene at build index 0 (opens first), or null when none is registered.
const char* StartSceneName();
// The object a run carries from the start scene (the game manager, kept across loads), for a tool
// that opens a later scene directly: its pet selection and level-completed screen then work as
// they do after the menu.
void PlaceCarriedObjects();

}  // namespace aq
