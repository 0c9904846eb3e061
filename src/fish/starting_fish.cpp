#include "fish/starting_fish.h"
#include "tank/tank_scene_hooks.h"

#include <vector>

#include "fish/fish_templates.h"
#include "platform/scene.h"
#include "platform/world.h"

namespace aq {
namespace {

using namespace fish_templates;

struct TankStart {
  std::string_view scene;
  std::vector<StartingFish> fish;
};

constexpr StartingFish Guppy(float x, float y) { return {kGuppy, kInitialGuppy, {x, y}}; }
constexpr StartingFish Breeder(float x, float y) { return {kBreeder, kInitialBreeder, {x, y}}; }
// Wanderers pick their own spot when they are created; the position here is not used.
constexpr StartingFish Minnow(float x, float y) { return {kWandererMinnow, "Minnow", {x, y}}; }
constexpr StartingFish Tetra(float x, float y) { return {kWandererTetra, "Tetra", {x, y}}; }

// Two guppies to start every tank of worlds 1 to 3 and two breeders in world 4, placed apart so
// they do not race for the same first piece; a few wanderers for life in the background.
const std::vector<TankStart>& Table() {
  static const std::vector<TankStart> rows = {
      {"Adventure_Tank1_1", {Guppy(-1.2f, 0.3f), Guppy(1.1f, -0.4f), Minnow(0, 0)}},
      {"Adventure_Tank1_2", {Guppy(-1.0f, 0.5f), Guppy(1.3f, -0.2f), Minnow(0, 0)}},
      {"Adventure_Tank1_3", {Guppy(-1.4f, -0.3f), Guppy(0.9f, 0.4f), Minnow(0, 0), Tetra(0, 0)}},
      {"Adventure_Tank1_4", {Guppy(-0.8f, 0.2f), Guppy(1.5f, -0.5f), Tetra(0, 0)}},
      {"Adventure_Tank1_5", {Guppy(-1.5f, 0.4f), Guppy(1.2f, 0.0f), Minnow(0, 0), Tetra(0, 0)}},
      {"Adventure_Tank2_1", {Guppy(-1.2f, 0.0f), Guppy(1.0f, 0.5f), Minnow(0, 0)}},
      {"Adventure_Tank2_2", {Guppy(-0.9f, -0.4f), Guppy(1.4f, 0.3f), Tetra(0, 0)}},
      {"Adventure_Tank2_3", {Guppy(-1.3f, 0.5f), Guppy(0.8f, -0.3f), Minnow(0, 0), Tetra(0, 0)}},
      {"Adventure_Tank2_4", {Guppy(-1.1f, 0.2f), Guppy(1.2f, -0.1f), Minnow(0, 0)}},
      {"Adventure_Tank2_5", {Guppy(-1.4f, -0.2f), Guppy(1.0f, 0.4f), Tetra(0, 0)}},
      {"Adventure_Tank3_1", {Guppy(-1.0f, 0.4f), Guppy(1.3f, -0.4f), Minnow(0, 0), Tetra(0, 0)}},
      {"Adventure_Tank3_2", {Guppy(-1.2f, -0.1f), Guppy(1.1f, 0.3f), Minnow(0, 0)}},
      {"Adventure_Tank3_3", {Guppy(-0.9f, 0.3f), Guppy(1.5f, -0.3f), Tetra(0, 0)}},
      {"Adventure_Tank3_4", {Guppy(-1.5f, 0.0f), Guppy(0.9f, 0.5f), Minnow(0, 0), Tetra(0, 0)}},
      {"Adventure_Tank3_5", {Guppy(-1.1f, -0.4f), Guppy(1.2f, 0.2f), Minnow(0, 0)}},
      {"Adventure_Tank4_1", {Breeder(-1.2f, 0.2f), Breeder(1.1f, -0.3f), Tetra(0, 0)}},
      {"Adventure_Tank4_2", {Breeder(-1.0f, -0.2f), Breeder(1.3f, 0.4f), Minnow(0, 0)}},
      {"Adventure_Tank4_3", {Breeder(-1.4f, 0.4f), Breeder(0.9f, -0.4f), Minnow(0, 0), Tetra(0, 0)}},
      {"Adventure_Tank4_4", {Breeder(-0.9f, 0.0f), Breeder(1.4f, 0.3f), Tetra(0, 0)}},
      {"Adventure_Tank4_5", {Breeder(-1.3f, -0.3f), Breeder(1.0f, 0.5f), Minnow(0, 0), Tetra(0, 0)}},
  };
  return rows;
}

}  // namespace

std::span<const StartingFish> StartingFishFor(std::string_view scene) {
  for (const TankStart& row : Table())
    if (row.scene == scene) return row.fish;
  return {};
}

void PlaceStartingFish(Scene& scene) {
  for (const StartingFish& f : StartingFishFor(scene.Def().name))
    scene.Place(f.templateName, f.sceneName, Vec3(f.position));
}

void PlaceStartingFish(std::string_view tankScene) {
  for (const StartingFish& f : StartingFishFor(tankScene))
    if (SceneObject* o = Instantiate(f.templateName, Vec3(f.position))) o->name = std::string(f.sceneName);
}

}  // namespace aq

namespace aq {
namespace {
// Every tank places its own starting fish and wanderers when it is built.
TankSceneAdditionDef g_startingFish{"*", [](TankSceneParts& parts) { PlaceStartingFish(parts.scene); }};
}  // namespace
}  // namespace aq
