// The play view fitted into windows of every shape, read back from the software target.
#include "platform/camera.h"
#include "sdl/sdl_support.h"

namespace aq::test {
namespace {

struct Fit {
  const char* name;
  int w, h;
};

class SdlCameraFit : public SdlSceneTest, public ::testing::WithParamInterface<Fit> {};

TEST_P(SdlCameraFit, PlayViewIsWholeCentredAndTheSidesAreFilled) {
  const Fit fit = GetParam();
  // The backdrop is exactly the 8 x 4.5 play view.
  AddSprite("Backdrop", "sdltest_backdrop", {0, 0}, "Background");
  SoftwareTarget target(fit.w, fit.h);
  ASSERT_TRUE(target.Ok());
  target.Draw(engine());

  const Rect play = Camera::PlayRectOnScreen();
  // Largest fit: it touches the window on one axis and keeps 16:9.
  EXPECT_TRUE(std::abs(play.w - fit.w) < 0.5f || std::abs(play.h - fit.h) < 0.5f);
  EXPECT_NEAR(play.w / play.h, 16.0f / 9.0f, 1e-3f);

  // Green extents on the middle row and column.
  const int midY = fit.h / 2, midX = fit.w / 2;
  int left = -1, right = -1, top = -1, bottom = -1;
  for (int x = 0; x < fit.w; ++x)
    if (Near(RgbOf(target.Pixel(x, midY)), kGreen)) {
      if (left < 0) left = x;
      right = x;
    }
  for (int y = 0; y < fit.h; ++y)
    if (Near(RgbOf(target.Pixel(midX, y)), kGreen)) {
      if (top < 0) top = y;
      bottom = y;
    }
  ASSERT_GE(left, 0);
  ASSERT_GE(top, 0);
  EXPECT_NEAR(left, play.x, 1.0);
  EXPECT_NEAR(right + 1, play.x + play.w, 1.0);
  EXPECT_NEAR(top, play.y, 1.0);
  EXPECT_NEAR(bottom + 1, play.y + play.h, 1.0);
  // Centred: equal margins either side.
  EXPECT_LE(std::abs(left - (fit.w - 1 - right)), 1);
  EXPECT_LE(std::abs(top - (fit.h - 1 - bottom)), 1);

  // Every pixel outside the play view is painted with the clear colour, none left black.
  const Color cc = target.List().clearColor;
  const Rgb clear{static_cast<int>(std::lround(cc.r * 255)), static_cast<int>(std::lround(cc.g * 255)),
                  static_cast<int>(std::lround(cc.b * 255))};
  int wrong = 0;
  for (int y = 0; y < fit.h; ++y)
    for (int x = 0; x < fit.w; ++x) {
      const bool inside = x >= left && x <= right && y >= top && y <= bottom;
      if (!inside && !Near(RgbOf(target.Pixel(x, y)), clear)) ++wrong;
    }
  EXPECT_EQ(wrong, 0) << "pixels outside the play view that are not the clear colour";
  // And every pixel inside is the backdrop.
  int holes = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (!Near(RgbOf(target.Pixel(x, y)), kGreen)) ++holes;
  EXPECT_EQ(holes, 0);
}

INSTANTIATE_TEST_SUITE_P(SdlWindows, SdlCameraFit,
                         ::testing::Values(Fit{"Desktop", 1280, 720}, Fit{"Phone", 2340, 1080},
                                           Fit{"Tablet", 1024, 768}, Fit{"Portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aq::test
