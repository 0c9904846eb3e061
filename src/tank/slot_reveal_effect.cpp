/*
 * Drives a slot's drop, fade and glow from one clock, t_: OnEnable sets it to zero, Frame advances
 * it up to GlowTime, and Apply turns it into what is seen. Awake has to read home_ before Apply
 * first moves the slot.
 */
#include "tank/slot_reveal_effect.h"

#include <algorithm>

#include "platform/time.h"
#include "platform/ui.h"

namespace aq {
namespace {
// Overshoots a touch before settling, so the slot lands with a small bounce.
float EaseOutBack(float p) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
  const float q = p - 1.0f;
  // Gives 0 at p = 0 and 1 at p = 1, peaking near 1.1 around p = 0.58; with a drop of 22 that is
  // about 2.2 units past home_.
  return 1.0f + c3 * q * q * q + c1 * q * q;
}
}  // namespace

void SlotRevealEffect::Awake() {
  if (auto* rt = GetComponent<RectTransform>()) home_ = rt->anchoredPosition;
  t_ = GlowTime();
}

void SlotRevealEffect::OnEnable() {
  t_ = 0.0f;
  if (SceneObject* g = glow.Get()) g->SetActive(true);
  Apply();
}

void SlotRevealEffect::OnDisable() {
  // Jumping to the end puts a slot hidden in mid-drop back at home_.
  t_ = GlowTime();
  Apply();
}

void SlotRevealEffect::Frame() {
  if (t_ >= GlowTime()) return;
  t_ = std::min(GlowTime(), t_ + Time::UnscaledDelta());
  Apply();
}

void SlotRevealEffect::Apply() {
  const float p = duration > 0.0f ? std::clamp(t_ / duration, 0.0f, 1.0f) : 1.0f;
  if (auto* rt = GetComponent<RectTransform>())
    rt->anchoredPosition = {home_.x, home_.y + drop * (1.0f - EaseOutBack(p))};
  if (auto* panel = GetComponent<Panel>()) panel->alpha = std::min(1.0f, p * 2.0f);
  if (SceneObject* g = glow.Get()) {
    const float fade = std::clamp(t_ / GlowTime(), 0.0f, 1.0f);
    if (auto* img = g->GetComponent<Image>()) img->color.a = 1.0f - fade;
    if (fade >= 1.0f) g->SetActive(false);
  }
}

}  // namespace aq
