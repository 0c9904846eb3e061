// UI canvases through the draw list and the software renderer: order, panels, button looks,
// fills and 9-slice images.
#include "platform/camera.h"
#include "platform/ui.h"
#include "sdl/sdl_support.h"

namespace aq::test {
namespace {

// Places canvases, images, panels and buttons, draws them and compares single pixels or draw-list
// counters with expected values. Positions are in canvas units with y up and pass through
// Canvas::CanvasToScreen to reach a pixel; at 1280 x 720 one unit is one pixel. A canvas has to be
// made first, as images are created under a parent. The step table changes one live scene and
// redraws it, while the cases for window size or drawing path make a new target each time.
class SdlUi : public SdlSceneTest {
 protected:
  SceneObject& MakeCanvas(const char* name, int sortOrder) {
    SceneObject& c = CreateObject(name);
    c.AddComponent<Canvas>()->sortOrder = sortOrder;
    c.AddComponent<RectTransform>()->Stretch();
    return c;
  }
  // An image centred at a canvas point (canvas units, y up).
  Image* AddImage(SceneObject& parent, const char* name, Vec2 centre, Vec2 size, Color color,
                  std::string_view sprite = "") {
    SceneObject& o = CreateObject(name, &parent);
    o.AddComponent<RectTransform>()->Place({0, 0}, size, centre);
    auto* img = o.AddComponent<Image>();
    img->color = color;
    // Without a sprite the image is a flat rectangle of its colour.
    if (!sprite.empty()) img->SetSprite(sprite);
    return img;
  }
  // The background as whole bytes, read from the draw list and not from a corner pixel, which a
  // full-screen cover may have painted over.
  static Rgb Clear(const SoftwareTarget& t) {
    const Color c = t.List().clearColor;
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
  }
  // Canvas point to the pixel under it.
  static Vec2 Px(Vec2 canvas) { return Canvas::CanvasToScreen(canvas); }
};

TEST_F(SdlUi, CanvasesDrawAboveTheWorldBySortOrderAndChildrenOverParents) {
  // Even order 1000 must not lift a world sprite over a canvas of sort order 0. The world origin
  // falls on canvas point (640, 360), beneath the blue panel.
  AddSprite("Fish", "sdltest_white", {0, 0}, "Foreground", 1000)->color = {1, 0, 0, 1};
  SceneObject& front = MakeCanvas("Front", 5);  // created first, sorted last
  SceneObject& back = MakeCanvas("Back", 0);
  AddImage(back, "Back panel", {640, 360}, {200, 200}, {0, 0, 1, 1});
  // Covers x 690 to 790 and y 410 to 510, while the back panel ends at (740, 460), so the probe at
  // (700, 420) lies in the overlap.
  AddImage(front, "Front corner", {740, 460}, {100, 100}, Color::Bytes(0, 200, 0));
  Image* parent = AddImage(back, "Parent", {300, 300}, {100, 100}, {1, 1, 0, 1});
  SceneObject& child = CreateObject("Child", &parent->Object());
  // Insets of 25 leave a 50 x 50 square from 275 to 325 both ways, so (300, 300) tests the child
  // and (260, 260) the parent's rim.
  child.AddComponent<RectTransform>()->Stretch(25, 25, 25, 25);
  child.AddComponent<Image>()->color = {1, 0, 1, 1};
  SoftwareTarget target(1280, 720);
  target.Draw(engine());
  EXPECT_TRUE(Near(At(target, Px({640, 360})), kBlue)) << "UI over the world";
  EXPECT_TRUE(Near(At(target, Px({700, 420})), kGreen)) << "higher sort order on top, whatever the creation order";
  EXPECT_TRUE(Near(At(target, Px({300, 300})), kMagenta)) << "child over its parent";
  EXPECT_TRUE(Near(At(target, Px({260, 260})), kYellow));
  child.SetActive(false);
  target.Draw(engine());
  EXPECT_TRUE(Near(At(target, Px({300, 300})), kYellow)) << "inactive subtree skipped";
}

TEST_F(SdlUi, PanelAlphaButtonLooksAndFillsChangeWhatIsPainted) {
  SoftwareTarget target(1280, 720);
  const Rgb clear = Clear(target);
  // Expected colour of a layer over the background: top x a + clear x (1 - a), rounded to a byte,
  // so a = 0.5 gives the midpoint.
  auto blend = [&](Rgb top, float a) {
    return Rgb{static_cast<int>(std::lround(top.r * a + clear.r * (1 - a))),
               static_cast<int>(std::lround(top.g * a + clear.g * (1 - a))),
               static_cast<int>(std::lround(top.b * a + clear.b * (1 - a)))};
  };
  SceneObject& canvas = MakeCanvas("Canvas", 0);
  SceneObject& group = CreateObject("Group", &canvas);
  group.AddComponent<RectTransform>()->Stretch();
  auto* panel = group.AddComponent<Panel>();
  AddImage(group, "In panel", {200, 200}, {100, 100}, Color::White());
  Image* buttonImage = AddImage(canvas, "Button", {500, 200}, {100, 100}, Color::White());
  auto* button = buttonImage->Object().AddComponent<Button>();
  // Spans x 700 to 900. At half fill it ends at 800, so the probe at 880 turns clear while the one
  // at 720 stays white.
  Image* bar = AddImage(canvas, "Bar", {800, 200}, {200, 50}, Color::White());

  struct Step {
    const char* what;
    std::function<void()> change;
    Vec2 probe;
    Rgb expect;
  };
  // The rows run in order on one scene, and a row with an empty change probes what earlier rows
  // left behind. Both ways of disabling the white button must give the same look, (140, 140, 140)
  // at alpha 0.8 over the background.
  const Step steps[] = {
      {"opaque panel", [] {}, {200, 200}, kWhite},
      {"panel at half alpha", [&] { panel->alpha = 0.5f; }, {200, 200}, blend(kWhite, 0.5f)},
      {"panel at zero hides its children", [&] { panel->alpha = 0.0f; }, {200, 200}, clear},
      {"button normal colour", [] {}, {500, 200}, kWhite},
      {"disabled button", [&] { button->interactable = false; }, {500, 200}, blend({140, 140, 140}, 0.8f)},
      {"button in a non-interactable panel",
       [&] {
         // The button is enabled again so that its dimming can come from the panel alone. The
         // panel was left at alpha 0 by an earlier row and must be opaque again, or its new child
         // would be invisible.
         button->interactable = true;
         // The probe stays at (500, 200), so the button has to keep its place under the new
         // parent.
         buttonImage->Object().transform.SetParent(&group, true);
         panel->alpha = 1.0f;
         panel->interactable = false;
       },
       {500, 200},
       blend({140, 140, 140}, 0.8f)},
      {"full bar", [] {}, {880, 200}, kWhite},
      {"half bar keeps its left half", [&] { bar->fillAmount = 0.5f; }, {880, 200}, clear},
      {"half bar left side", [] {}, {720, 200}, kWhite},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    target.Draw(engine());
    EXPECT_TRUE(Near(At(target, Px(s.probe)), s.expect, 3))
        << Str(At(target, Px(s.probe))) << " want " << Str(s.expect);
  }
}

// A window size and the frame width it must give. The border grows with the canvas: a window twice
// 1280 wide turns 10 pixels into 20.
struct SliceCase {
  int screenW, screenH;
  float border;  // screen pixels the 10-pixel sprite border should take
};

TEST_F(SdlUi, NineSliceCornersKeepTheirSizeAtEveryCanvasScale) {
  const SliceCase cases[] = {{1280, 720, 10}, {2560, 1440, 20}, {640, 360, 5}};
  SceneObject& canvas = MakeCanvas("Canvas", 0);
  AddImage(canvas, "Dialog", {640, 360}, {400, 120}, Color::White(), "sdltest_sliced");
  for (const SliceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenW));
    SoftwareTarget target(c.screenW, c.screenH);
    target.Draw(engine());
    // Computed anew after each target is made, since the same canvas point falls on another pixel
    // at each size: x = 440 becomes 880 in the 2560 window.
    const Vec2 leftEdge = Px({440, 360});
    EXPECT_TRUE(Near(At(target, leftEdge + Vec2{c.border * 0.5f, 0}), kMagenta));
    EXPECT_TRUE(Near(At(target, leftEdge + Vec2{c.border * 1.5f, 0}), kYellow))
        << "a stretched frame would still be magenta here";
    // Screen y runs down, so adding to it moves from the top edge, 360 + 60 = 420 in canvas units,
    // into the dialog.
    const Vec2 topEdge = Px({640, 420});
    EXPECT_TRUE(Near(At(target, topEdge + Vec2{0, c.border * 0.5f}), kMagenta));
    EXPECT_TRUE(Near(At(target, topEdge + Vec2{0, c.border * 1.5f}), kYellow));
  }
}

