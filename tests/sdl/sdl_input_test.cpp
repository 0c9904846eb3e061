// Pointer, key and text events pushed into SDL's real queue, pumped by the backend's input router
// and delivered by the engine's frame.
#include "platform/sdl/sdl_input.h"

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "sdl/sdl_support.h"

namespace aq::test {
namespace {

// Counts what reaches an object and leaves the event untouched. The counts are public so that a
// test with several cases can zero them in between.
class Counter final : public Behaviour {
 public:
  void OnPointerDown(PointerEvent&) override { ++downs; }
  void OnPointerEnter(PointerEvent&) override { ++enters; }
  void OnPointerClick(PointerEvent&) override { ++clicks; }
  int downs = 0, enters = 0, clicks = 0;
};

class SdlInputRouting : public SdlSceneTest {
 protected:
  void SetUp() override {
    SdlSceneTest::SetUp();
    // SDL's queue belongs to the whole process, so events left by an earlier test would otherwise
    // reach the first Pump.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Window and screen sizes agree here, so mouse coordinates need no scaling unless a test sets
    // one.
    input.SetWindowSize(1280, 720);
    Camera::SetScreenSize(1280, 720);
    // The tank's touch surface: the whole view, on the back layer.
    surface = Touchable("Surface", {0, 0}, "Background", [](Collider& c) { c.SetBox({8, 4.5f}); });
    // Radius 0.4 around x = 1 covers 0.6 to 1.4: a press at 0.8 also meets the button, one at 1.3
    // only the fish and the surface behind it.
    fish = Touchable("Fish", {1, 0}, "Fish", [](Collider& c) { c.SetCircle(0.4f); });
    coin = Touchable("Coin", {-2, 1}, "Money", [](Collider& c) { c.SetCircle(0.2f); });
    // A button over the fish's left half.
    SceneObject& canvas = CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>()->Stretch();
    SceneObject& b = CreateObject("Button", &canvas);
    // Goes from world to screen to canvas units so that the button sits over the fish. The
    // camera's screen size must already be set.
    const Vec2 at = Canvas::ScreenToCanvas(Camera::WorldToScreen({0.8f, 0}));
    b.AddComponent<RectTransform>()->Place({0, 0}, {60, 60}, at);
    buttonImage = b.AddComponent<Image>();
    button = b.AddComponent<Button>();
    button->onClick.Add(nullptr, [this] { ++clicks; });
    StepFrames(1);
  }
  // The caller's shape function sizes the collider. The sorting layer matters as much, since the
  // surface lies under everything and must lose to whatever is in front.
  template <class F>
  Counter* Touchable(const char* name, Vec2 pos, const char* layer, F shape) {
    SceneObject& o = CreateObject(name);
    o.transform.localPosition = pos;
    o.AddComponent<SpriteRenderer>()->SetSortingLayer(layer);
    shape(*o.AddComponent<Collider>());
    return o.AddComponent<Counter>();
  }
  // SDL_PushEvent wants a non-const pointer, hence the copy. It returns 1 only when the event was
  // queued, so a filtered event fails as well. The ASSERT leaves this helper, not the calling
  // test.
  void Push(const SDL_Event& e) {
    SDL_Event copy = e;
    ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
  }
  // Motion and button events use different members of SDL's event union, so the type decides which
  // one is filled. Positions are cut to whole pixels, as SDL's mouse fields are integers.
  void Mouse(Uint32 type, Vec2 world, Uint32 which = 0) {
    const Vec2 p = Camera::WorldToScreen(world);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = static_cast<int>(p.x);
      e.motion.y = static_cast<int>(p.y);
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(p.x);
      e.button.y = static_cast<int>(p.y);
    }
    Push(e);
  }
  // SDL reports fingers as fractions of the window from 0 to 1, so pixels are divided by the 1280
  // x 720 screen the camera uses.
  void Finger(Uint32 type, SDL_FingerID id, Vec2 world, SDL_TouchID touch = 7) {
    const Vec2 p = Camera::WorldToScreen(world);
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = p.x / 1280.0f;
    e.tfinger.y = p.y / 720.0f;
    Push(e);
  }
  // Only the scancode is set and no key-up follows, so the router has to act on the scancode of
  // the key-down alone.
  void Key(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    Push(e);
  }
  // The app's loop, one pass: drain SDL's queue into the router, then a frame.
  void Loop() {
    input.Pump(engine());
    // Runs between the pump and the frame: it sees focus changed by the pump or by the test, while
    // focus changed inside the frame waits for the next pass.
    input.SyncTextInput();
    StepFrames(1);
  }
  // Press and release go through separate passes, so each gets a frame of its own.
  void Tap(Vec2 world) {
    Mouse(SDL_MOUSEBUTTONDOWN, world);
    Loop();
    Mouse(SDL_MOUSEBUTTONUP, world);
    Loop();
  }

