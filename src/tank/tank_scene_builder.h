#pragma once
// Builds one tank scene from its row of the tank table: backdrop, floor and walls, the
// controller, the coin registry, the food spawner's touch surface, the main canvas and the pause
// screen; then the additions other subsystems registered for it.
#include "platform/scene.h"

namespace aq {

struct TankRow;

void BuildTankScene(Scene& scene, const TankRow& row);

// The floor's top and the walls' inner faces, in world units.
inline constexpr float kTankFloorY = -1.9f;
inline constexpr float kTankWallX = 4.0f;
// Templates of the player's shots by gun level band (1-3, 4-7, 8-10); they come with the aliens.
inline constexpr const char* kLaserTemplates[3] = {"laser1", "laser2", "laser3"};
inline constexpr const char* kWarpPortalTemplate = "warp_portal";

}  // namespace aq
