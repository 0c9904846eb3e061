// World sprites and lines through the draw list and the software renderer: placement, mirroring,
// rotation, sorting, tint, culling and batching.
#include "platform/camera.h"
#include "platform/draw_list.h"
#include "sdl/sdl_support.h"

namespace aq::test {
namespace {

// Draws small scenes of world sprites and lines into a SoftwareTarget and reads back pixels or
// draw-list counters. Expected points come from Camera::WorldToScreen, which takes no window size,
// so a target is created before a position is asked for. World y runs up and screen y runs down,
// which flips the sign of vertical offsets in the probes. At 1280 x 720 a unit is 160 pixels, so
// the view spans x from -4 to 4 and y from -2.25 to 2.25. Where one target is drawn several times,
// each draw must show the scene as it stands then.
class SdlSprites : public SdlSceneTest {};

// Centroid of the pixels that are not the clear colour.
Vec2 InkCentroid(const SoftwareTarget& t, int& count) {
  // The top left pixel stands for the background, so nothing in the scene may cover it.
  const uint32_t clear = t.Pixel(0, 0);
  double sx = 0, sy = 0;
  count = 0;
  for (int y = 0; y < t.Height(); ++y)
    for (int x = 0; x < t.Width(); ++x)
      if (t.Pixel(x, y) != clear) {
        // Half a pixel is added to measure from pixel centres: ink in columns 0 to 9 averages 5.0,
        // midway between its outer edges, where bare indices would give 4.5.
        sx += x + 0.5;
        sy += y + 0.5;
        ++count;
      }
  // No ink gives a zero vector instead of a division by zero; the caller can tell by the count of
  // 0.
  return count ? Vec2{static_cast<float>(sx / count), static_cast<float>(sy / count)} : Vec2{};
}

struct Placement {
  const char* name;
  const char* sprite;  // halves: red left, blue right; tall: blue top, red bottom
  Vec2 pos;
  float rotation;
  bool turned;
  bool flipX;
  Vec2 scale;
  Vec2 redDir;  // screen direction (y down) from the centre to the red half; blue lies opposite
};

TEST_F(SdlSprites, SpritesLandWhereTheCameraSaysWithMirroringAndRotation) {
  // Sine and cosine of 30 degrees. The red half starts at (-1, 0); turned 30 degrees
  // counter-clockwise it points to (-c30, -s30) with y up, which is (-c30, s30) on screen.
  const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2;
  // The turned rows pin the order of operations: the picture is rotated first and mirrored left to
  // right afterwards. In the tall sprite red starts at (0, -1) with y up, a rotation of 90 takes
  // it to (1, 0), and the turn mirrors that to (-1, 0). Mirroring first would leave red at (1, 0).
  const Placement cases[] = {
      {"plain", "sdltest_halves", {0, 0}, 0, false, false, {1, 1}, {-1, 0}},
      {"off centre", "sdltest_halves", {-2.5f, 1.25f}, 0, false, false, {1, 1}, {-1, 0}},
      {"turned", "sdltest_halves", {1, -1}, 0, true, false, {1, 1}, {1, 0}},
      {"flipX", "sdltest_halves", {1, -1}, 0, false, true, {1, 1}, {1, 0}},
      {"turned and flipX cancel", "sdltest_halves", {1, -1}, 0, true, true, {1, 1}, {-1, 0}},
      {"rotated 90: the nose points up", "sdltest_halves", {0.5f, 0.5f}, 90, false, false, {1, 1}, {0, 1}},
      {"rotated 180", "sdltest_halves", {0.5f, 0.5f}, 180, false, false, {1, 1}, {1, 0}},
      {"rotated -90", "sdltest_halves", {0.5f, 0.5f}, -90, false, false, {1, 1}, {0, -1}},
      {"rotated 30", "sdltest_halves", {-1, 1}, 30, false, false, {1, 1}, {-c30, s30}},
      {"turned and rotated 90: the nose still points up",
       "sdltest_halves",
       {0.5f, 0.5f},
       90,
       true,
       false,
       {1, 1},
       {0, 1}},
      {"rotated 90: the back faces left", "sdltest_tall", {0.5f, 0.5f}, 90, false, false, {1, 1}, {1, 0}},
      {"turned and rotated 90: the back faces right", "sdltest_tall", {0.5f, 0.5f}, 90, true, false, {1, 1}, {-1, 0}},
      {"scaled 2x", "sdltest_halves", {-1, 0}, 0, false, false, {2, 1}, {-1, 0}},
  };
  // Both ways of drawing quads: single copies (software default) and batched geometry (GPUs).
  for (bool copies : {true, false})
    for (const Placement& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (copies ? ", copies" : ", geometry"));
      // A sprite left from the previous row would shift the centroid and the ink count.
      engine().Clear();
      SpriteRenderer* r = AddSprite("Sprite", c.sprite, c.pos);
      r->flipX = c.flipX;
      r->GetTransform().localRotation = c.rotation;
      r->GetTransform().localTurned = c.turned;
      r->GetTransform().localScale = c.scale;
      SoftwareTarget target(1280, 720);
      target.Renderer().SetCopyQuads(copies);
      target.Draw(engine());
      const Vec2 expect = Camera::WorldToScreen(c.pos);
      int n = 0;
      const Vec2 centroid = InkCentroid(target, n);
      const float ppu = Camera::PixelsPerUnit();
      // Both pictures cover 0.4 x 0.2 units, so 0.08 x 160 x 160 = 2048 pixels at scale 1. The
      // slack is two pixels per pixel of outline: 1.2 units of edge are 192 pixels, which allows
      // 384 for the stepped edges of a rotated quad.
      EXPECT_NEAR(n, 0.08f * c.scale.x * c.scale.y * ppu * ppu, 4 * ppu * 0.6f * c.scale.x);  // about its area
      EXPECT_NEAR(centroid.x, expect.x, 1.0f);
      EXPECT_NEAR(centroid.y, expect.y, 1.0f);
      // Each half is 0.2 units deep, so its middle lies 0.1 units, or 16 pixels, from the centre,
      // clear of both the seam and the outer edge. At scale 2 the distance is 32.
      const Vec2 quarter = c.redDir * (0.1f * c.scale.x * ppu);
      EXPECT_TRUE(Near(At(target, expect + quarter), kRed)) << Str(At(target, expect + quarter));
      EXPECT_TRUE(Near(At(target, expect - quarter), kBlue)) << Str(At(target, expect - quarter));
    }
}

TEST_F(SdlSprites, ParentFramesComposeAndFlipYTurnsThePictureOver) {
  // A child of a turned, scaled parent: mirrored by the parent, doubled in size, moved with it.
  SceneObject& parent = CreateObject("Parent");
  parent.transform.localPosition = {1, 0};
  parent.transform.localTurned = true;
  parent.transform.localScale = {2, 2};
  SpriteRenderer* child = AddSprite("Child", "sdltest_tall", {});
  child->GetTransform().SetParent(&parent, false);
  child->GetTransform().localPosition = {0.5f, 0};  // mirrored parent: lands at x = 1 - 1
  SoftwareTarget target(1280, 720);
  target.Draw(engine());
  const Vec2 at = Camera::WorldToScreen({0, 0});
  const float ppu = Camera::PixelsPerUnit();
  // 0.2 x 0.4 units doubled: blue top half, red bottom half.
  EXPECT_TRUE(Near(At(target, at + Vec2{0, -0.2f * ppu}), kBlue));
  EXPECT_TRUE(Near(At(target, at + Vec2{0, 0.2f * ppu}), kRed));
  // The plain half-width is 0.1 units and the doubled one 0.2, so a probe 0.15 to the side meets
  // ink only when the parent's scale reaches the width.
  EXPECT_TRUE(Near(At(target, at + Vec2{0.15f * ppu, 0.1f * ppu}), kRed)) << "width doubled too";
  child->flipY = true;
  target.Draw(engine());
  EXPECT_TRUE(Near(At(target, at + Vec2{0, -0.2f * ppu}), kRed));
  EXPECT_TRUE(Near(At(target, at + Vec2{0, 0.2f * ppu}), kBlue));
}

TEST_F(SdlSprites, SortingLayerThenOrderThenCreation) {
  // The three sprites share one white picture and one spot, so the colour in the middle tells
  // which was drawn last.
  auto tinted = [&](const char* name, std::string_view layer, int order, Color c) {
    SpriteRenderer* r = AddSprite(name, "sdltest_white", {0, 0}, layer, order);
    r->color = c;
    return r;
  };
  SpriteRenderer* fishRed = tinted("A", "Fish", 0, {1, 0, 0, 1});
  // Order 50 on Default must still lose to order 0 on Fish, which the first step checks along with
  // creation order.
  SpriteRenderer* low = tinted("B", "Default", 50, {0, 0, 1, 1});
  SpriteRenderer* fishGreen = tinted("C", "Fish", 0, {0, 1, 0, 1});
  SoftwareTarget target(1280, 720);
  const Vec2 c = Camera::WorldToScreen({0, 0});
  struct Step {
    const char* what;
    std::function<void()> change;
    Rgb top;
  };
  // Changes pile up from row to row, so the rows can't be reordered. Red rises with order 1, blue
  // passes it on the Effects layer, disabling blue brings red back, and deactivating red's object
  // leaves green.
  const Step steps[] = {
      {"same layer and order: later creation on top", [] {}, Rgb{0, 255, 0}},
      {"higher order wins over creation", [&] { fishRed->sortingOrder = 1; }, Rgb{255, 0, 0}},
      {"higher layer wins over order", [&] { low->SetSortingLayer("Effects"); }, Rgb{0, 0, 255}},
      {"a disabled renderer is not drawn", [&] { low->SetEnabled(false); }, Rgb{255, 0, 0}},
      {"an inactive object is not drawn", [&] { fishRed->Object().SetActive(false); }, Rgb{0, 255, 0}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    target.Draw(engine());
    EXPECT_TRUE(Near(At(target, c), s.top)) << Str(At(target, c));
  }
  (void)fishGreen;
}

TEST_F(SdlSprites, TintTimesMaterialColourBlendsOverTheBackdrop) {
  AddSprite("Backdrop", "sdltest_backdrop", {0, 0}, "Background");
  SpriteRenderer* r = AddSprite("Ghost", "sdltest_white", {0, 0}, "Fish");
  r->color = {1.0f, 0.5f, 0.0f, 1.0f};
  r->materialColor = {1.0f, 1.0f, 1.0f, 0.5f};  // a fade writes the material's alpha
  SoftwareTarget target(1280, 720);
  target.Draw(engine());
  // Half of (255, 128, 0) over the green backdrop (0, 200, 0).
  EXPECT_TRUE(Near(At(target, Camera::WorldToScreen({0, 0})), Rgb{128, 164, 0}, 4))
      << Str(At(target, Camera::WorldToScreen({0, 0})));
  r->materialColor.a = 0.0f;
  target.Draw(engine());
  EXPECT_TRUE(Near(At(target, Camera::WorldToScreen({0, 0})), kGreen));
}

TEST_F(SdlSprites, OffScreenRenderersAreCulledAndEdgeOnesKept) {
  AddSprite("Far right", "sdltest_red", {6.0f, 0});
  AddSprite("Far below", "sdltest_red", {0, -3.0f});
  // The square spans x = 3.95 to 4.15 and the view ends at 4, so 8 pixel columns remain visible.
  // Culling by the centre alone would drop it.
  AddSprite("Half in", "sdltest_red", {4.05f, 0});  // 0.2 wide, its left half inside the view
  SoftwareTarget target(1280, 720);
  target.Draw(engine());
  EXPECT_EQ(target.List().CulledCount(), 2u);
  EXPECT_EQ(target.List().WorldCount(), 1u);
  EXPECT_TRUE(Near(RgbOf(target.Pixel(1279, 360)), kRed));
  // A wider window shows more of the world: the far one comes in.
  SoftwareTarget wide(2560, 720);
  // 2560 pixels show 16 units, so the edge moves out to x = 8 and takes in the sprite at 6. The
  // height still ends at y = -2.25, so the one at -3 stays culled.
  wide.Draw(engine());
  EXPECT_EQ(wide.List().CulledCount(), 1u);
}

TEST_F(SdlSprites, QuadsOfOneSheetDrawInOneBatch) {
  // The row runs from x = -3 to 2.7, inside the view, so culling can't lower the count. Two
  // pictures alternate to show that a change of sprite within one sheet doesn't break the batch.
  for (int i = 0; i < 20; ++i) AddSprite("S", i % 2 ? "sdltest_red" : "sdltest_halves", {-3.0f + 0.3f * i, 0});
  SceneObject& line = CreateObject("Line");
  auto* l = line.AddComponent<LineRenderer>();
  l->SetPosition(0, {-1, 1});
  l->SetPosition(1, {1, 1});
  // The later layer puts the untextured line after the sprites; sorted among them it would split
  // their batch.
  l->SetSortingLayer("Effects");
  SoftwareTarget target(1280, 720);
  target.Renderer().SetCopyQuads(false);
  target.Draw(engine());
  ASSERT_EQ(target.List().Items().size(), 21u);
  ASSERT_EQ(target.List().Batches().size(), 2u) << "sprites of one sheet, then the untextured line";
  EXPECT_EQ(target.List().Batches()[0].count, 20u);
  EXPECT_EQ(target.Renderer().GeometryCalls(), 2);
}

TEST_F(SdlSprites, LinesAreThinQuadsBetweenTheirPoints) {
  SceneObject& o = CreateObject("Line");
  // The offset of 1 in y tells the two cases apart: world points ignore it, local points move up
  // with it.
  o.transform.localPosition = {0, 1};
  auto* l = o.AddComponent<LineRenderer>();
  l->SetPosition(0, {-1, 0});
  l->SetPosition(1, {1, 0});
  l->width = 0.1f;
  l->color = {1, 0, 0, 1};
  struct Probe {
    Vec2 world;
    bool red;
  };
  struct Case {
    const char* name;
    bool worldSpace;
    Probe probes[4];
  };
  const Case cases[] = {
      {"world points", true, {{{0, 0}, true}, {{0.9f, 0}, true}, {{1.1f, 0}, false}, {{0, 0.1f}, false}}},
      {"local points follow the object",
       false,
       {{{0, 1}, true}, {{-0.9f, 1}, true}, {{0, 0}, false}, {{0, 1.1f}, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    l->useWorldSpace = c.worldSpace;
    SoftwareTarget target(1280, 720);
    target.Draw(engine());
    for (const Probe& p : c.probes)
      EXPECT_EQ(Near(At(target, Camera::WorldToScreen(p.world)), kRed), p.red) << p.world.x << "," << p.world.y;
  }
}

TEST_F(SdlSprites, DrawSizeOverridesTheSpriteAndSlicesBorderedOnes) {
  SpriteRenderer* r = AddSprite("Panel", "sdltest_sliced", {0, 0});
  r->drawSize = {3.0f, 1.0f};  // 300 x 100 sprite pixels' worth; corners stay 10 sprite pixels
  SoftwareTarget target(1280, 720);
  target.Draw(engine());
  ASSERT_EQ(target.List().Items().size(), 1u);
  EXPECT_EQ(target.List().Items()[0].kind, DrawKind::Sliced);
  const float ppu = Camera::PixelsPerUnit();  // 160: a sprite pixel is 1.6 screen pixels
  const Vec2 leftEdge = Camera::WorldToScreen({-1.5f, 0});
  EXPECT_TRUE(Near(At(target, leftEdge + Vec2{0.05f * ppu, 0}), kMagenta));  // inside the 0.1-unit frame
  // If the whole picture were stretched, the frame would take a third of the 3 units, and this
  // probe 0.2 units in would still be magenta.
  EXPECT_TRUE(Near(At(target, leftEdge + Vec2{0.2f * ppu, 0}), kYellow));    // stretched centre, not frame
  EXPECT_TRUE(Near(At(target, Camera::WorldToScreen({0, 0.45f})), kMagenta));
  EXPECT_TRUE(Near(At(target, Camera::WorldToScreen({0, 0.3f})), kYellow));
}

}  // namespace
}  // namespace aq::test
