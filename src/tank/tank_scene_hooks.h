#pragma once
// Lets other subsystems add their own objects to the tank scenes without editing them: the
// starting fish ("Guppy (Initial)"...), the alien schedule, decorations. An addition runs at the end of a
// tank's build, before any creation hook, so fields it sets on the controller are seen by it.
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene.h"

namespace aq {

class SceneManager_Adventure;
class FoodSpawner;
class GamePrefabsContainer;
struct TankRow;

// What a tank's build hands to its additions.
struct TankSceneParts {
  Scene& scene;
  const TankRow& row;
  SceneManager_Adventure& controller;
  FoodSpawner& foodSpawner;
  GamePrefabsContainer& coins;
  SceneObject& canvas;         // the main canvas, "Canvas" tagged "Main Canvas"
  SceneObject* lessonPopup;    // the tank's shooting lesson (already dialoguePopups[0]), or null
};

using TankSceneAddition = std::function<void(TankSceneParts&)>;

// Registers an addition for one tank scene by name, or for every tank and the boss room with "*".
struct TankSceneAdditionDef {
  TankSceneAdditionDef(std::string scene, TankSceneAddition fn);
};

// Runs the additions for the scene being built: first the "*" ones, then its own, each in
// registration order.
void RunTankSceneAdditions(TankSceneParts& parts);

}  // namespace aq
