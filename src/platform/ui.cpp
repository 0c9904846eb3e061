/*
 * Computes UI rectangles and routes pointer presses to widgets. Layout is worked out from the
 * parent chain on each query, so nothing has to be invalidated when an anchor changes. A press is
 * converted to canvas units, searched front to back through the enabled canvases, and the object
 * it lands on is remembered by handle until release. Sliders follow from the press onwards, while
 * buttons click and text inputs take focus only on release. Focus is one slot for the whole
 * process, shared by the text inputs and the router.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace aq {

// Taking the smaller ratio keeps the whole reference area visible: a 2560 x 1080 window gives
// min(2, 1.5) = 1.5, so FullRect is about 1707 x 720 units.
float Canvas::Scale() {
  return std::min(Camera::ScreenWidth() / kRefWidth, Camera::ScreenHeight() / kRefHeight);
}
Rect Canvas::FullRect() {
  const float s = Scale();
  return {0, 0, Camera::ScreenWidth() / s, Camera::ScreenHeight() / s};
}
// Screen y grows downwards and canvas y upwards, hence the flip: at scale 1 in a 720 pixel high
// window, screen y 20 becomes canvas y 700.
Vec2 Canvas::ScreenToCanvas(Vec2 p) {
  const float s = Scale();
  return {p.x / s, (Camera::ScreenHeight() - p.y) / s};
}
Vec2 Canvas::CanvasToScreen(Vec2 c) {
  const float s = Scale();
  return {c.x * s, Camera::ScreenHeight() - c.y * s};
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 offset) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  anchoredPosition = offset;
}
// Insets turn into a size correction and a shift of the centre. In a parent 200 wide, l = 10 and r
// = 30 give sizeDelta.x -40 and anchoredPosition.x -10, so the result spans 10 to 170.
void RectTransform::Stretch(float l, float b, float r, float t) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(l + r), -(b + t)};
  anchoredPosition = {(l - r) * 0.5f, (b - t) * 0.5f};
}

Rect RectTransform::CanvasRect() const {
  // The window is the fallback for a root and also for an object whose direct parent has no
  // RectTransform; the search does not go on to the grandparent.
  Rect parent = Canvas::FullRect();
  if (SceneObject* p = Object().Parent())
    if (auto* pr = p->GetComponent<RectTransform>()) parent = pr->CanvasRect();
  const float minX = parent.x + anchorMin.x * parent.w, maxX = parent.x + anchorMax.x * parent.w;
  const float minY = parent.y + anchorMin.y * parent.h, maxY = parent.y + anchorMax.y * parent.h;
  // With equal anchors the span is zero and sizeDelta is the size itself; with separate anchors it
  // is added to the span, so negative values shrink the rectangle.
  const float w = (maxX - minX) + sizeDelta.x, h = (maxY - minY) + sizeDelta.y;
  const float px = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
  const float py = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
  return {px - w * pivot.x, py - h * pivot.y, w, h};
}

namespace {
// The walk starts at the object itself, so a panel on the same object counts too. A disabled panel
// has no say.
bool PanelsAllow(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->Parent())
    if (auto* panel = p->GetComponent<Panel>(); panel && panel->Enabled() && !panel->interactable) return false;
  return true;
}
// The pointer alone could outlive its object, so FocusedTextInput trusts it only while the handle
// still resolves to the same address.
TextInput* g_focused = nullptr;
Handle g_focusedHandle;
}  // namespace

bool Button::IsInteractable() const { return interactable && IsActiveAndEnabled() && PanelsAllow(Object()); }

void Button::Click() {
  // Checked again here because the control may have been switched off between press and release.
  if (!IsInteractable()) return;
  if (!clickSound.empty()) Mixer::PlayGlobal(clickSound, Object().name);
  onClick.Fire();
}

void Slider::SetValueWithoutNotify(float v) {
  if (std::isnan(v)) return;  // a broken computation must not poison the value
  // std::clamp needs its low bound first, so the limits are sorted and a reversed range such as 10
  // to 0 still works.
  value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}
void Slider::SetValue(float v) {
  const float old = value_;
  SetValueWithoutNotify(v);
  // The comparison uses the clamped value, so pushing further past an end that is already reached
  // fires nothing.
  if (value_ != old) onValueChanged.Fire(value_);
}
float Slider::Normalized() const { return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue); }

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  // Continuation bytes look like 10xxxxxx and are skipped, so a two-byte character counts once.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// A handle can come back to life in a later engine with another object, so the pointer must match too.
TextInput* FocusedTextInput() { return ResolveHandle(g_focusedHandle) == g_focused ? g_focused : nullptr; }

void TextInput::Focus() {
  if (!interactable) return;
  // The old field ends first, so its onEndEdit listeners run before this field takes the slot.
  if (TextInput* other = FocusedTextInput(); other && other != this) other->EndEdit();
  focused_ = true;
  g_focused = this;
  g_focusedHandle = GetHandle();
}

void TextInput::EndEdit() {
  if (!focused_) return;
  // State is cleared before the event fires, so a listener that calls EndEdit again stops at the
  // check above.
  focused_ = false;
  composition_.clear();
  if (g_focused == this) {
    g_focused = nullptr;
    g_focusedHandle = {};
  }
  onEndEdit.Fire(text);
}

namespace {
// Length of the well-formed UTF-8 sequence at s[i] and its code point; 0 when malformed.
size_t DecodeUtf8(std::string_view s, size_t i, uint32_t& cp) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  size_t len = 0;
  if (c < 0x80) len = 1, cp = c;
  else if (c >= 0xC2 && c <= 0xDF) len = 2, cp = c & 0x1Fu;
  else if (c >= 0xE0 && c <= 0xEF) len = 3, cp = c & 0x0Fu;
  else if (c >= 0xF0 && c <= 0xF4) len = 4, cp = c & 0x07u;
  else return 0;
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3Fu);
  }
  // Smallest code point allowed for each length. E0 80 AF decodes to 0x2F, which is below 0x800
  // for three bytes and so is rejected.
  const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;  // overlong, surrogate
  return len;
}
}  // namespace

void TextInput::Insert(std::string_view utf8) {
  // Zero or a negative maxLength means no limit. The limit counts code points, not bytes: with 19
  // of 20 used, inserting "ab" appends only "a".
  const size_t room = maxLength > 0 ? static_cast<size_t>(maxLength) : SIZE_MAX;
  size_t have = Utf8Length(text);
  const std::string before = text;
  for (size_t i = 0; i < utf8.size() && have < room;) {
    uint32_t cp = 0;
    const size_t len = DecodeUtf8(utf8, i, cp);
    if (len == 0) {  // a broken byte is dropped, the rest still counts
      ++i;
      continue;
    }
    // Covers both control ranges and DEL. A skipped control character uses up no room.
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    if (!control) {
      text.append(utf8.substr(i, len));
      ++have;
    }
    i += len;
  }
  // Pending composition text ends with any insert, even one that added nothing.
  composition_.clear();
  if (text != before) onValueChanged.Fire(text);
}

void TextInput::Backspace() {
  if (text.empty()) return;
  // Steps back over continuation bytes so a whole code point goes; cutting inside one would leave
  // malformed text.
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
  onValueChanged.Fire(text);
}

// Presses go to the topmost interactable control; raycast-target images swallow presses.
class UiSystem final : public UiRouter {
 public:
  bool PointerDown(const PointerEvent& e) override {
    SceneObject* hit = nullptr;
    bool blocked = false;
    Find(Canvas::ScreenToCanvas(e.screen), hit, blocked);
    // This comes before the early return, so pressing empty space or a blocking image also ends
    // editing. Pressing the focused field itself does not.
    if (TextInput* f = FocusedTextInput(); f && (!hit || hit->GetComponent<TextInput>() != f)) f->EndEdit();
    if (!hit) return blocked;
    // Kept as a handle because the object may be destroyed before the pointer moves or is
    // released.
    pressed_ = hit->GetHandle();
    if (auto* b = hit->GetComponent<Button>()) b->pressed_ = true;
    if (auto* s = hit->GetComponent<Slider>()) Drag(*s, e);
    return true;
  }
  void PointerMove(const PointerEvent& e) override {
    auto* o = static_cast<SceneObject*>(ResolveHandle(pressed_));
    if (!o) return;
    // A slider keeps following after the pointer leaves its rectangle; a button only shows as
    // pressed while the pointer is over it.
    if (auto* s = o->GetComponent<Slider>()) Drag(*s, e);
    if (auto* b = o->GetComponent<Button>()) {
      auto* rt = o->GetComponent<RectTransform>();
      b->pressed_ = rt && rt->CanvasRect().Contains(Canvas::ScreenToCanvas(e.screen));
    }
  }
  void PointerUp(const PointerEvent& e) override {
    auto* o = static_cast<SceneObject*>(ResolveHandle(pressed_));
    // Forgotten before anything else, so the press ends even when its object is gone.
    pressed_ = {};
    if (!o) return;
    auto* rt = o->GetComponent<RectTransform>();
    const bool inside = rt && rt->CanvasRect().Contains(Canvas::ScreenToCanvas(e.screen));
    if (auto* b = o->GetComponent<Button>()) {
      b->pressed_ = false;
      if (inside) b->Click();
    }
    if (auto* t = o->GetComponent<TextInput>(); t && inside) t->Focus();
  }
  bool Hits(Vec2 screen) const override {
    SceneObject* hit = nullptr;
    bool blocked = false;
    Find(Canvas::ScreenToCanvas(screen), hit, blocked);
    return hit || blocked;
  }

 private:
  // The first enabled widget decides. One that is not interactable yields false, and Walk then
  // goes on to test the object's image.
  static bool Interactive(const SceneObject& o) {
    if (auto* b = o.GetComponent<Button>(); b && b->Enabled()) return b->IsInteractable();
    if (auto* s = o.GetComponent<Slider>(); s && s->Enabled()) return s->interactable && PanelsAllow(o);
    if (auto* t = o.GetComponent<TextInput>(); t && t->Enabled()) return t->interactable && PanelsAllow(o);
    return false;
  }
  // Walks front to back: later canvases (by sort order) and later siblings are on top.
  static void Find(Vec2 p, SceneObject*& hit, bool& blocked) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : FindAll<Canvas>())
      if (c->Enabled()) canvases.push_back(c);
    // Stable, so canvases with equal sortOrder keep the order in which FindAll delivers them.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortOrder > b->sortOrder; });
    for (Canvas* c : canvases) {
      Walk(c->Object(), p, hit, blocked);
      if (hit || blocked) return;
    }
  }
  static void Walk(SceneObject& o, Vec2 p, SceneObject*& hit, bool& blocked) {
    if (o.IsDestroyed() || !o.ActiveSelf()) return;
    auto* panel = o.GetComponent<Panel>();
    // Leaves out the whole subtree, including the buttons inside it.
    if (panel && panel->Enabled() && !panel->blocksRaycasts) return;
    const auto& kids = o.Children();
    // Children are tested before the object's own rectangle, so a child reaching outside its
    // parent can still be hit.
    for (size_t i = kids.size(); i-- > 0;) {
      Walk(*kids[i], p, hit, blocked);
      if (hit || blocked) return;
    }
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt || !rt->CanvasRect().Contains(p)) return;
    if (Interactive(o)) {
      hit = &o;
      return;
    }
    if (auto* img = o.GetComponent<Image>(); img && img->Enabled() && img->raycastTarget) blocked = true;
  }
  static void Drag(Slider& s, const PointerEvent& e) {
    auto* rt = s.GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->CanvasRect();
    // For a slider at x 100, 200 wide, with range 0 to 10, a press at 150 gives t = 0.25 and value
    // 2.5. Zero width yields the minimum.
    float t = r.w > 0 ? (Canvas::ScreenToCanvas(e.screen).x - r.x) / r.w : 0.0f;
    s.SetValue(s.minValue + std::clamp(t, 0.0f, 1.0f) * (s.maxValue - s.minValue));
  }
  Handle pressed_;
};

void InstallUi() {
  // Static because the input router is given its address, which has to stay valid after this call
  // returns.
  static UiSystem ui;
  Engine::Current().Input().SetUi(&ui);
}

}  // namespace aq
