/*
 * Moves a backdrop picture by keeping a straight drift in base_ and laying the bob on top only
 * when the position is written, so the sway never adds up into the drift. Frame advances both from
 * the same time step.
 */
#include "shell/menu_swimmer.h"

#include <cmath>

#include "platform/time.h"
#include "platform/ui.h"

namespace aq {

void MenuSwimmer_CS::OnCreate() {
  if (auto* rt = GetComponent<RectTransform>()) base_ = rt->anchoredPosition;
  time_ = phase;
}

void MenuSwimmer_CS::Frame() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const float dt = Time::Delta();
  time_ += dt;
  base_ += velocity * dt;
  // Wrap around the whole window (wider than the reference canvas on long phones).
  const Rect full = Canvas::FullRect();
  const Vec2 half = rt->sizeDelta * 0.5f;
  const float cx = full.w * rt->anchorMin.x, cy = full.h * rt->anchorMin.y;
  // With a window 1280 wide, a centre anchor and a picture 100 wide, it leaves at x below -690 and
  // comes back in at 690, just out of sight.
  if (velocity.x < 0 && cx + base_.x < -half.x) base_.x = full.w - cx + half.x;
  if (velocity.x > 0 && cx + base_.x > full.w + half.x) base_.x = -cx - half.x;
  if (velocity.y > 0 && cy + base_.y > full.h + half.y) base_.y = -cy - half.y;
  const Vec2 across = velocity.SqrLength() > 0 ? Vec2{-velocity.y, velocity.x}.Normalized() : Vec2{0, 1};
  const float bob = bobPeriod > 0 ? bobAmplitude * std::sin(2.0f * kPi * time_ / bobPeriod) : 0.0f;
  rt->anchoredPosition = base_ + across * bob;
  if (clip && !clip->frames.empty())
    if (auto* img = GetComponent<Image>()) {
      img->SetEnabled(true);
      const size_t n = clip->frames.size();
      img->sprite = clip->frames[static_cast<size_t>(time_ * clip->fps) % n];
    }
}

}  // namespace aq