  // The router under test belongs to the fixture; the pointers below refer to components owned by
  // their scene objects.
  SdlInput input;
  Counter *surface = nullptr, *fish = nullptr, *coin = nullptr;
  Image* buttonImage = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(SdlInputRouting, APressGoesToTheButtonThenTheObjectThenTheSurface) {
  struct Case {
    const char* name;
    Vec2 at;
    bool interactable;
    bool blocksRaycasts;  // the button's image stops presses that the button does not take
    int clicks, fishDowns, surfaceDowns;
  };
  // Every point here lies on the surface, so it counts a press only when nothing in front took it.
  // The last two cases differ only in whether the image blocks.
  const Case cases[] = {
      {"button over the fish", {0.8f, 0}, true, false, 1, 0, 0},
      {"fish outside the button", {1.3f, 0}, true, false, 0, 1, 0},
      {"open water", {-1, -1}, true, false, 0, 0, 1},
      {"a disabled button lets the press through", {0.8f, 0}, false, false, 0, 1, 0},
      {"a disabled button on a blocking image swallows it", {0.8f, 0}, false, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button->interactable = c.interactable;
    buttonImage->raycastTarget = c.blocksRaycasts;
    // The cases share one scene, so the counts start over each time.
    clicks = fish->downs = surface->downs = 0;
    Tap(c.at);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(fish->downs, c.fishDowns);
    EXPECT_EQ(surface->downs, c.surfaceDowns);
  }
}

TEST_F(SdlInputRouting, AFingerSlidingOntoACoinEntersIt) {
  Finger(SDL_FINGERDOWN, 1, {-3, 1});
  Loop();
  EXPECT_EQ(surface->downs, 1);
  EXPECT_EQ(coin->enters, 0);
  // The coin reaches 0.2 around x = -2: the first move stops 0.5 short, the second lands on its
  // centre. Both arrive in one pass and must give exactly one enter.
  Finger(SDL_FINGERMOTION, 1, {-2.5f, 1});
  Finger(SDL_FINGERMOTION, 1, {-2, 1});
  Loop();
  EXPECT_EQ(coin->enters, 1);
  EXPECT_EQ(coin->downs, 0) << "the press stays with what it first touched";
  Finger(SDL_FINGERUP, 1, {-2, 1});
  Loop();
  EXPECT_FALSE(engine().Input().PointerHeld());
}

TEST_F(SdlInputRouting, OnePointerOnly) {
  // A second finger and the mouse a touch screen makes up are both ignored.
  Finger(SDL_FINGERDOWN, 1, {-1, -1});
  Finger(SDL_FINGERDOWN, 2, {1.3f, 0});
  // SDL_TOUCH_MOUSEID marks mouse events that SDL makes out of touches; taking them would count
  // one touch twice. Like the second finger it aims at the fish, where a leak would show.
  Mouse(SDL_MOUSEBUTTONDOWN, {1.3f, 0}, SDL_TOUCH_MOUSEID);
  Loop();
  EXPECT_EQ(surface->downs, 1);
  EXPECT_EQ(fish->downs, 0);
  Finger(SDL_FINGERMOTION, 2, {-2, 1});  // the second finger moving onto the coin
  Loop();
  EXPECT_EQ(coin->enters, 0);
  Finger(SDL_FINGERUP, 2, {1.3f, 0});
  Loop();
  EXPECT_TRUE(engine().Input().PointerHeld()) << "only the first finger lifts the pointer";
  Finger(SDL_FINGERUP, 1, {-1, -1});
  Loop();
  EXPECT_FALSE(engine().Input().PointerHeld());
  // Once the pointer is free a real mouse press counts.
  Tap({1.3f, 0});
  EXPECT_EQ(fish->downs, 1);
}

TEST_F(SdlInputRouting, HighDpiWindowsScaleMouseAndFingerPositions) {
  // A 640 x 360 window drawn at 1280 x 720 pixels.
  input.SetWindowSize(640, 360);
  // Mouse positions arrive in window units, so (100, 50) becomes pixel (200, 100).
  input.SetPixelScale({2.0f, 2.0f});
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;
  Push(e);
  Loop();
  EXPECT_EQ(engine().Input().PointerScreen(), Vec2(200, 100));
  // The pointer must be released first, or the finger below would be ignored as a second pointer.
  e.type = SDL_MOUSEBUTTONUP;
  Push(e);
  Loop();
  // The middle of the screen becomes the fraction 0.5, and 0.5 * 640 * 2 is 640 again. The checks
  // allow a pixel for the trip through world coordinates.
  Finger(SDL_FINGERDOWN, 3, Camera::ScreenToWorld({640, 360}));
  Loop();
  EXPECT_NEAR(engine().Input().PointerScreen().x, 640, 1);
  EXPECT_NEAR(engine().Input().PointerScreen().y, 360, 1);
}

TEST_F(SdlInputRouting, BackKeysAndTextFields) {
  int backs = 0;
  // The handler holds a reference to a local, so no back event may be delivered after this test
  // returns.
  engine().Input().back.Add(nullptr, [&] { ++backs; });
  Key(SDL_SCANCODE_ESCAPE);
  Key(SDL_SCANCODE_AC_BACK);
  Loop();
  EXPECT_EQ(backs, 2);

  SceneObject& field = CreateObject("Name", &button->Object());
  field.AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {200, 50});
  auto* text = field.AddComponent<TextInput>();
  std::string typed;
  engine().Input().textInput.Add(nullptr, [&](const std::string& t) { typed += t; });
  Loop();
  EXPECT_FALSE(SDL_IsTextInputActive()) << "no keyboard while nothing has focus";
  text->Focus();
  Loop();
  EXPECT_TRUE(SDL_IsTextInputActive());
  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  // Editing text is the input method's unfinished syllable. The field shows it as its composition
  // until SDL_TEXTINPUT commits the result.
  SDL_strlcpy(e.edit.text, "ㅁ", sizeof(e.edit.text));
  Push(e);
  Loop();
  EXPECT_EQ(text->Composition(), "ㅁ");
  // The event is a union, so it is cleared before another member is filled.
  e = {};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "물고기", sizeof(e.text.text));
  Push(e);
  // Queued behind the text in the same pass, so order matters. Backspace must remove a whole
  // character, three bytes in UTF-8, leaving two of the three syllables.
  Key(SDL_SCANCODE_BACKSPACE);
  Loop();
  EXPECT_EQ(text->text, "물고");
  // Listeners get the text as committed; the later backspace does not change what they heard.
  EXPECT_EQ(typed, "물고기");
  EXPECT_TRUE(text->Composition().empty());
  // Back while typing closes the field first; the game hears nothing.
  Key(SDL_SCANCODE_ESCAPE);
  Loop();
  EXPECT_FALSE(text->Focused());
  EXPECT_EQ(backs, 2);
  EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace aq::test
