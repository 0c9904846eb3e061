/*
 * Sets a body moving once, holds it still after game over, and wraps floor tiles round.
 */
#include "minigames/scrolling_object.h"

#include "minigames/game_control.h"

namespace aq {

void ScrollingObject::OnCreate() {
  rb2d = GetComponent<Body>();
  Body* b = rb2d.Get();
  GameControl* g = GameControl::Instance();
  if (b && g) b->SetVelocity({g->scrollSpeed, 0.0f});
}

void ScrollingObject::Frame() {
  GameControl* g = GameControl::Instance();
  Body* b = rb2d.Get();
  if (g && b && g->gameOver) b->SetVelocity({0.0f, 0.0f});
}

void RepeatingTile::Frame() {
  Transform& t = Object().transform;
  Vec3 p = t.Position();
  if (p.x >= leftLimit) return;
  // Adding the width keeps the overshoot: with the defaults, -8.1 becomes -0.1, so the tiles'
  // spacing holds.
  p.x += rowWidth;
  t.SetPosition(p);
}

}  // namespace aq
