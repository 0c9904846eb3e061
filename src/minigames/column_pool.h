#pragma once
// Flappy fish's obstacles: a small pool of obstacle pairs, one moved in at the right every
// spawnRate seconds with its gap at a random height; passing a gap scores.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class ColumnPool final : public Behaviour {
 public:
  const Template* columnPrefab = nullptr;
  int columnPoolSize = 5;
  float spawnRate = 3.0f;
  float columnMin = -1.0f;
  float columnMax = 3.5f;
  std::vector<Ref<SceneObject>> columns;
  int currentColumn = 0;
  Vec2 objectPoolPosition{-15.0f, -25.0f};
  float spawnXPosition = 10.0f;
  float timeSinceLastSpawned = 0.0f;

  void OnCreate() override;
  void Frame() override;
};

// The scoring trigger in an obstacle's gap.
class Column final : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace aq
