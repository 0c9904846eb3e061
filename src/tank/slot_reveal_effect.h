#pragma once
// The little show a shop slot puts on whenever it is shown: it drops into place from a little
// above, fading in, while a gold rim over it fades out. Hiding and showing the slot again (after
// a purchase) plays it again. Runs on unscaled time, like the rest of the bar.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace aq {

class SlotRevealEffect final : public Behaviour {
 public:
  float duration = 0.35f;     // seconds of the drop
  float drop = 22.0f;         // canvas units it falls
  Ref<SceneObject> glow;      // optional rim drawn over the slot, hidden between shows

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Frame() override;
  bool Playing() const { return t_ < GlowTime(); }

 private:
  float GlowTime() const { return duration * 1.8f; }
  void Apply();
  Vec2 home_;
  float t_ = 0.0f;
};

}  // namespace aq
