// Pointer routing, headless: UI first, then the topmost scene object with a collider and pointer
// hooks, then the big touch surface beneath; objects without pointer hooks let presses through.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "support/scene_test.h"

namespace aq {
namespace {

// Scene hooks and button callbacks both write here as "<name>.<event>", so one list shows whether
// the UI or the world took a press, and in what order.
std::vector<std::string> g_events;

class Tappable final : public Behaviour {
 public:
  // Starts true and can only turn false, so it also stays true when no pointer hook ever came. A
  // test that reads it must check the log as well.
  bool createdFirst = true;
  bool created = false;
  void OnCreate() override { created = true; }
  void OnPointerDown(PointerEvent&) override { Note("down"); }
  void OnPointerUp(PointerEvent&) override { Note("up"); }
  void OnPointerClick(PointerEvent&) override { Note("click"); }
  void OnPointerEnter(PointerEvent&) override { Note("enter"); }
  void OnPointerExit(PointerEvent&) override { Note("exit"); }

 private:
  void Note(const char* what) {
    // Once a hook arrives before OnCreate the flag stays false, whatever follows.
    createdFirst &= created;
    g_events.push_back(Object().name + "." + what);
  }
};

// Only a down hook: what the tank's touch surface needs.
class PressOnly final : public Behaviour {
 public:
  void OnPointerDown(PointerEvent&) override { g_events.push_back(Object().name + ".down"); }
};

// A creature: collider and sprite but no pointer hooks.
class Swimmer final : public Behaviour {
 public:
  // A hook that has nothing to do with pointers: having it must not make the object a target for
  // presses.
  void Frame() override {}
};

class EngineInput : public test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    g_events.clear();
  }
  // A world object: box collider, optional sprite renderer for sorting.
  SceneObject& World(const std::string& name, Vec2 pos, Vec2 size, const char* layer = nullptr, int order = 0,
                     bool hooks = true) {
    auto& o = CreateObject(name);
    o.transform.localPosition = pos;
    o.AddComponent<Collider>()->SetBox(size);
    // Without a layer the object gets no SpriteRenderer at all, which is how the touch surface is
    // built.
    if (layer) {
      auto* r = o.AddComponent<SpriteRenderer>();
      r->SetSortingLayer(layer);
      r->sortingOrder = order;
    }
    // Both kinds get the same collider and sprite, so the pointer hooks are the only difference
    // between them.
    if (hooks)
      o.AddComponent<Tappable>();
    else
      o.AddComponent<Swimmer>();
    return o;
  }
  // Tests make it before the other world objects and give it no sprite, so it lies beneath
  // whatever else can take a press.
  SceneObject& Surface() { return World("surface", {0, 0}, {8, 4.5f}); }
  // The underscore keeps the method from hiding the Canvas type, which the class also needs by
  // name.
  SceneObject& Canvas_(int sortOrder = 0) {
    auto& c = CreateObject("canvas");
    c.AddComponent<Canvas>()->sortOrder = sortOrder;
    return c;
  }
  // A UI control centred on a world point, 100 x 100 canvas units.
  SceneObject& Ui(SceneObject& parent, const std::string& name, Vec2 world) {
    auto& o = CreateObject(name, &parent);
    auto* rt = o.AddComponent<RectTransform>();
    // Converts world to screen to canvas units, so a test can put a control and a scene object at
    // the same world point and tap both with one position.
    const Vec2 c = Canvas::ScreenToCanvas(Camera::WorldToScreen(world));
    rt->Place({0, 0}, {100, 100}, c);
    return o;
  }
  Button* MakeButton(SceneObject& canvas, const std::string& name, Vec2 world) {
    auto* b = Ui(canvas, name, world).AddComponent<Button>();
    // The name is captured by value, because the callback runs long after this method's reference
    // parameter has gone.
    b->onClick.Add(nullptr, [name] { g_events.push_back(name + ".click"); });
    return b;
  }
  void TapAt(Vec2 p) { Tap(p); }
};

TEST_F(EngineInput, ATapGoesToTheObjectUnderIt) {
  Surface();
  World("coin", {1, 1}, {0.5f, 0.5f}, "Money");
  StepFrames(1);
  // The full sequence is in the log when the tap returns, so no StepFrames is needed after it.
  // Lifting the finger also ends the hover, hence the closing exit.
  TapAt({1, 1});
  EXPECT_EQ(g_events, (std::vector<std::string>{"coin.enter", "coin.down", "coin.up", "coin.click", "coin.exit"}));
  g_events.clear();
  TapAt({-2, -1});
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"surface.enter", "surface.down", "surface.up", "surface.click", "surface.exit"}));
}

