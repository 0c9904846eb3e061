#pragma once
// The shells of both minigames: one template per kind and game, tagged "Shell", each with
// FlappyShell_CS and its value. Flappy fish's shells drift left with the level.
#include <vector>

#include "platform/scene.h"

namespace aq {

// "flappyshell_1".. in flappy fish, "fishingshell_1".. in shell fishing.
std::vector<const Template*> FlappyShellTemplates();
std::vector<const Template*> FishingShellTemplates();

}  // namespace aq
