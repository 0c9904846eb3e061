/*
 * Builds UI nodes out of platform components and adds small behaviours that adjust them each
 * frame. The builders stack: Node and Fill place an object, AddImage and AddText dress it, and the
 * button makers combine these and return the parts for further wiring. Captions given by key get a
 * LocalizedLabel beside their Label. FitToBox, FollowTextEnd and LockedFeedback look up their
 * sibling components when they run and do nothing while a needed one is absent.
 */
#include "shell/ui_kit.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/object.h"
#include "platform/time.h"
#include "shell/localized_label.h"
#include "shell/strings.h"

namespace aq::ui {

SceneObject& MakeCanvas(SceneObject& o, int sortOrder) {
  o.AddComponent<Canvas>()->sortOrder = sortOrder;
  o.AddComponent<RectTransform>()->Stretch();
  return o;
}

SceneObject& Node(SceneObject& parent, std::string_view name, Vec2 anchor, Vec2 size, Vec2 offset) {
  SceneObject& o = parent.AddChild(name);
  o.AddComponent<RectTransform>()->Place(anchor, size, offset);
  return o;
}

SceneObject& Fill(SceneObject& parent, std::string_view name, float inset) {
  SceneObject& o = parent.AddChild(name);
  o.AddComponent<RectTransform>()->Stretch(inset, inset, inset, inset);
  return o;
}

Image& AddImage(SceneObject& o, std::string_view sprite, Color color) {
  auto* img = o.AddComponent<Image>();
  img->SetSprite(sprite);
  img->color = color;
  // A sprite-less image paints a solid box; art that is not baked yet should paint nothing.
  if (!img->sprite) img->SetEnabled(false);
  // The component is returned even when disabled, so callers can go on setting its fields.
  return *img;
}

Image& AddSolid(SceneObject& o, Color color) {
  auto* img = o.AddComponent<Image>();
  img->color = color;
  return *img;
}

Label& AddPlainText(SceneObject& o, std::string_view text, float fontSize, Color color, TextAlign align) {
  auto* l = o.AddComponent<Label>();
  l->text = std::string(text);
  l->fontSize = fontSize;
  l->color = color;
  l->align = align;
  l->bold = true;
  l->outline = true;
  return *l;
}

Label& AddText(SceneObject& o, std::string_view key, float fontSize, Color color, TextAlign align) {
  // The label starts empty because its text is identified by the key given to LocalizedLabel.
  Label& l = AddPlainText(o, "", fontSize, color, align);
  o.AddComponent<LocalizedLabel>()->key = std::string(key);
  return l;
}

ButtonParts TextButton(SceneObject& parent, std::string_view name, std::string_view key, Vec2 anchor, Vec2 size,
                       Vec2 offset, std::string_view icon) {
  ButtonParts p;
  SceneObject& o = Node(parent, name, anchor, size, offset);
  p.object = &o;
  p.image = &AddImage(o, "ui_button");
  p.button = o.AddComponent<Button>();
  p.button->pressedSprite = Assets::GetSprite("ui_button_pressed");
  p.button->disabledSprite = Assets::GetSprite("ui_button_disabled");
  // With a height of 90 the icon is 55.8 wide and spans 18 to 73.8; the text then starts at 79.8,
  // a gap of 6.
  const float iconSize = size.y * 0.62f;
  float textLeft = 18.0f;
  if (!icon.empty()) {
    SceneObject& i = Node(o, "Icon", {0.0f, 0.5f}, {iconSize, iconSize}, {18.0f + iconSize * 0.5f, 2.0f});
    p.icon = &AddImage(i, icon);
    p.icon->preserveAspect = true;
    textLeft = 24.0f + iconSize;
  }
  SceneObject& t = o.AddChild("Text");
  t.AddComponent<RectTransform>()->Stretch(textLeft, 8.0f, 18.0f, 12.0f);
  p.label = &AddText(t, key, size.y * 0.36f, kCream);
  return p;
}

ButtonParts IconButton(SceneObject& parent, std::string_view name, std::string_view icon, Vec2 anchor, float size,
                       Vec2 offset) {
  ButtonParts p;
  SceneObject& o = Node(parent, name, anchor, {size, size}, offset);
  p.object = &o;
  p.image = &AddImage(o, "ui_button_round");
  p.image->preserveAspect = true;
  p.button = o.AddComponent<Button>();
  // The icon sits slightly above the centre: for size 100 it is 60 wide and raised by 4.
  SceneObject& i = Node(o, "Icon", {0.5f, 0.5f}, {size * 0.6f, size * 0.6f}, {0.0f, size * 0.04f});
  p.icon = &AddImage(i, icon);
  p.icon->preserveAspect = true;
  return p;
}

void OnClick(const ButtonParts& b, const Entity* owner, std::function<void()> fn) {
  b.button->onClick.Add(owner, std::move(fn));
}

Slider& AddSlider(SceneObject& parent, std::string_view name, Vec2 anchor, float width, Vec2 offset) {
  // The slider draws its own track, fill and knob (knob 1.6 x the height).
  SceneObject& o = Node(parent, name, anchor, {width, 36.0f}, offset);
  auto* s = o.AddComponent<Slider>();
  s->minValue = 0.0f;
  s->maxValue = 1.0f;
  return *s;
}

SceneObject& Blocker(SceneObject& parent, Color color) {
  SceneObject& o = Fill(parent, "Blocker");
  Image& img = AddSolid(o, color);
  // The full-size image has to be a raycast target to catch taps meant for what lies beneath it.
  img.raycastTarget = true;
  return o;
}

void FitToBox::Frame() {
  auto* l = GetComponent<Label>();
  auto* rt = GetComponent<RectTransform>();
  // Fitting runs only when the text changes; a new box width alone does not trigger it.
  if (!l || !rt || l->text == fitted_) return;
  // The base size is taken once, before any shrinking. Reading the label's size on every fit would
  // shrink an already shrunk caption, and it could not grow back for a shorter text.
  if (baseSize_ <= 0.0f) {
    const auto* loc = GetComponent<LocalizedLabel>();
    baseSize_ = loc && loc->BaseFontSize() > 0.0f ? loc->BaseFontSize() : l->fontSize;
  }
  fitted_ = l->text;
  l->fontSize = FittedFontSize(l->text, baseSize_, rt->CanvasRect().w);
}

void FollowTextEnd::Frame() {
  const Label* l = label.Get();
  auto* rt = GetComponent<RectTransform>();
  if (!l || !rt) return;
  auto* lrt = l->GetComponent<RectTransform>();
  if (!lrt) return;
  float widest = 0.0f;
  const auto lines = static_cast<size_t>(std::count(l->text.begin(), l->text.end(), '\n')) + 1;
  for (size_t n = 0; n < lines; ++n) widest = std::max(widest, EstimateTextWidth(LineOf(l->text, n), l->fontSize));
  // Label and follower are shifted as a pair. With room 40 and a widest line of 200, the label
  // moves to -20 and the follower to 100. If both share an anchor and the text is centred, it ends
  // at 80, half the room before the follower's centre.
  lrt->anchoredPosition.x = -0.5f * room;
  rt->anchoredPosition.x = lrt->anchoredPosition.x + 0.5f * widest + 0.5f * room;
}

void LockedFeedback::OnCreate() {
  if (auto* b = GetComponent<Button>())
    b->onClick.Add(this, [this] {
      const SceneObject* l = lock.Get();
      // An unset lock counts as locked, so the button shakes; with a lock set, it shakes only
      // while that object is active.
      if (!l || l->ActiveSelf()) Shake();
    });
}

void LockedFeedback::Shake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  // The rest position is read only when no shake is running. A second tap during a shake would
  // otherwise store a displaced x and leave the button there.
  if (left_ <= 0.0f) restX_ = rt->anchoredPosition.x;
  left_ = kSeconds;
  if (auto* au = GetComponent<AudioSource>()) au->PlayOneShot("fx_nomoney");
}

void LockedFeedback::Frame() {
  if (left_ <= 0.0f) return;
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  // Unscaled: the menu may sit under a paused clock.
  left_ = std::max(0.0f, left_ - Time::UnscaledDelta());
  const float t = kSeconds - left_;
  // The swing runs at 9 cycles per second and shrinks with the time left. At zero the offset
  // vanishes, so the button ends exactly at restX_.
  rt->anchoredPosition.x = restX_ + kAmplitude * (left_ / kSeconds) * std::sin(t * 2.0f * 3.14159265f * 9.0f);
}

LockedFeedback& AddLockedFeedback(const ButtonParts& button, SceneObject* lock) {
  // Shake plays its sound through this source and stays silent without one.
  button.object->AddComponent<AudioSource>();
  auto* f = button.object->AddComponent<LockedFeedback>();
  f->lock = lock;
  return *f;
}

}  // namespace aq::ui
