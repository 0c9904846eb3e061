#pragma once
// The orthographic camera: an 8 x 4.5 play view fitted whole into any window.
#include "platform/math.h"

namespace aq {

class Camera {
 public:
  static constexpr float kViewWidth = 8.0f;
  static constexpr float kViewHeight = 4.5f;

  // Window size in pixels (y down on screen).
  static void SetScreenSize(int w, int h);
  static int ScreenWidth();
  static int ScreenHeight();
  static Vec2 Center();
  static void SetCenter(Vec2 c);
  // Pixels per world unit of the fitted view.
  static float PixelsPerUnit();
  // The play view's rectangle on screen: x, y top-left in pixels, w, h.
  static Rect PlayRectOnScreen();
  static Vec2 ScreenToWorld(Vec2 screenPx);
  static Vec2 WorldToScreen(Vec2 world);
  // The whole window in world units (wider or taller than the play view).
  static Rect VisibleWorld();
};

}  // namespace aq
