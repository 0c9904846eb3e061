#pragma once
// Builders for the shell's widgets, so scene files read as layout: a canvas, nodes placed by
// anchor on the 1280 x 720 reference canvas, images, localized labels, buttons, sliders.
#include <functional>
#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace aq::ui {

inline constexpr Color kInk = Color::Bytes(23, 58, 99);        // navy text on light art
inline constexpr Color kCream = Color::Bytes(255, 251, 235);   // light text on dark art
inline constexpr Color kGold = {0.99607843f, 0.8862745f, 0.0f, 1.0f};
inline constexpr Color kLocked = Color::Bytes(200, 208, 220);
inline constexpr Color kDim = {0.02f, 0.08f, 0.18f, 0.62f};

// Makes o a canvas root covering the window.
SceneObject& MakeCanvas(SceneObject& o, int sortOrder);
// A child placed at an anchor point of its parent.
SceneObject& Node(SceneObject& parent, std::string_view name, Vec2 anchor, Vec2 size, Vec2 offset = {});
// A child stretched over its parent with insets.
SceneObject& Fill(SceneObject& parent, std::string_view name, float inset = 0.0f);

// An image of a baked sprite; disabled (draws nothing) while that sprite does not exist.
Image& AddImage(SceneObject& o, std::string_view sprite, Color color = Color::White());
// A plain box of colour.
Image& AddSolid(SceneObject& o, Color color);
// A label whose text follows the selected language.
Label& AddText(SceneObject& o, std::string_view key, float fontSize, Color color = kCream,
               TextAlign align = TextAlign::Center);
// A label with text of its own (names, numbers).
Label& AddPlainText(SceneObject& o, std::string_view text, float fontSize, Color color = kCream,
                    TextAlign align = TextAlign::Center);

struct ButtonParts {
  SceneObject* object = nullptr;
  Button* button = nullptr;
  Image* image = nullptr;
  Label* label = nullptr;  // null on icon buttons
  Image* icon = nullptr;
};
// A wide button with a localized caption and an optional icon at its left.
ButtonParts TextButton(SceneObject& parent, std::string_view name, std::string_view key, Vec2 anchor, Vec2 size,
                       Vec2 offset = {}, std::string_view icon = "");
// A round button with an icon.
ButtonParts IconButton(SceneObject& parent, std::string_view name, std::string_view icon, Vec2 anchor,
                       float size, Vec2 offset = {});
// Calls fn on click for as long as owner lives.
void OnClick(const ButtonParts& b, const Entity* owner, std::function<void()> fn);

// A horizontal slider 0..1 (drawn with the engine's track, fill and knob).
Slider& AddSlider(SceneObject& parent, std::string_view name, Vec2 anchor, float width, Vec2 offset = {});

// A full-window dim layer that swallows presses meant for what lies beneath.
SceneObject& Blocker(SceneObject& parent, Color color = kDim);

// Keeps a label whose text its owner writes (names, numbers) within its box's width, shrinking it
// as a localized label shrinks (down to half of its size), and its size back when the text fits.
class FitToBox final : public Behaviour {
 public:
  void Frame() override;

 private:
  std::string fitted_;
  float baseSize_ = 0.0f;
};

// Makes a locked button answer a tap: a short shake and the refusal sound, while lock (the
// lock badge) shows; without a lock, every tap.
class LockedFeedback final : public Behaviour {
 public:
  static constexpr float kSeconds = 0.35f;
  static constexpr float kAmplitude = 10.0f;  // canvas units
  Ref<SceneObject> lock;
  void OnCreate() override;
  void Frame() override;
  void Shake();
  bool Shaking() const { return left_ > 0.0f; }

 private:
  float left_ = 0.0f;
  float restX_ = 0.0f;
};
// Adds the feedback to a button, shown while lock is.
LockedFeedback& AddLockedFeedback(const ButtonParts& button, SceneObject* lock);

// Keeps a label and a small control after it centred as one group about the label's anchor: the
// label centres left of the anchor by half the control's room, the control follows its text end.
class FollowTextEnd final : public Behaviour {
 public:
  Ref<Label> label;
  float room = 0.0f;  // the control's width and the gap before it
  void Frame() override;
};

}  // namespace aq::ui
