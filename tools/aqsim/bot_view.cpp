/*
 * Turns the engine's current frame into flat lists that the bot's other parts query. A look
 * empties the lists, then reads the world sprites and then the UI, where a depth-first walk hands
 * opacity and the current button down the tree and numbers what it records from one shared
 * counter. The button queries index into the lists of the same look, so a button kept from an
 * earlier look must not be passed in. Names and texts are borrowed views, not copies.
 */
#include "aqsim/bot_view.h"

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace aq::sim {
namespace {

SeenKind KindOfSheet(std::string_view name) {
  // Sheets are named after what they hold ("fish_guppy", "pet_stinky", "bg_world1", ...); the
  // file name may carry a path.
  if (auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  // The path goes first, so a dot in a folder name does no harm: "a.b/fish_guppy.png" becomes
  // "fish_guppy.png", then "fish_guppy".
  if (auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  auto starts = [&](std::string_view p) { return name.substr(0, p.size()) == p; };
  // Must come before the "pet_" test, which would take "pet_effects" for a pet.
  if (name == "pet_effects" || name == "fx") return SeenKind::Effect;
  if (starts("fish_")) return SeenKind::Fish;
  if (starts("pet_") || name == "portraits") return SeenKind::Pet;
  if (starts("alien")) return SeenKind::Alien;
  if (name == "items") return SeenKind::Item;
  if (starts("bg_")) return SeenKind::Backdrop;
  if (name == "ui") return SeenKind::Ui;
  return SeenKind::Other;
}

// A picture over most of the window, strong enough to notice: a backdrop, a splash or a dimmer.
constexpr float kFullShare = 0.9f;
constexpr float kNoticeAlpha = 0.2f;

}  // namespace

void BotView::Look(Engine& engine) {
  sprites_.clear();
  pictures_.clear();
  texts_.clear();
  buttons_.clear();
  // Starts at 1 because 0 in dimmer_ and topFull_ means there is none.
  drawIndex_ = 1;
  dimmer_ = 0;
  topFull_ = 0;
  covered_ = false;
  screenW_ = static_cast<float>(Camera::ScreenWidth());
  screenH_ = static_cast<float>(Camera::ScreenHeight());
  const auto& sheets = Assets::Sheets();
  // Names are parsed again only when the number of sheets changes; the list stays parallel to the
  // sheets, so a sprite's sheet index finds its kind.
  if (sheetKinds_.size() != sheets.size()) {
    sheetKinds_.clear();
    for (const SpriteSheet& s : sheets) sheetKinds_.push_back(static_cast<int>(KindOfSheet(s.name)));
  }
  LookWorld(engine);
  LookUi();
}

void BotView::LookWorld(Engine& engine) {
  const Rect view = Camera::VisibleWorld();
  const auto* list = engine.ClassList(ComponentTypeId<SpriteRenderer>());
  if (!list) return;
  for (Component* c : *list) {
    if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
    auto* r = static_cast<SpriteRenderer*>(c);
    const Sprite* sp = r->sprite;
    if (!sp) continue;
    const Color color = r->color * r->materialColor;
    if (color.a <= 0.05f) continue;  // faded out: nothing to see
    const Frame2 f = r->GetTransform().WorldFrame();
    const bool sized = r->drawSize.x > 0.0f && r->drawSize.y > 0.0f;
    // Without a draw size, the sprite's own size is scaled by the lengths of the frame's two axes,
    // so turning it changes nothing: a = 0, b = 2 still doubles the width.
    const Vec2 size =
        sized ? r->drawSize : Vec2{sp->WorldSize().x * std::hypot(f.a, f.b), sp->WorldSize().y * std::hypot(f.c, f.d)};
    if (size.x <= 0.01f || size.y <= 0.01f) continue;  // still too small to make out
    // The margin is a full size on each side, wherever the pivot sits. With the view starting at x
    // = -4, a sprite 1 wide is kept at -4.8 and dropped at -5.2.
    if (f.t.x + size.x < view.x || f.t.x - size.x > view.x + view.w || f.t.y + size.y < view.y ||
        f.t.y - size.y > view.y + view.h)
      continue;
    SeenSprite s;
    s.id = r->Object().CreationSerial();
    s.name = sp->name;
    s.kind = sp->sheet >= 0 && sp->sheet < static_cast<int>(sheetKinds_.size())
                 ? static_cast<SeenKind>(sheetKinds_[static_cast<size_t>(sp->sheet)])
                 : SeenKind::Other;
    s.world = f.t;
    s.screen = Camera::WorldToScreen(f.t);
    s.size = size;
    s.color = color;
    s.layer = r->SortingLayerIndex();
    s.order = r->sortingOrder;
    sprites_.push_back(s);
  }
}

void BotView::LookUi() {
  uiScale_ = Canvas::Scale();
  canvases_.clear();
  for (Canvas* c : FindAll<Canvas>()) {
    if (!c->Enabled()) continue;
    bool nested = false;
    for (SceneObject* p = c->Object().Parent(); p && !nested; p = p->Parent()) nested = p->GetComponent<Canvas>();
    // A nested canvas is reached through its parent's children; listing it too would record its
    // widgets twice.
    if (!nested) canvases_.push_back(&c->Object());
  }
  // The order the window paints them in: by sort order, then creation.
  std::sort(canvases_.begin(), canvases_.end(), [](SceneObject* a, SceneObject* b) {
    const int sa = a->GetComponent<Canvas>()->sortOrder, sb = b->GetComponent<Canvas>()->sortOrder;
    if (sa != sb) return sa < sb;
    return a->CreationSerial() < b->CreationSerial();
  });
  for (SceneObject* c : canvases_) Walk(*c, 1.0f, -1);
}

// Records the object before its children, so draw indices grow in paint order. Alpha is the
// product of the panels above; button is the index of the nearest enabled button above, or -1.
void BotView::Walk(SceneObject& o, float alpha, int button) {
  if (o.IsDestroyed() || !o.ActiveSelf()) return;
  if (auto* panel = o.GetComponent<Panel>(); panel && panel->Enabled()) alpha *= std::clamp(panel->alpha, 0.0f, 1.0f);
  // Drops the children as well, since they would inherit the zero.
  if (alpha <= 0.0f) return;
  auto* rt = o.GetComponent<RectTransform>();
  int own = -1;
  if (rt) {
    const Rect c = rt->CanvasRect();
    // Canvas y runs upward and screen y downward, so the top edge is flipped: height 600, scale 2,
    // y 10 and h 40 give 500.
    const ScreenRect r{c.x * uiScale_, screenH_ - (c.y + c.h) * uiScale_, c.w * uiScale_, c.h * uiScale_};
    if (auto* b = o.GetComponent<Button>(); b && b->Enabled()) {
      SeenButton sb;
      sb.id = o.CreationSerial();
      sb.rect = r;
      sb.interactable = b->IsInteractable();
      sb.drawIndex = drawIndex_++;
      // Taken before the button's own image is added, so that image falls in its range.
      sb.firstPicture = static_cast<uint32_t>(pictures_.size());
      sb.firstText = static_cast<uint32_t>(texts_.size());
      own = static_cast<int>(buttons_.size());
      buttons_.push_back(sb);
      button = own;
    }
    if (auto* img = o.GetComponent<Image>(); img && img->Enabled() && img->fillAmount > 0.0f) {
      const float a = img->color.a * alpha;
      if (a > 0.02f) {
        SeenPicture p;
        p.sprite = img->sprite ? std::string_view(img->sprite->name) : std::string_view();
        p.rect = r;
        p.color = img->color;
        p.color.a = a;
        p.drawIndex = drawIndex_++;
        p.button = button;
        pictures_.push_back(p);
        const bool full = r.Area() >= kFullShare * screenW_ * screenH_;
        if (full && a >= kNoticeAlpha) {
          // A plain translucent box over everything is a popup's dimmer; anything else hides
          // what lies below it until something is drawn over it.
          const bool dim = !img->sprite && a < 0.95f;
          // A full picture that is no dimmer clears an earlier one. A plain box at 0.6 becomes the
          // dimmer; at 0.95 or more it covers the window instead.
          dimmer_ = dim ? p.drawIndex : 0;
          topFull_ = p.drawIndex;
          covered_ = !dim && a >= 0.95f;
        }
      }
    }
    auto* input = o.GetComponent<TextInput>();
    const Label* label = o.GetComponent<Label>();
    std::string_view text;
    // An enabled input hides a label on the same object, even while its text is empty.
    if (input && input->Enabled()) text = input->text;
    else if (label && label->Enabled() && label->color.a * alpha > 0.05f) text = label->text;
    if (!text.empty()) {
      texts_.push_back({text, r, drawIndex_++, button});
      covered_ = false;
    }
    // Runs after the button's own image, so a full-window opaque button does not count as a cover.
    if (own >= 0) covered_ = false;
  }
  for (SceneObject* child : o.Children()) Walk(*child, alpha, button);
  if (own >= 0) {
    // Looked up by index because the children may have grown the vector and moved its elements.
    // The counts now take in everything drawn below the button, nested buttons included.
    SeenButton& b = buttons_[static_cast<size_t>(own)];
    b.pictureCount = static_cast<uint32_t>(pictures_.size()) - b.firstPicture;
    b.textCount = static_cast<uint32_t>(texts_.size()) - b.firstText;
  }
}

// "food_*" matches "food_0" and "food_1", while "food_0" matches only itself.
bool BotView::ButtonShows(const SeenButton& b, std::string_view sprite) const {
  const bool prefix = !sprite.empty() && sprite.back() == '*';
  if (prefix) sprite.remove_suffix(1);
  for (uint32_t i = b.firstPicture; i < b.firstPicture + b.pictureCount; ++i) {
    const std::string_view s = pictures_[i].sprite;
    if (prefix ? StartsWith(s, sprite) : s == sprite) return true;
  }
  return false;
}

std::string_view BotView::ButtonText(const SeenButton& b, size_t i) const {
  return i < b.textCount ? texts_[b.firstText + i].text : std::string_view();
}

std::string_view BotView::ButtonPicture(const SeenButton& b, std::string_view prefix) const {
  // Goes in paint order, so the first match is the one drawn earliest.
  for (uint32_t i = b.firstPicture; i < b.firstPicture + b.pictureCount; ++i)
    if (StartsWith(pictures_[i].sprite, prefix)) return pictures_[i].sprite;
  return {};
}

bool BotView::SeesSprite(std::string_view prefix) const {
  for (const SeenSprite& s : sprites_)
    if (StartsWith(s.name, prefix)) return true;
  return false;
}

// Compares whole names, with no '*' form, and also finds pictures lying under a popup or a cover.
bool BotView::SeesPicture(std::string_view sprite) const {
  for (const SeenPicture& p : pictures_)
    if (p.sprite == sprite) return true;
  return false;
}

}  // namespace aq::sim