struct StackCase {
  const char* name;
  const char* layerA;
  int orderA;
  const char* layerB;  // b is created after a
  int orderB;
  const char* expect;
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the existing fixture, so World, Surface and the clearing of the log are
// shared with the plain tests.
class EngineInputStack : public EngineInput, public ::testing::WithParamInterface<StackCase> {};

TEST_P(EngineInputStack, TheTopmostObjectTakesThePress) {
  const StackCase& c = GetParam();
  Surface();
  World("a", {0, 0}, {1, 1}, c.layerA, c.orderA);
  World("b", {0.2f, 0}, {1, 1}, c.layerB, c.orderB);
  StepFrames(1);
  // Lies inside both boxes and 0.1 from each centre, so nearness cannot decide who wins.
  Press({0.1f, 0});
  StepFrames(1);
  // One enter and one down: if the object beneath or the surface heard anything too, there would
  // be more.
  ASSERT_EQ(g_events.size(), 2u);
  EXPECT_EQ(g_events[1], std::string(c.expect) + ".down");
}

// The layer is compared first, so order 0 on Money beats order 9 on Fish, and order 5 on
// Background loses to order 0 on Default. Within a layer the higher order wins, and on a full tie
// the object created later. In the first two cases the winner is the one created first, so
// creation order cannot explain the result.
INSTANTIATE_TEST_SUITE_P(, EngineInputStack,
                         ::testing::Values(StackCase{"HigherLayerWins", "Money", 0, "Fish", 9, "a"},
                                           StackCase{"HigherOrderWins", "Fish", 3, "Fish", 1, "a"},
                                           StackCase{"LaterCreatedOnTopOnATie", "Fish", 1, "Fish", 1, "b"},
                                           StackCase{"UnknownLayerIsDefault", "NoSuchLayer", 0, "Decor", 0, "b"},
                                           StackCase{"BackgroundBelowDefault", "Background", 5, "Default", 0, "b"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineInput, ObjectsWithoutPointerHooksLetPressesThrough) {
  Surface();
  // A fish, food and an alien on top of the surface: none of them blocks the tank's touch.
  World("fish", {0, 0}, {2, 2}, "Fish", 0, false);
  World("food", {0, 0}, {1, 1}, "Food", 0, false);
  World("alien", {0, 0}, {3, 3}, "Aliens", 10, false);
  StepFrames(1);
  TapAt({0, 0});
  // All three swimmers were created after the surface and have sprites, so they would come first
  // if they counted as targets.
  EXPECT_EQ(g_events.front(), "surface.enter");
  EXPECT_EQ(g_events[1], "surface.down");
}

TEST_F(EngineInput, OnlyTheHooksAnObjectHasMatter) {
  auto& surface = CreateObject("surface");
  surface.AddComponent<Collider>()->SetBox({8, 4.5f});
  surface.AddComponent<PressOnly>();
  StepFrames(1);
  TapAt({0, 0});
  // The tap still produces the other pointer events, but an object that lacks those hooks takes
  // the press all the same.
  EXPECT_EQ(g_events, std::vector<std::string>{"surface.down"});
}

// Hover and press are tracked apart: enter and exit follow the finger, while up and click belong
// to the object that was pressed. A frame runs after every move so that each position is seen.
TEST_F(EngineInput, AFingerSlidingOntoAnObjectEntersItButThePressStays) {
  Surface();
  World("coin", {2, 0}, {0.5f, 0.5f}, "Money");
  StepFrames(1);
  Press({0, 0});
  StepFrames(1);
  Move({1, 0});
  StepFrames(1);
  Move({2, 0});  // onto the coin
  StepFrames(1);
  Move({2.1f, 0.1f});  // still on it: no second enter
  StepFrames(1);
  Move({3, 1});  // off again
  StepFrames(1);
  // The finger is over the surface again, and the surface took the press, so it gets up and click.
  // The coin crossed on the way never hears a down.
  Release({3, 1});
  StepFrames(1);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"surface.enter", "surface.down", "surface.exit", "coin.enter", "coin.exit",
                                      "surface.enter", "surface.up", "surface.click", "surface.exit"}));
}

