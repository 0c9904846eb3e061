/*
 * Swims a sprite to and fro around x = 0, with a sine bob about its starting height.
 */
#include "minigames/decor_fish.h"

#include <cmath>

#include "platform/render.h"
#include "platform/time.h"

namespace aq {

void DecorFish::OnCreate() { baseY_ = Object().transform.Position().y; }

void DecorFish::Frame() {
  time_ += Time::Delta();
  Transform& t = Object().transform;
  Vec3 p = t.Position();
  p.x += speed * Time::Delta();
  // Checking the direction too keeps a fish still beyond the edge from turning back again next
  // frame.
  if ((p.x > halfWidth && speed > 0) || (p.x < -halfWidth && speed < 0)) speed = -speed;
  p.y = baseY_ + bob * std::sin(time_ * 1.7f + phase);
  t.SetPosition(p);
  // The art faces right.
  if (auto* r = GetComponent<SpriteRenderer>()) r->flipX = speed < 0;
}

}  // namespace aq
