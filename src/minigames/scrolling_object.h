#pragma once
// Anything that scrolls left with the level (obstacles, floor, shells): it takes the game's
// scroll speed at creation and stops for good once the game is over.
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace aq {

class ScrollingObject final : public Behaviour {
 public:
  Ref<Body> rb2d;

  void OnCreate() override;
  void Frame() override;
};

// Floor art laid in a row of tiles: a tile that has scrolled a whole row's width off the left
// comes back in at the right, so the floor never runs out.
class RepeatingTile final : public Behaviour {
 public:
  float rowWidth = 8.0f;
  float leftLimit = -8.0f;

  void Frame() override;
};

}  // namespace aq

namespace aq {

// Marks the floor of flappy fish; it does nothing itself.
class Ground_CS final : public Behaviour {};

}  // namespace aq
