#pragma once
// Screen-space UI: canvases with a 1280 x 720 reference size, anchored rectangles and widgets.
#include <string>
#include <string_view>

#include "platform/assets.h"
#include "platform/event.h"
#include "platform/object.h"

namespace aq {

struct PointerEvent;

// Root of a UI tree. Canvas units: the reference size scaled to fit the window (y up).
class Canvas final : public Component {
 public:
  static constexpr float kRefWidth = 1280.0f;
  static constexpr float kRefHeight = 720.0f;
  int sortOrder = 0;
  // Pixels per canvas unit for the current window.
  static float Scale();
  // The whole window in canvas units (wider than 1280 on a long phone).
  static Rect FullRect();
  static Vec2 ScreenToCanvas(Vec2 screenPx);
  static Vec2 CanvasToScreen(Vec2 canvas);
};

// Placement of a UI object inside its parent's rectangle.
class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100.0f, 100.0f};
  // Convenience: anchor both corners at a point of the parent (0..1) and set size and offset.
  void Place(Vec2 anchor, Vec2 size, Vec2 offset = {});
  // Stretch to the parent with insets.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // The rectangle in canvas units.
  Rect CanvasRect() const;
};

enum class TextAlign { Left, Center, Right };

// The distance between the lines of a label, in units of its font size.
inline constexpr float kTextLinePitch = 1.25f;

class Label final : public Component {
 public:
  std::string text;
  float fontSize = 28.0f;  // canvas units
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  bool bold = false;
  bool outline = true;
  void SetText(std::string_view t) { text = std::string(t); }
};

class Image final : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  bool raycastTarget = false;  // blocks presses to what lies beneath
  bool preserveAspect = false;
  float fillAmount = 1.0f;     // horizontal fill for bars
  void SetSprite(std::string_view name) { sprite = Assets::GetSprite(name); }
};

class Button final : public Component {
 public:
  bool interactable = true;
  Event<> onClick;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.55f, 0.55f, 0.55f, 0.8f};
  const Sprite* pressedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;
  std::string clickSound = "fx_click";
  bool IsPressed() const { return pressed_; }
  bool IsInteractable() const;  // own flag and every enclosing panel's
  // Simulates a click (keyboard, tests); ignored when not interactable.
  void Click();

 private:
  friend class UiSystem;
  bool pressed_ = false;
};

class Slider final : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool interactable = true;
  Event<float> onValueChanged;
  float Value() const { return value_; }
  void SetValue(float v);               // fires onValueChanged when it changes
  void SetValueWithoutNotify(float v);
  float Normalized() const;

 private:
  float value_ = 0.0f;
};

class TextInput final : public Component {
 public:
  std::string text;
  std::string placeholder;
  int maxLength = 20;  // in code points; 0 = no limit
  bool interactable = true;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  bool Focused() const { return focused_; }
  const std::string& Composition() const { return composition_; }
  void Focus();
  void EndEdit();
  // Editing, as the backend's text events arrive (UTF-8). Control characters and malformed
  // bytes are dropped; the text keeps to maxLength code points.
  void Insert(std::string_view utf8);
  void Backspace();
  void SetComposition(std::string_view utf8) { composition_ = std::string(utf8); }

 private:
  bool focused_ = false;
  std::string composition_;
};

// An interactable group: switching it off disables every control inside.
class Panel final : public Component {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  float alpha = 1.0f;
};

// Routes the pointer to widgets; installed into the engine's input router.
class UiSystem;
void InstallUi();
// The text field that has focus, if any.
TextInput* FocusedTextInput();
// Number of UTF-8 code points.
size_t Utf8Length(std::string_view s);

}  // namespace aq
