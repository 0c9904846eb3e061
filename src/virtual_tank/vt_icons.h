#pragma once
// Pictures of live things on the canvas: a canvas image that shows, every frame, whatever a
// hidden sprite renderer (driven by its animator, and by a fish skin when it has one) would draw.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace aq {

class Image;
class SceneManager_VirtualTank;
class SpriteRenderer;
struct Sprite;

class VT_SpriteImage final : public Behaviour {
 public:
  Ref<SpriteRenderer> source;
  Ref<Image> target;
  // Shown instead while the source sits at the locked order (a pet card that is not open).
  const Sprite* lockedSprite = nullptr;
  int lockedOrder = 4;
  void LateFrame() override;
  // Copies the picture now (also used right after the source is made).
  void Mirror();
};

// Gives the fish list's buttons their icon places and the details panel its preview.
void AddFishViews(SceneManager_VirtualTank& vt);

}  // namespace aq