TEST_F(SdlUi, AnOpaqueFullScreenCoverHidesWhatLiesBeneath) {
  AddSprite("Backdrop", "sdltest_backdrop", {0, 0}, "Background");
  SceneObject& splash = MakeCanvas("Splash", 100);
  SceneObject& cover = CreateObject("Cover", &splash);
  cover.AddComponent<RectTransform>()->Stretch();
  Image* blocker = cover.AddComponent<Image>();
  blocker->color = Color::Bytes(8, 30, 56);
  AddImage(splash, "Logo", {640, 360}, {100, 100}, Color::White(), "sdltest_red");
  struct Case {
    const char* what;
    float alpha;
    size_t hidden;
  };
  // The backdrop is the single world sprite. Under the opaque cover it counts as hidden and
  // WorldCount is 0; under the half-transparent one it is drawn and nothing is hidden.
  const Case cases[] = {
      {"opaque cover: the world is skipped", 1.0f, 1},
      {"a fading cover shows the world through", 0.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    blocker->color.a = c.alpha;
    SoftwareTarget target(1280, 720);
    target.Draw(engine());
    EXPECT_EQ(target.List().HiddenCount(), c.hidden);
    EXPECT_EQ(target.List().WorldCount(), c.hidden ? 0u : 1u);
    EXPECT_TRUE(Near(At(target, Px({640, 360})), kRed)) << "the logo on top is drawn";
    // The logo covers x 590 to 690, far from here, so this pixel shows the cover and whatever
    // comes through it.
    const Rgb corner = At(target, {5, 5});
    if (c.hidden)
      EXPECT_TRUE(Near(corner, {8, 30, 56})) << Str(corner);
    else
      EXPECT_FALSE(Near(corner, {8, 30, 56}));
  }
}

// On SDL's own paths (batched geometry for GPUs, single copies) an opaque cover over the whole
// window is painted as the clear itself: the same picture with one draw fewer.
TEST_F(SdlUi, AnOpaqueFullScreenCoverIsTheClearOnSdlsPaths) {
  SceneObject& splash = MakeCanvas("Splash", 100);
  SceneObject& cover = CreateObject("Cover", &splash);
  cover.AddComponent<RectTransform>()->Stretch();
  Image* blocker = cover.AddComponent<Image>();
  const Rgb tint{8, 30, 56};
  blocker->color = Color::Bytes(tint.r, tint.g, tint.b);
  AddImage(splash, "Logo", {640, 360}, {100, 100}, Color::White(), "sdltest_red");
  struct Case {
    const char* what;
    float alpha;
    int calls;  // on the geometry path
  };
  // The logo costs one call in both rows. The opaque cover becomes the clear and adds none; at
  // half alpha it needs a draw of its own, which makes two.
  const Case cases[] = {
      {"opaque: cleared to its colour", 1.0f, 1},
      {"fading: drawn over the clear", 0.5f, 2},
  };
  for (const Case& c : cases) {
    for (bool copies : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (copies ? ", copies" : ", geometry"));
      blocker->color.a = c.alpha;
      SoftwareTarget target(1280, 720);
      // Dropping the soft rasteriser leaves SDL's single copies; switching copies off selects
      // batched geometry. Either choice has to come before the draw.
      if (copies)
        target.Renderer().UseSoftRaster(nullptr);
      else
        target.Renderer().SetCopyQuads(false);
      target.Draw(engine());
      EXPECT_TRUE(Near(At(target, Px({640, 360})), kRed)) << "the logo on top is drawn";
      const Rgb clear = Clear(target), corner = At(target, {5, 5});
      // No world sprite lies underneath, so the cover blends with the clear colour alone. At alpha
      // 1 this gives the tint itself, so one formula serves both rows; at 0.5, 56 over 0 gives 28.
      auto mix = [&](int under, int over) { return static_cast<int>(std::lround(under + (over - under) * c.alpha)); };
      const Rgb expected{mix(clear.r, tint.r), mix(clear.g, tint.g), mix(clear.b, tint.b)};
      EXPECT_TRUE(Near(corner, expected, 2)) << Str(corner) << " against " << Str(expected);
      if (!copies) EXPECT_EQ(target.Renderer().GeometryCalls(), c.calls);
    }
  }
}

TEST_F(SdlUi, PreserveAspectFitsTheSpriteInsideItsRect) {
  SceneObject& canvas = MakeCanvas("Canvas", 0);
  Image* img = AddImage(canvas, "Icon", {640, 360}, {300, 100}, Color::White(), "sdltest_red");
  img->preserveAspect = true;  // a square sprite in a wide rect: 100 x 100 in the middle
  SoftwareTarget target(1280, 720);
  target.Draw(engine());
  EXPECT_TRUE(Near(At(target, Px({640, 360})), kRed));
  // The fitted square spans x 590 to 690 in a rect from 490 to 790: 680 is just inside the
  // picture, while 720 is in the rect but must stay bare.
  EXPECT_TRUE(Near(At(target, Px({680, 360})), kRed));
  EXPECT_TRUE(Near(At(target, Px({720, 360})), Clear(target)));
}

}  // namespace
}  // namespace aq::test
