#include "tank/tank_scene_builder.h"

#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "shell/canvas_options_menu.h"
#include "tank/food_spawner.h"
#include "tank/game_prefabs_container.h"
#include "tank/scene_manager_adventure.h"
#include "tank/tank_canvas.h"
#include "tank/tank_scene_hooks.h"
#include "tank/tank_table.h"

namespace aq {
namespace {

void StaticBox(SceneObject& o, Vec2 size) {
  auto* body = o.AddComponent<Body>();
  body->type = BodyType::Static;
  o.AddComponent<Collider>()->SetBox(size);
}

void World(Scene& s, const TankRow& row) {
  auto* bg = s.Create("Background").AddComponent<SpriteRenderer>();
  bg->SetSprite(row.backdrop);
  bg->SetSortingLayer("Background");

  // Food reacts to the floor's name and coins to its tag: one object carries both.
  SceneObject& ground = s.Create("Ground", Vec3(0.0f, kTankFloorY - 0.5f));
  ground.SetTag("Ground");
  StaticBox(ground, {24.0f, 1.0f});
  for (float side : {-1.0f, 1.0f}) {
    SceneObject& wall = s.Create(side < 0 ? "Wall_Left" : "Wall_Right", Vec3(side * (kTankWallX + 0.5f), 0.0f));
    wall.SetTag("Wall");
    StaticBox(wall, {1.0f, 12.0f});
  }
}

GamePrefabsContainer& Coins(Scene& s) {
  auto* c = s.Create("GamePrefabsContainer").AddComponent<GamePrefabsContainer>();
  c->money_silver = Templates::Find("silver");
  c->money_gold = Templates::Find("gold");
  c->money_diamond = Templates::Find("diamond");
  c->money_star = Templates::Find("star");
  c->money_treasurechest = Templates::Find("treasurechest");
  c->money_goldenbeatle = Templates::Find("goldenbeatle");
  return *c;
}

FoodSpawner& Spawner(Scene& s) {
  // The whole visible tank; the shop bar, buttons and coins take their own presses first. The
  // body is never simulated: the surface only takes presses and stays out of the physics world.
  SceneObject& o = s.Create("FoodSpawner");
  auto* body = o.AddComponent<Body>();
  body->type = BodyType::Kinematic;
  body->SetSimulated(false);
  o.AddComponent<Collider>()->SetBox({24.0f, 14.0f});
  auto* f = o.AddComponent<FoodSpawner>();
  f->FoodPrefab = Templates::Find("food_0");
  f->StarPotionPrefab = Templates::Find("food_3");
  f->Laser1Prefab = Templates::Find(kLaserTemplates[0]);
  f->Laser2Prefab = Templates::Find(kLaserTemplates[1]);
  f->Laser3Prefab = Templates::Find(kLaserTemplates[2]);
  return *f;
}

}  // namespace

void BuildTankScene(Scene& scene, const TankRow& row) {
  World(scene, row);
  auto* controller = scene.Create("SceneManager").AddComponent<SceneManager_Adventure>();
  controller->warpPortal = Templates::Find(kWarpPortalTemplate);
  GamePrefabsContainer& coins = Coins(scene);
  FoodSpawner& spawner = Spawner(scene);
  TankCanvas canvas = BuildTankCanvas(scene, row, *controller);
  // The shell's pause screen brings its own pause button; the back key and focus loss open it too.
  scene.Place(kOptionsTemplate, "Canvas_Options");

  TankSceneParts parts{scene, row, *controller, spawner, coins, *canvas.canvas, canvas.shootingLesson};
  RunTankSceneAdditions(parts);
}

}  // namespace aq
