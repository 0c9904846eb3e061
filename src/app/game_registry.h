#pragma once
// What the executables need to know about the game as a whole.

namespace aq {

// The scene at build index 0 (opens first), or null when none is registered.
const char* StartSceneName();

}  // namespace aq