struct ClickCase {
  const char* name;
  std::vector<Vec2> path;  // moves while held, after pressing on the target at (0, 0)
  Vec2 release;
  bool expectClick;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class EngineInputClick : public EngineInput, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(EngineInputClick, ClickNeedsTheReleaseOverThePressedTarget) {
  // There is no surface in this test, so a release off both boxes has nothing beneath it.
  World("target", {0, 0}, {1, 1}, "Money");
  World("other", {2, 0}, {1, 1}, "Money");
  StepFrames(1);
  Press({0, 0});
  StepFrames(1);
  for (Vec2 p : GetParam().path) {
    Move(p);
    StepFrames(1);
  }
  // Can carry a new position of its own: ReleasedOutside makes no move first and still must not
  // click.
  Release(GetParam().release);
  StepFrames(1);
  int clicks = 0, otherClicks = 0, ups = 0;
  for (auto& e : g_events) {
    // Each comparison adds 0 or 1, so a click delivered twice would be caught too.
    clicks += e == "target.click";
    otherClicks += e == "other.click";
    ups += e == "target.up";
  }
  EXPECT_EQ(clicks, GetParam().expectClick ? 1 : 0);
  EXPECT_EQ(otherClicks, 0);
  EXPECT_EQ(ups, 1) << "the pressed target always hears the release";
}

// Leaving the target does not cancel the press: OffAndBack goes out to 1.2, returns to 0.1 and
// clicks. Releasing over another object clicks neither of the two.
INSTANTIATE_TEST_SUITE_P(, EngineInputClick,
                         ::testing::Values(ClickCase{"InPlace", {}, {0, 0}, true},
                                           ClickCase{"WiggleInside", {{0.3f, 0.3f}}, {-0.3f, 0.2f}, true},
                                           ClickCase{"OffAndBack", {{1.2f, 0}, {0.1f, 0}}, {0.1f, 0}, true},
                                           ClickCase{"ReleasedOutside", {}, {1.2f, 0}, false},
                                           ClickCase{"ReleasedOnAnother", {{2, 0}}, {2, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineInput, UiTakesThePressBeforeTheWorld) {
  Surface();
  World("coin", {1, 1}, {1, 1}, "Money");
  auto& canvas = Canvas_();
  MakeButton(canvas, "button", {1, 1});
  StepFrames(1);
  TapAt({1, 1});
  // The coin and the surface get no enter either, so the UI takes the hover along with the press.
  // The button's own entry comes from onClick alone.
  EXPECT_EQ(g_events, std::vector<std::string>{"button.click"});
}

struct UiClickCase {
  const char* name;
  std::vector<Vec2> path;  // moves while held, after pressing the button at (0, 0)
  Vec2 release;
  bool expectClick;
};

void PrintTo(const UiClickCase& c, std::ostream* os) { *os << c.name; }

class EngineInputUiClick : public EngineInput, public ::testing::WithParamInterface<UiClickCase> {};

// A button clicks only when the finger comes up on it; the press never falls through to the world.
TEST_P(EngineInputUiClick, ButtonClicksOnReleaseInside) {
  Surface();
  auto& canvas = Canvas_();
  Button* b = MakeButton(canvas, "button", {0, 0});
  StepFrames(1);
  Press({0, 0});
  StepFrames(1);
  EXPECT_TRUE(b->IsPressed());
  for (Vec2 p : GetParam().path) {
    Move(p);
    StepFrames(1);
  }
  Release(GetParam().release);
  StepFrames(1);
  // The pressed state ends with the release wherever the finger is, even when no click follows.
  EXPECT_FALSE(b->IsPressed());
  // Compares the whole log, so a single surface event would fail the test. In ReleasedOutside the
  // finger ends over the open surface, which must still hear nothing.
  EXPECT_EQ(g_events, GetParam().expectClick ? std::vector<std::string>{"button.click"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, EngineInputUiClick,
                         ::testing::Values(UiClickCase{"InPlace", {}, {0, 0}, true},
                                           UiClickCase{"OffAndBack", {{2, 0}, {0.1f, 0.1f}}, {0.1f, 0.1f}, true},
                                           UiClickCase{"ReleasedOutside", {{2, 0}}, {2, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The canvas sort order outranks the order in which buttons are made; within one canvas the later
// sibling is on top. Each tap reaches just one button.
TEST_F(EngineInput, LaterSiblingsAndHigherCanvasesAreOnTop) {
  auto& low = Canvas_(0);
  auto& high = Canvas_(5);
  MakeButton(high, "front", {0, 0});  // made first, but on the higher canvas
  MakeButton(low, "back", {0, 0});
  MakeButton(low, "sibling1", {2, 0});
  MakeButton(low, "sibling2", {2, 0});
  StepFrames(1);
  TapAt({0, 0});
  TapAt({2, 0});
  EXPECT_EQ(g_events, (std::vector<std::string>{"front.click", "sibling2.click"}));
}

// Three separate ways to switch off the top button, plus None as the control case in which it
// works.
enum class Block { ButtonOff, PanelOff, ButtonComponentOff, None };
struct DisabledCase {
  const char* name;
  Block how;
  const char* expect;  // who hears the tap
};

void PrintTo(const DisabledCase& c, std::ostream* os) { *os << c.name; }

class EngineInputDisabled : public EngineInput, public ::testing::WithParamInterface<DisabledCase> {};

TEST_P(EngineInputDisabled, ADisabledControlDoesNotTakeThePress) {
  Surface();
  auto& canvas = Canvas_();
  // Made before the group, so it lies beneath it and hears the tap whenever the top button does
  // not take it.
  MakeButton(canvas, "under", {0, 0});
  auto& group = Ui(canvas, "group", {0, 0});
  group.GetComponent<RectTransform>()->Stretch();
  auto* panel = group.AddComponent<Panel>();
  Button* top = MakeButton(group, "top", {0, 0});
  switch (GetParam().how) {
    case Block::ButtonOff:
      top->interactable = false;
      break;
    case Block::PanelOff:
      panel->interactable = false;
      break;
    case Block::ButtonComponentOff:
      top->SetEnabled(false);
      break;
    case Block::None:
      break;
  }
  StepFrames(1);
  TapAt({0, 0});
  ASSERT_FALSE(g_events.empty());
  EXPECT_EQ(g_events[0], GetParam().expect);
  top->Click();  // a click by code is refused the same way
  // With None the tap and the Click call give one click each, so 2. In the other cases both are
  // refused, so 0.
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "top.click"), GetParam().how == Block::None ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(, EngineInputDisabled,
                         ::testing::Values(DisabledCase{"Interactable", Block::None, "top.click"},
                                           DisabledCase{"NotInteractable", Block::ButtonOff, "under.click"},
                                           DisabledCase{"InsideAnOffPanel", Block::PanelOff, "under.click"},
                                           DisabledCase{"ComponentDisabled", Block::ButtonComponentOff, "under.click"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineInput, ADisabledButtonOverTheTankLetsTheTankHaveIt) {
  Surface();
  auto& canvas = Canvas_();
  MakeButton(canvas, "locked", {0, 0})->interactable = false;
  StepFrames(1);
  TapAt({0, 0});
  // Entry 0 is the surface's enter. With no other control beneath the locked button, the press
  // goes on to the world.
  EXPECT_EQ(g_events[1], "surface.down");
}

TEST_F(EngineInput, ARaycastImageSwallowsThePress) {
  Surface();
  auto& canvas = Canvas_();
  auto& shade = Ui(canvas, "shade", {0, 0});
  // The image has no handler and reports nothing, yet as a raycast target it keeps the press from
  // the surface, unlike a button that is switched off.
  shade.AddComponent<Image>()->raycastTarget = true;
  StepFrames(1);
  TapAt({0, 0});
  EXPECT_TRUE(g_events.empty());
}

TEST_F(EngineInput, ASliderFollowsTheFinger) {
  auto& canvas = Canvas_();
  auto& o = Ui(canvas, "slider", {0, 0});
  auto* s = o.AddComponent<Slider>();
  std::vector<float> seen;
  s->onValueChanged.Add(nullptr, [&](float v) { seen.push_back(v); });
  const Rect r = o.GetComponent<RectTransform>()->CanvasRect();
  // Turns a fraction of the slider's width into a screen point at half its height: 0.25 is a
  // quarter of the way from the left edge. Values above 1 lie beyond the right edge.
  auto at = [&](float t) { return Canvas::CanvasToScreen({r.x + t * r.w, r.y + r.h / 2}); };
  StepFrames(1);
  PressScreen(at(0.25f));
  StepFrames(1);
  MoveScreen(at(0.75f));
  StepFrames(1);
  MoveScreen(at(2.0f));  // past the end: clamped
  StepFrames(1);
  ReleaseScreen(at(2.0f));
  StepFrames(1);
  // The press sets a value by itself and each of the two moves sets another. The release at the
  // last position adds none.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 0.25f, 1e-3);
  EXPECT_NEAR(seen[1], 0.75f, 1e-3);
  EXPECT_FLOAT_EQ(seen[2], 1.0f);
}

TEST_F(EngineInput, ATextFieldTakesFocusOnReleaseAndLosesItOnAPressElsewhere) {
  Surface();
  auto& canvas = Canvas_();
  auto* field = Ui(canvas, "name", {0, 0}).AddComponent<TextInput>();
  std::vector<std::string> ended;
  field->onEndEdit.Add(nullptr, [&](const std::string& t) { ended.push_back(t); });
  StepFrames(1);
  TapAt({0, 0});
  EXPECT_TRUE(field->Focused());
  EXPECT_EQ(FocusedTextInput(), field);
  field->Insert("Bubbles");
  // The press on the tank takes the focus away and ends the edit, which reports the inserted text
  // exactly once.
  TapAt({3, 1});  // on the tank
  EXPECT_FALSE(field->Focused());
  EXPECT_EQ(ended, std::vector<std::string>{"Bubbles"});
}

TEST_F(EngineInput, PointerHooksNeverComeBeforeTheCreationHook) {
  Surface();
  Template coin{"zz_coin_input", [](SceneObject& o) {
                  o.AddComponent<Collider>()->SetBox({1, 1});
                  auto* r = o.AddComponent<SpriteRenderer>();
                  r->SetSortingLayer("Money");
                  o.AddComponent<Tappable>();
                }};
  // Uses up a creation pass before the coin exists, so the coin's OnCreate is still due when the
  // press arrives.
  StepFrames(1);
  // Made after the frame's creation pass, pressed at the start of the next frame.
  SceneObject* made = Instantiate(coin, {1, 1});
  Press({1, 1});
  StepFrames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"zz_coin_input(Clone).enter", "zz_coin_input(Clone).down"}));
  // Means something only together with the log check above, which proves that pointer hooks did
  // run.
  EXPECT_TRUE(made->GetComponent<Tappable>()->createdFirst);
}

TEST_F(EngineInput, APressedObjectRemovedBeforeTheReleaseIsLeftAlone) {
  Surface();
  auto& coin = World("coin", {1, 1}, {1, 1}, "Money");
  StepFrames(1);
  Press({1, 1});
  StepFrames(1);
  // Destroyed while the finger is still down. The coin then gets no up, click or exit, and the
  // surface now under the finger gets no events in its place.
  Destroy(&coin);
  Release({1, 1});
  StepFrames(2);
  EXPECT_EQ(g_events, (std::vector<std::string>{"coin.enter", "coin.down"}));
  // The press itself must still end, although its target is gone.
  EXPECT_FALSE(engine().Input().PointerHeld());
}

TEST_F(EngineInput, PointerStateAndTheBackKey) {
  int backs = 0;
  engine().Input().back.Add(nullptr, [&] { ++backs; });
  Press({1, 0.5f});
  StepFrames(1);
  EXPECT_TRUE(engine().Input().PointerHeld());
  EXPECT_TRUE(engine().Input().PressedThisFrame());
  EXPECT_NEAR(engine().Input().PointerWorld().x, 1.0f, 1e-3);
  EXPECT_NEAR(engine().Input().PointerWorld().y, 0.5f, 1e-3);
  // A second frame with the finger still down: the held state lasts, but the pressed flag covers
  // only the frame that handled the press.
  StepFrames(1);
  EXPECT_FALSE(engine().Input().PressedThisFrame());
  Release({1, 0.5f});
  // Queued alongside the release; one frame handles both, and the signal fires once.
  engine().Input().QueueBack();
  StepFrames(1);
  EXPECT_FALSE(engine().Input().PointerHeld());
  EXPECT_TRUE(engine().Input().ReleasedThisFrame());
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace aq
