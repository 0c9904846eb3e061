/*
 * Mirrors the object's sprite renderer onto its Image, once late in each frame and whenever Sync
 * is called directly.
 */
#include "tank/ui_sprite_follower.h"

#include "platform/render.h"
#include "platform/ui.h"

namespace aq {

void UiSpriteFollower::LateFrame() { Sync(); }

void UiSpriteFollower::Sync() {
  auto* r = GetComponent<SpriteRenderer>();
  auto* img = GetComponent<Image>();
  // Both components are needed; with either missing nothing is touched.
  if (!r || !img) return;
  img->sprite = r->sprite;
  img->SetEnabled(r->sprite != nullptr);
}

}  // namespace aq
