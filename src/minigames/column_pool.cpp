/*
 * Reuses a fixed set of obstacles instead of making new ones during play. OnCreate builds them at
 * a parking position, and Frame moves them one after another to the spawn position at a random
 * height. A separate trigger behaviour reports a passing fish to GameControl.
 */
#include "minigames/column_pool.h"

#include "minigames/bird.h"
#include "minigames/game_control.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/world.h"

namespace aq {

void ColumnPool::OnCreate() {
  columns.clear();
  if (!columnPrefab) return;
  for (int i = 0; i < columnPoolSize; ++i)
    columns.emplace_back(Instantiate(*columnPrefab, Vec3{objectPoolPosition.x, objectPoolPosition.y, 0.0f}));
}

void ColumnPool::Frame() {
  timeSinceLastSpawned += Time::Delta();
  GameControl* g = GameControl::Instance();
  // The timer is not reset on these early returns, so time spent waiting counts towards the next
  // spawn.
  if ((g && g->gameOver) || timeSinceLastSpawned < spawnRate || columns.empty()) return;
  timeSinceLastSpawned = 0.0f;
  const float y = Random::Range(columnMin, columnMax);
  if (currentColumn < 0 || currentColumn >= static_cast<int>(columns.size())) currentColumn = 0;
  if (SceneObject* c = columns[static_cast<size_t>(currentColumn)].Get()) c->transform.SetPosition({spawnXPosition, y, 0.0f});
  // Wraps round, 0 to 4 and back to 0; at the default 3 s each obstacle comes up again after about
  // 15 s.
  currentColumn = currentColumn + 1 >= columnPoolSize ? 0 : currentColumn + 1;
}

void Column::OnTriggerEnter(Collider& other) {
  if (!other.Object().GetComponent<Bird>()) return;
  if (GameControl* g = GameControl::Instance()) g->BirdScored();
}

}  // namespace aq
