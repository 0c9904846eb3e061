/*
 * Turns the engine's live components into one flat list of paint items in screen pixels, back to
 * front. Build gathers world renderers, then the UI, cuts whatever a full-window quad hides, and
 * groups the rest into batches. World items wait in world_ and are copied out through sorted keys,
 * while UI items go straight into items_ in the order of the tree walk. Batches and text items
 * refer to other entries by index, so the order of these passes matters.
 */
#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/time.h"

namespace aq {
namespace {

// Screen rectangle (x, y top-left) of a canvas rectangle (x, y bottom-left).
Rect CanvasToScreenRect(const Rect& c, float scale, int screenH) {
  // Canvas y runs up and screen y runs down, so the top edge comes from c.y + c.h. With scale 2 on
  // a screen 1000 high, y 100 and h 50 give a top of 1000 - 300 = 700 and a height of 100.
  return {c.x * scale, screenH - (c.y + c.h) * scale, c.w * scale, c.h * scale};
}

bool HasBorder(const Sprite& s) { return s.border[0] || s.border[1] || s.border[2] || s.border[3]; }

// Fits the sprite's borders into the destination: when the box is smaller than the two borders
// together, both shrink in proportion so the corners never overlap.
void SetBorders(DrawItem& it, const Sprite& s, float pxPerSpritePx) {
  // Source borders stay whole even when the destination ones shrink below, so small boxes show the
  // full corner art scaled down.
  for (int i = 0; i < 4; ++i) {
    it.srcBorder[i] = static_cast<float>(s.border[i]);
    it.dstBorder[i] = s.border[i] * pxPerSpritePx;
  }
  const float sx = it.dstBorder[0] + it.dstBorder[2], sy = it.dstBorder[1] + it.dstBorder[3];
  if (sx > it.size.x && sx > 0) {
    // Borders of 30 and 10 in a box 20 wide give k = 0.5, so they become 15 and 5 and leave the
    // middle column no width.
    const float k = it.size.x / sx;
    it.dstBorder[0] *= k;
    it.dstBorder[2] *= k;
  }
  if (sy > it.size.y && sy > 0) {
    const float k = it.size.y / sy;
    it.dstBorder[1] *= k;
    it.dstBorder[3] *= k;
  }
}

// World-space bounds of a pivoted, rotated, mirrored box.
Rect WorldBounds(Vec2 t, Vec2 size, Vec2 pivot, float degrees, bool mirror) {
  const float rad = degrees * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
  float x0 = -pivot.x * size.x, x1 = (1.0f - pivot.x) * size.x;
  const float y0 = -pivot.y * size.y, y1 = (1.0f - pivot.y) * size.y;
  // Mirroring about the pivot negates both x offsets, which can leave x0 above x1. The min and max
  // below do not depend on their order.
  if (mirror) {
    x0 = -x0;
    x1 = -x1;
  }
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  const float xs[2] = {x0, x1}, ys[2] = {y0, y1};
  for (float x : xs)
    for (float y : ys) {
      const float wx = t.x + x * cs - y * sn, wy = t.y + x * sn + y * cs;
      minX = std::min(minX, wx);
      maxX = std::max(maxX, wx);
      minY = std::min(minY, wy);
      maxY = std::max(maxY, wy);
    }
  // A 4 x 2 box with a centred pivot turned by 90 degrees comes out 2 wide and 4 high.
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

void DrawList::Build(Engine& engine) {
  items_.clear();
  texts_.clear();
  batches_.clear();
  culled_ = 0;
  BuildWorld(engine);
  // Taken before the UI is appended, so the first worldCount_ items are the world ones.
  worldCount_ = items_.size();
  BuildUi(engine);
  // Must run before batching, because batches store item indices and this call shifts them.
  DropHidden();
  MakeBatches();
}

namespace {
// FNV-1a over the values, so equal frames give equal digests whatever the struct padding holds.
struct Digester {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void Value(T v) { Bytes(&v, sizeof v); }
  void Floats(const float* f, size_t n) { Bytes(f, n * sizeof(float)); }
};
}  // namespace

// Fields are fed one by one in a fixed order. The serial and the text index are left out, so the
// same picture made by other objects gives the same digest.
uint64_t DrawList::Digest() const {
  Digester d;
  d.Value(Camera::ScreenWidth());
  d.Value(Camera::ScreenHeight());
  const float clear[] = {clearColor.r, clearColor.g, clearColor.b, clearColor.a};
  d.Floats(clear, 4);
  for (const DrawItem& it : items_) {
    d.Value(static_cast<int>(it.kind));
    d.Value(it.sheet);
    const float f[] = {it.src.x, it.src.y, it.src.w, it.src.h, it.pos.x, it.pos.y, it.size.x, it.size.y,
                       it.pivot.x, it.pivot.y, it.rotation, it.color.r, it.color.g, it.color.b, it.color.a};
    d.Floats(f, std::size(f));
    d.Value(static_cast<int>(it.mirrorX) | static_cast<int>(it.mirrorY) << 1);
    if (it.kind == DrawKind::Sliced) {
      d.Floats(it.srcBorder, 4);
      d.Floats(it.dstBorder, 4);
    }
    if (it.kind != DrawKind::Text) continue;
    const DrawText& t = texts_[it.text];
    d.Bytes(t.text.data(), t.text.size());
    // The length separates neighbouring strings: without it, text "ab" with composition "c" would
    // feed the same bytes as "a" with "bc".
    d.Value(t.text.size());
    d.Bytes(t.composition.data(), t.composition.size());
    d.Value(t.composition.size());
    const float g[] = {t.box.x, t.box.y, t.box.w, t.box.h, t.pixelSize, t.color.r, t.color.g, t.color.b, t.color.a};
    d.Floats(g, std::size(g));
    // The alignment has the low four bits to itself; a value of 16 or more would run into the bold
    // flag.
    d.Value(static_cast<int>(t.align) | t.bold << 4 | t.outline << 5 | t.caret << 6);
  }
  return d.h;
}

// Everything under an opaque quad that fills the window (a splash, a fade at full black) cannot
// show, so it is neither painted nor made to load its sheets.
void DrawList::DropHidden() {
  hidden_ = 0;
  const float w = static_cast<float>(Camera::ScreenWidth()), h = static_cast<float>(Camera::ScreenHeight());
  // Searches from the top down, so the first match hides the most. Index 0 is not tested because
  // nothing lies under it, and an empty list ends the loop at once.
  for (size_t i = items_.size(); i-- > 1;) {
    const DrawItem& it = items_[i];
    // Only unrotated solid colours qualify: a sheet picture may have see-through pixels, and the
    // edge test below assumes an upright box.
    if (it.kind != DrawKind::Quad || it.sheet >= 0 || it.color.a < 1.0f || it.rotation != 0.0f) continue;
    // The pivot is measured from the bottom-left but screen y runs down, so the top lies (1 -
    // pivot.y) of the height above pos.
    const float left = it.pos.x - it.pivot.x * it.size.x, top = it.pos.y - (1.0f - it.pivot.y) * it.size.y;
    // Half a pixel of slack absorbs rounding: in a window 1920 wide, a right edge at 1919.5 still
    // counts as covering it.
    if (left > 0.5f || top > 0.5f || left + it.size.x < w - 0.5f || top + it.size.y < h - 0.5f) continue;
    hidden_ = i;
    items_.erase(items_.begin(), items_.begin() + static_cast<long>(i));
    // With 5 world items and the quad at index 2, 3 remain; with the quad at index 8, none do. The
    // quad itself becomes item 0. texts_ is not trimmed, so the text indices of the remaining
    // items stay valid.
    worldCount_ = worldCount_ > i ? worldCount_ - i : 0;
    return;
  }
}

void DrawList::BuildWorld(Engine& engine) {
  world_.clear();
  keys_.clear();
  const float ppu = Camera::PixelsPerUnit();
  const Rect view = Camera::VisibleWorld();

  if (const auto* list = engine.ClassList(ComponentTypeId<SpriteRenderer>())) {
    for (Component* c : *list) {
      // Destroying a component only marks it at first, so the class list can still hold dead ones.
      if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
      auto* r = static_cast<SpriteRenderer*>(c);
      const Sprite* sp = r->sprite;
      if (!sp || sp->sheet < 0) continue;
      const Color color = r->color * r->materialColor;
      if (color.a <= 0.0f && !keepClear) continue;
      // One walk up the parents gives position, rotation, mirroring and scale together.
      const Frame2 f = r->GetTransform().WorldFrame();
      // The item mirrors first and then rotates, so a turned frame (mirror after its rotation)
      // reads its angle from the mirrored x column.
      const bool turned = f.Det() < 0.0f;
      // For a frame mirrored but not rotated, a is -1 and b is 0. Negating both gives an angle of
      // 0 instead of 180, and the mirror flag does the flipping.
      const float rotation = (turned ? std::atan2(-f.b, -f.a) : std::atan2(f.b, f.a)) * kRad2Deg;
      const bool useDrawSize = r->drawSize.x > 0.0f && r->drawSize.y > 0.0f;
      // The length of each frame column is its scale without sign or rotation, so the size never
      // turns negative. A drawSize is taken as it is, and the object's scale does not change it.
      const Vec2 worldSize =
          useDrawSize ? r->drawSize
                      : Vec2{sp->WorldSize().x * std::hypot(f.a, f.b), sp->WorldSize().y * std::hypot(f.c, f.d)};
      // A mirrored frame and flipX cancel each other, so the picture flips only when exactly one
      // of them is set.
      const bool mirror = turned != r->flipX;
      if (!WorldBounds(f.t, worldSize, sp->pivot, rotation, mirror).Overlaps(view)) {
        ++culled_;
        continue;
      }
      DrawItem it;
      // Slicing needs an explicit drawSize; a bordered sprite that is merely scaled stretches as a
      // whole.
      it.kind = useDrawSize && HasBorder(*sp) ? DrawKind::Sliced : DrawKind::Quad;
      it.sheet = sp->sheet;
      it.src = {static_cast<float>(sp->x), static_cast<float>(sp->y), static_cast<float>(sp->w),
                static_cast<float>(sp->h)};
      it.pos = Camera::WorldToScreen(f.t);
      it.size = worldSize * ppu;
      it.pivot = sp->pivot;
      it.rotation = rotation;
      it.mirrorX = mirror;
      it.mirrorY = r->flipY;
      it.color = color;
      it.serial = r->Object().CreationSerial();
      // One sheet pixel covers ppu / pixelsPerUnit screen pixels: at 50 screen pixels per unit and
      // a sprite of 100 per unit, a border of 20 becomes 10.
      if (it.kind == DrawKind::Sliced) SetBorders(it, *sp, ppu / sp->pixelsPerUnit);
      // The key holds an index rather than a pointer because world_ may move its storage as it
      // grows.
      keys_.push_back({r->SortingLayerIndex(), r->sortingOrder, it.serial, 0, static_cast<uint32_t>(world_.size())});
      world_.push_back(it);
    }
  }

  if (const auto* list = engine.ClassList(ComponentTypeId<LineRenderer>())) {
    for (Component* c : *list) {
      if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
      auto* l = static_cast<LineRenderer*>(c);
      // Clear lines are skipped even with keepClear, since a line uses no sheet that would need
      // loading.
      if (l->color.a <= 0.0f || l->width <= 0.0f) continue;
      Vec2 a = l->points[0], b = l->points[1];
      if (!l->useWorldSpace) {
        const Frame2 f = l->GetTransform().WorldFrame();
        // Only the end points go through the object's frame; the width stays in world units
        // whatever the scale.
        a = f.Apply(a);
        b = f.Apply(b);
      }
      const Vec2 d = b - a;
      const float len = d.Length();
      if (len <= 0.0f) continue;
      // The line becomes a solid quad centred on its midpoint with its length along x. From (0, 0)
      // to (0, 4) it sits at (0, 2), 4 long, turned by 90 degrees. This relies on the item's
      // default centred pivot.
      const Vec2 mid = (a + b) * 0.5f;
      const float rotation = std::atan2(d.y, d.x) * kRad2Deg;
      if (!WorldBounds(mid, {len, l->width}, {0.5f, 0.5f}, rotation, false).Overlaps(view)) {
        ++culled_;
        continue;
      }
      DrawItem it;
      it.sheet = -1;
      it.pos = Camera::WorldToScreen(mid);
      it.size = Vec2{len, l->width} * ppu;
      it.rotation = rotation;
      it.color = l->color;
      it.serial = l->Object().CreationSerial();
      keys_.push_back({l->SortingLayerIndex(), l->sortingOrder, it.serial, 1, static_cast<uint32_t>(world_.size())});
      world_.push_back(it);
    }
  }

  // Every key is unique (serial, sub), so a plain sort is deterministic and needs no buffer.
  std::sort(keys_.begin(), keys_.end(), [](const WorldKey& x, const WorldKey& y) {
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    if (x.serial != y.serial) return x.serial < y.serial;
    return x.sub < y.sub;
  });
  for (const WorldKey& k : keys_) items_.push_back(world_[k.index]);
}

// The lookups by name run only when the sprite count differs from the last one seen. That starts
// at SIZE_MAX, which makes the first build do them.
void DrawList::RefreshUiSprites() {
  if (Assets::SpriteCount() == spriteCountSeen_) return;
  spriteCountSeen_ = Assets::SpriteCount();
  sliderTrack_ = Assets::GetSprite("ui_slider_track");
  sliderFill_ = Assets::GetSprite("ui_slider_fill");
  sliderKnob_ = Assets::GetSprite("ui_slider_knob");
}

void DrawList::BuildUi(Engine& engine) {
  uiScale_ = Canvas::Scale();
  screenH_ = Camera::ScreenHeight();
  RefreshUiSprites();
  canvases_.clear();
  for (Canvas* c : FindAll<Canvas>()) {
    if (!c->Enabled()) continue;
    bool nested = false;
    // Starting a walk at a nested canvas as well would paint its subtree twice.
    for (SceneObject* p = c->Object().Parent(); p && !nested; p = p->Parent())
      nested = p->GetComponent<Canvas>() != nullptr;
    if (!nested) canvases_.push_back(c);  // a nested canvas is drawn inside its parent's walk
  }
  // The creation serial settles equal sort orders, so such canvases do not swap places between
  // frames.
  std::sort(canvases_.begin(), canvases_.end(), [](Canvas* a, Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->Object().CreationSerial() < b->Object().CreationSerial();
  });
  for (Canvas* c : canvases_) WalkUi(c->Object(), 1.0f);
}

// Appends an object's own items before its children's, so children paint on top. Alpha is passed
// by value, so a panel fades its subtree but not its siblings: 0.5 inside 0.5 gives 0.25.
void DrawList::WalkUi(SceneObject& o, float alpha) {
  if (o.IsDestroyed() || !o.ActiveSelf()) return;
  if (auto* panel = o.GetComponent<Panel>(); panel && panel->Enabled()) alpha *= std::clamp(panel->alpha, 0.0f, 1.0f);
  // Alpha only shrinks on the way down, so nothing below a clear panel could show either.
  if (alpha <= 0.0f && !keepClear) return;
  if (auto* rt = o.GetComponent<RectTransform>()) {
    auto* img = o.GetComponent<Image>();
    if (img && img->Enabled()) AddImage(o, *rt, img, alpha);
    auto* slider = o.GetComponent<Slider>();
    if (slider && slider->Enabled()) AddSlider(o, *rt, *slider, alpha);
    auto* input = o.GetComponent<TextInput>();
    if (input && input->Enabled()) {
      AddTextInput(o, *rt, *input, alpha);
    } else if (auto* label = o.GetComponent<Label>(); label && label->Enabled()) {
      AddLabel(o, *rt, *label, alpha);
    }
  }
  for (SceneObject* child : o.Children()) WalkUi(*child, alpha);
}

void DrawList::AddUiSprite(const Sprite* sp, Rect r, Color color, float fill, uint64_t serial) {
  fill = std::clamp(fill, 0.0f, 1.0f);
  // An empty bar or box adds no item, which also keeps sizes above zero for the border fitting.
  if (fill <= 0.0f || (color.a <= 0.0f && !keepClear) || r.w <= 0.0f || r.h <= 0.0f) return;
  DrawItem it;
  it.pos = {r.x, r.y};
  it.pivot = {0.0f, 1.0f};  // top-left, so a horizontal fill keeps its left edge
  it.size = {r.w, r.h};
  it.color = color;
  it.serial = serial;
  if (sp && sp->sheet >= 0) {
    it.sheet = sp->sheet;
    it.src = {static_cast<float>(sp->x), static_cast<float>(sp->y), static_cast<float>(sp->w),
              static_cast<float>(sp->h)};
    if (HasBorder(*sp)) {
      it.kind = DrawKind::Sliced;
      it.size.x *= fill;  // a sliced bar shrinks and keeps its rounded ends
      // Called after the fill has shortened the width, so the borders shrink to fit the filled
      // part and not the whole bar.
      SetBorders(it, *sp, uiScale_ * 100.0f / sp->pixelsPerUnit);
    } else {
      it.size.x *= fill;
      // The source is cut along with the box, so the picture is cropped, not squashed: a fill of
      // 0.25 on a source 200 wide shows its left 50 pixels.
      it.src.w *= fill;
    }
  } else {
    it.size.x *= fill;
  }
  items_.push_back(it);
}

void DrawList::AddImage(SceneObject& o, RectTransform& rt, Image* img, float alpha) {
  const Sprite* sp = img->sprite;
  Color color = img->color;
  // The button's state is settled before the aspect fit below, because a state sprite may have
  // other proportions than the image's own.
  if (auto* b = o.GetComponent<Button>(); b && b->Enabled()) {
    if (!b->IsInteractable()) {
      color = color * b->disabledColor;
      if (b->disabledSprite) sp = b->disabledSprite;
    } else if (b->IsPressed()) {
      color = color * b->pressedColor;
      if (b->pressedSprite) sp = b->pressedSprite;
    } else {
      color = color * b->normalColor;
    }
  }
  color.a *= alpha;
  Rect r = CanvasToScreenRect(rt.CanvasRect(), uiScale_, screenH_);
  if (img->preserveAspect && sp && sp->w > 0 && sp->h > 0 && r.w > 0 && r.h > 0) {
    // The largest box of the sprite's shape is centred in the rectangle. A square sprite in 200 x
    // 100 gives w = min(200, 100) = 100 and h = 100, moved right by 50.
    const float aspect = static_cast<float>(sp->w) / sp->h;
    const float w = std::min(r.w, r.h * aspect), h = w / aspect;
    r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
  }
  AddUiSprite(sp, r, color, img->fillAmount, o.CreationSerial());
}

void DrawList::AddSlider(SceneObject& o, RectTransform& rt, Slider& s, float alpha) {
  const Rect r = CanvasToScreenRect(rt.CanvasRect(), uiScale_, screenH_);
  const bool live = s.interactable && s.IsActiveAndEnabled();
  // The dimming multiplies only the colour of the slider sprites; the solid fallback colours
  // ignore it.
  const float dim = live ? 1.0f : 0.6f;
  const Color shade{dim, dim, dim, alpha};
  const float t = std::clamp(s.Normalized(), 0.0f, 1.0f);
  // An Image on the slider is its own track; otherwise the default look draws one.
  auto* img = o.GetComponent<Image>();
  if (!img || !img->Enabled())
    AddUiSprite(sliderTrack_, r, sliderTrack_ ? shade : Color(0.1f, 0.2f, 0.3f, 0.8f * alpha), 1, o.CreationSerial());
  // At t = 0 AddUiSprite drops the fill, so only the track and the knob remain.
  AddUiSprite(sliderFill_, r, sliderFill_ ? shade : Color(0.3f, 0.8f, 1.0f, alpha), t, o.CreationSerial());
  const float knob = r.h * 1.6f;
  // The knob is centred on the end of the fill, so at either end half of it hangs past the track.
  // For a track 20 high it is 32 across and starts 6 above the track.
  const Rect k{r.x + t * r.w - knob * 0.5f, r.y + (r.h - knob) * 0.5f, knob, knob};
  AddUiSprite(sliderKnob_, k, sliderKnob_ ? shade : Color(1.0f, 1.0f, 1.0f, alpha), 1, o.CreationSerial());
}

void DrawList::AddLabel(SceneObject& o, RectTransform& rt, const Label& l, float alpha) {
  // Clear text is dropped even with keepClear, because that flag is about sheets.
  if (l.text.empty() || l.color.a * alpha <= 0.0f || l.fontSize <= 0.0f) return;
  DrawText t;
  t.text = l.text;
  t.box = CanvasToScreenRect(rt.CanvasRect(), uiScale_, screenH_);
  t.pixelSize = l.fontSize * uiScale_;
  t.color = l.color;
  t.color.a *= alpha;
  t.align = l.align;
  t.bold = l.bold;
  t.outline = l.outline;
  DrawItem it;
  it.kind = DrawKind::Text;
  // Read before the push below, so it is the index the new text will get. Both pushes must stay
  // paired.
  it.text = static_cast<uint32_t>(texts_.size());
  it.color = t.color;
  it.pos = {t.box.x, t.box.y};
  it.size = {t.box.w, t.box.h};
  it.serial = o.CreationSerial();
  texts_.push_back(t);
  items_.push_back(it);
}

void DrawList::AddTextInput(SceneObject& o, RectTransform& rt, const TextInput& in, float alpha) {
  // A Label on the field gives the style; its own text is not shown.
  const Label* style = o.GetComponent<Label>();
  // A disabled label counts as none, so the field falls back to the default style.
  if (style && !style->Enabled()) style = nullptr;
  DrawText t;
  t.pixelSize = (style ? style->fontSize : 28.0f) * uiScale_;
  t.color = style ? style->color : Color(0.12f, 0.16f, 0.22f, 1.0f);
  t.align = style ? style->align : TextAlign::Left;
  t.bold = style && style->bold;
  t.outline = style && style->outline;
  Rect box = CanvasToScreenRect(rt.CanvasRect(), uiScale_, screenH_);
  const float pad = 12.0f * uiScale_;
  box.x += pad;
  // A box narrower than its two pads gets width 0 instead of a negative one.
  box.w = std::max(0.0f, box.w - 2 * pad);
  t.box = box;
  // Text still being composed counts as content, so the placeholder goes as soon as composing
  // starts.
  if (in.text.empty() && in.Composition().empty()) {
    // The placeholder gives way to the caret while the field is being edited.
    if (!in.Focused()) t.text = in.placeholder;
    // The caret takes this colour too, so in an empty field it is drawn at half strength.
    t.color.a *= 0.5f;
  } else {
    t.text = in.text;
    t.composition = in.Composition();
  }
  // The caret blinks on real time so it keeps blinking in a paused game.
  t.caret = in.Focused() && std::fmod(Time::UnscaledNow(), 1.0) < 0.5;
  t.color.a *= alpha;
  // An empty focused field therefore has an item only during the visible half of each blink.
  if (t.text.empty() && t.composition.empty() && !t.caret) return;
  DrawItem it;
  it.kind = DrawKind::Text;
  it.text = static_cast<uint32_t>(texts_.size());
  it.color = t.color;
  it.pos = {box.x, box.y};
  it.size = {box.w, box.h};
  it.serial = o.CreationSerial();
  texts_.push_back(t);
  items_.push_back(it);
}

// Joins only neighbours, since pulling an item past others would change what covers what. Sheets
// 1, 1, 2, 1 give three batches with counts 2, 1 and 1.
void DrawList::MakeBatches() {
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const DrawItem& it = items_[i];
    const bool text = it.kind == DrawKind::Text;
    if (!text && !batches_.empty()) {
      DrawBatch& last = batches_.back();
      // Text batches carry sheet -1, as solid quads do, so the kind must be tested too. Sliced
      // items join plain quads of the same sheet under the kind Quad.
      if (last.kind != DrawKind::Text && last.sheet == it.sheet) {
        ++last.count;
        continue;
      }
    }
    batches_.push_back({text ? DrawKind::Text : DrawKind::Quad, text ? -1 : it.sheet, i, 1});
  }
}

}  // namespace aq
