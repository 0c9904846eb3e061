#pragma once
// The fish each tank holds from the start, and the decorative wanderers behind them: one table
// (worlds 1 to 3 start with guppies, world 4 with breeders).
#include <span>
#include <string_view>

#include "platform/math.h"

namespace aq {

class Scene;

struct StartingFish {
  std::string_view templateName;  // "guppy"
  std::string_view sceneName;     // "Guppy (Initial)"
  Vec2 position;
};

// What a tank scene places from the start, in order; empty for a scene without starting fish.
std::span<const StartingFish> StartingFishFor(std::string_view scene);
// Places the tank's starting fish and wanderers into the scene being built. The tank scene
// builder calls it at the end of a tank's build.
void PlaceStartingFish(Scene& scene);
// The same for the tank scene of that name, into the scene now loaded (tools and tests).
void PlaceStartingFish(std::string_view tankScene);

}  // namespace aq
