// A texture made at run time draws like baked art in both painters: the cut cell only, the
// right way up, at 100 px a unit.
#include "platform/camera.h"
#include "platform/texture.h"
#include "sdl/sdl_support.h"

namespace aq::test {
namespace {

class SdlTextures : public SdlSceneTest {};

TEST_F(SdlTextures, ARuntimeSpriteShowsItsCellOnly) {
  // Bottom row: red | green; top row: blue | blue. Row 0 is the bottom.
  auto t = std::make_shared<Texture>(40, 40);
  t->name = "sdltest_runtime";
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      t->SetPixel(x, y, y >= 20 ? Color{0, 0, 1, 1} : x < 20 ? Color{1, 0, 0, 1} : Color{0, 200 / 255.0f, 0, 1});
  const Sprite* red = CutSprite(t, {0, 0, 20, 20});
  ASSERT_NE(red, nullptr);
  for (bool ourPainter : {true, false}) {
    SCOPED_TRACE(ourPainter ? "software painter" : "SDL copies");
    engine().Clear();
    SceneObject& o = CreateObject("runtime");
    o.transform.localScale = {5, 5};  // 20 px at 100 px a unit, five times: one unit a side
    o.AddComponent<SpriteRenderer>()->sprite = red;
    SoftwareTarget target(1280, 720);
    if (!ourPainter) target.Renderer().UseSoftRaster(nullptr);
    target.Draw(engine());
    EXPECT_TRUE(Near(At(target, Camera::WorldToScreen({0, 0})), kRed));
    const uint32_t clear = target.Pixel(0, 0);
    int ink = 0, foreign = 0;
    for (int y = 0; y < target.Height(); ++y)
      for (int x = 0; x < target.Width(); ++x) {
        const uint32_t p = target.Pixel(x, y);
        if (p == clear) continue;
        ++ink;
        foreign += !Near(RgbOf(p), kRed, 40);
      }
    EXPECT_EQ(foreign, 0);  // no green or blue from the neighbouring cells
    const float side = Camera::PixelsPerUnit();
    EXPECT_NEAR(ink, side * side, 4 * side);
  }
}

}  // namespace
}  // namespace aq::test
