/*
 * Maps between window pixels and world units so that the 8 x 4.5 play view fits whole, centred in
 * the window.
 */
#include "platform/camera.h"

#include <algorithm>

namespace aq {
namespace {
int g_w = 1280, g_h = 720;
Vec2 g_center;
}  // namespace

void Camera::SetScreenSize(int w, int h) {
  // At least 1 pixel, so PixelsPerUnit stays above 0 and can be divided by.
  g_w = std::max(w, 1);
  g_h = std::max(h, 1);
}
int Camera::ScreenWidth() { return g_w; }
int Camera::ScreenHeight() { return g_h; }
Vec2 Camera::Center() { return g_center; }
void Camera::SetCenter(Vec2 c) { g_center = c; }

// The tighter side decides: 1600 x 720 gives min(200, 160) = 160, leaving 160 pixels free at the
// left and right.
float Camera::PixelsPerUnit() { return std::min(g_w / kViewWidth, g_h / kViewHeight); }

Rect Camera::PlayRectOnScreen() {
  const float ppu = PixelsPerUnit();
  const float w = kViewWidth * ppu, h = kViewHeight * ppu;
  return {(g_w - w) * 0.5f, (g_h - h) * 0.5f, w, h};
}

Vec2 Camera::ScreenToWorld(Vec2 s) {
  const float ppu = PixelsPerUnit();
  return {g_center.x + (s.x - g_w * 0.5f) / ppu, g_center.y - (s.y - g_h * 0.5f) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 w) {
  const float ppu = PixelsPerUnit();
  return {g_w * 0.5f + (w.x - g_center.x) * ppu, g_h * 0.5f - (w.y - g_center.y) * ppu};
}

Rect Camera::VisibleWorld() {
  const float ppu = PixelsPerUnit();
  const float w = g_w / ppu, h = g_h / ppu;
  return {g_center.x - w * 0.5f, g_center.y - h * 0.5f, w, h};
}

}  // namespace aq
