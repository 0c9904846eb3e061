/*
 * Registers one template per food row during static initialisation; the stored callback later
 * fills an object with sprite, body, collider, Food_CS and drop sound. The star potion is built
 * the same way as ordinary food and carries the same "Food" tag, so it counts towards the limits
 * on pieces in the tank.
 */
#include "tank/food_templates.h"

#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/food_cs.h"
#include "tank/piece_filter.h"

namespace aq {

const std::vector<FoodRow>& FoodTable() {
  // About 0.5 units a second: a piece dropped mid-tank gives the fish some 4 s to reach it.
  static const std::vector<FoodRow> rows = {
      {"food_0", "food_0", 10, 5, 0.12f, 0.10f},
      {"food_1", "food_1", 20, 5, 0.12f, 0.11f},
      {"food_2", "food_2", 30, 5, 0.12f, 0.13f},
      {"food_3", "food_3", 30, 0, 0.14f, 0.15f},
      {"food_4", "food_4", 20, 0, 0.12f, 0.12f},
  };
  return rows;
}

namespace {

void BuildFood(SceneObject& o, const FoodRow& row) {
  o.SetTag("Food");
  auto* sprite = o.AddComponent<SpriteRenderer>();
  sprite->SetSprite(row.sprite);
  sprite->SetSortingLayer("Food");
  auto* body = o.AddComponent<Body>();
  body->SetGravityScale(row.gravityScale);
  // For food_0 the terminal speed is 9.81 x 0.12 / 2.4, about 0.49 units a second; food_3, with
  // scale 0.14, reaches about 0.57.
  body->linearDamping = kFoodDamping;
  body->fixedRotation = true;
  body->mass = 0.1f;
  body->continuous = false;
  auto* collider = o.AddComponent<Collider>();
  collider->SetCircle(row.radius);
  collider->category = kFoodCategory;
  collider->mask = kFallingPieceMask;
  auto* food = o.AddComponent<Food_CS>();
  food->FoodPoint = row.foodPoint;
  food->FoodPrice = row.foodPrice;
  auto* au = o.AddComponent<AudioSource>();
  au->SetClip("fx_drop");
  au->playOnAwake = true;
}

// The callbacks keep references to rows, which stay valid because FoodTable returns a static
// vector that is never changed.
struct Registrar {
  Registrar() {
    for (const FoodRow& row : FoodTable())
      Templates::Register({std::string(row.name), [&row](SceneObject& o) { BuildFood(o, row); }});
  }
} g_registrar;

}  // namespace
}  // namespace aq
