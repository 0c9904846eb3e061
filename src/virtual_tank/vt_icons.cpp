// The fish list's icons and the selected fish's preview: copies of the live fish that only show
// themselves. A copy is a fresh instance of the fish's own template, stripped to its sprite, its
// animator and its skin, drawn on the canvas through a canvas image.
#include "virtual_tank/vt_icons.h"

#include <string>

#include "fish/alien_virtual_fish_cs.h"
#include "fish/breeder.h"
#include "fish/colored_fish_sprite_manager.h"
#include "fish/guppy.h"
#include "fish/ultravore.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/pref_keys.h"
#include "shell/ui_kit.h"
#include "virtual_tank/scene_manager_virtual_tank.h"

namespace aq {
namespace {

constexpr std::string_view kIcon = "FishIcon";
constexpr std::string_view kClone = "(Clone)";

bool Contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

// The live fish's own template: its name without the copy mark.
const Template* OwnTemplate(const SceneObject& fish) {
  std::string name = fish.name;
  if (name.size() > kClone.size() && name.ends_with(kClone)) name.resize(name.size() - kClone.size());
  return Templates::Find(name);
}

// Shows only the selected record's preview.
class VT_FishViewShow final : public Behaviour {
 public:
  Ref<SceneManager_VirtualTank> vt;
  void LateFrame() override {
    const SceneManager_VirtualTank* c = vt.Get();
    if (!c) return;
    for (int n = 1; n <= SceneManager_VirtualTank::kRecords; ++n)
      if (SceneObject* p = c->VirtualFishesManage_FishView[static_cast<size_t>(n)].Get())
        p->SetActive(n == c->fmanager_SelectedFishID);
  }
};

}  // namespace

void VT_SpriteImage::Mirror() {
  Image* img = target.Get();
  if (!img) return;
  const SpriteRenderer* r = source.Get();
  if (!r) {
    img->sprite = nullptr;
    return;
  }
  img->sprite = lockedSprite && r->sortingOrder >= lockedOrder ? lockedSprite : r->sprite;
  img->color = r->color;
}

void VT_SpriteImage::LateFrame() { Mirror(); }

void SceneManager_VirtualTank::ConvertPrefabToUI(SceneObject& obj) const {
  obj.transform.localPosition = {0.0f, 0.0f, -3.0f};
  obj.transform.localScale = {1.0f, 1.0f};
  SpriteRenderer* sprite = obj.GetComponent<SpriteRenderer>();
  if (sprite) {
    sprite->sortingOrder = 3;
    // Drawn on the canvas through its image, never in the tank.
    sprite->SetEnabled(false);
  }
  if (Animator* a = obj.GetComponent<Animator>()) a->unscaledTime = true;
  // No search for fish, food or prey ever finds a picture.
  obj.SetTag("Untagged");
  if (obj.GetComponent<Ultravore_CS>()) {
    obj.transform.localPosition = {0.02f, 0.0f, -3.0f};
    obj.transform.localScale = {0.45f, 0.45f};
  } else if (const auto* alien = obj.GetComponent<Alien_VirtualFish_CS>(); alien && Contains(obj.name, "smallsylv")) {
    const bool big = alien->FishState == 2;
    obj.transform.localPosition = big ? Vec3{-0.02f, 0.02f, -3.0f} : Vec3{0.05f, 0.0f, -3.0f};
    obj.transform.localScale = big ? Vec2{0.6f, 0.5f} : Vec2{0.9f, 0.9f};
  }
  // Sprite, animator and skin only: nothing of it swims, eats, sings or is tapped.
  const std::vector<Component*> all(obj.Components().begin(), obj.Components().end());
  for (Component* c : all) {
    if (dynamic_cast<SpriteRenderer*>(c) || dynamic_cast<Animator*>(c) || dynamic_cast<ColoredFishSpriteManager_*>(c))
      continue;
    Destroy(c);
  }
  while (obj.transform.ChildCount() > 0) {
    SceneObject* child = obj.transform.Child(0);
    child->transform.SetParent(nullptr, false);
    Destroy(child);
  }
}

void SceneManager_VirtualTank::MakeFishIcons() {
  SceneObject* view = FishView.Get();
  for (int n = 1; n <= kRecords; ++n) {
    SceneObject* button = VirtualFishesManage[static_cast<size_t>(n)].Get();
    if (!button) continue;
    SceneObject* icon = button->transform.Find(kIcon);
    if (icon)
      while (icon->transform.ChildCount() > 0) {
        SceneObject* old = icon->transform.Child(0);
        old->transform.SetParent(nullptr, false);
        Destroy(old);
      }
    if (SceneObject* p = VirtualFishesManage_FishView[static_cast<size_t>(n)].Get()) Destroy(p);
    VirtualFishesManage_FishView[static_cast<size_t>(n)] = nullptr;
    SceneObject* fish = VirtualFishes[static_cast<size_t>(n)].Get();
    if (!icon || !view || !fish || !IsRecordInUse(n)) {
      if (icon) icon->SetActive(false);
      continue;
    }
    const Template* t = OwnTemplate(*fish);
    if (!t) t = RecordTemplate(n);
    if (!t) continue;
    // The stage each copy is drawn in: a guppy's from its record, the others from the live fish.
    int state = 0;
    if (fish->GetComponent<Guppy_CS>()) state = FishManageInitCheckGuppyState(n);
    else if (const auto* b = fish->GetComponent<Breeder_CS>()) state = b->FishState;
    else if (const auto* a = fish->GetComponent<Alien_VirtualFish_CS>(); a && Contains(fish->name, "smallsylv(Clone)"))
      state = a->FishState;

    SceneObject& previewNode = ui::Node(*view, "FishView" + std::to_string(n), {0.5f, 0.5f}, {150.0f, 110.0f});
    VirtualFishesManage_FishView[static_cast<size_t>(n)] = &previewNode;
    icon->SetActive(true);
    for (SceneObject* holder : {icon, &previewNode}) {
      Image* img = holder->GetComponent<Image>();
      if (!img) {
        img = holder->AddComponent<Image>();
        img->preserveAspect = true;
      }
      SceneObject* copy = Instantiate(*t, Vec3{}, 0.0f, holder);
      if (!copy) continue;
      // Identity of the record before anything of the copy reads it; the copy never writes.
      if (state > 0)
        if (Animator* a = copy->GetComponent<Animator>()) a->SetInteger("State", state);
      ConvertPrefabToUI(*copy);
      auto* mirror = holder->GetComponent<VT_SpriteImage>();
      if (!mirror) mirror = holder->AddComponent<VT_SpriteImage>();
      mirror->source = copy->GetComponent<SpriteRenderer>();
      mirror->target = img;
      mirror->Mirror();
    }
    // Shown once its record is selected.
    previewNode.SetActive(n == fmanager_SelectedFishID);
  }
}

// The icon places on the fish-list buttons and the preview in the details panel.
void AddFishViews(SceneManager_VirtualTank& vt) {
  for (int n = 1; n <= SceneManager_VirtualTank::kRecords; ++n) {
    SceneObject* button = vt.VirtualFishesManage[static_cast<size_t>(n)].Get();
    if (!button) continue;
    SceneObject& icon = ui::Node(*button, kIcon, {0.5f, 0.6f}, {92.0f, 64.0f});
    icon.SetActive(false);
    // The name sits under the icon.
    if (Label* l = vt.FishListNames[static_cast<size_t>(n)].Get())
      if (auto* rt = l->Object().GetComponent<RectTransform>()) rt->Place({0.5f, 0.0f}, {108.0f, 26.0f}, {0.0f, 16.0f});
  }
  SceneObject* details = vt.FishBoxDetails.Get();
  if (!details) return;
  // Home, date and notes make a column at the left, so the preview has the right beside them.
  float y = -78.0f;
  for (Label* l : {vt.Text_HomeTown.Get(), vt.Text_PurchaseDate.Get(), vt.Text_AdditionalNotes.Get()}) {
    if (!l) continue;
    if (auto* rt = l->Object().GetComponent<RectTransform>()) rt->Place({0.0f, 1.0f}, {220.0f, 32.0f}, {126.0f, y});
    l->align = TextAlign::Left;
    if (!l->Object().GetComponent<ui::FitToBox>()) l->Object().AddComponent<ui::FitToBox>();
    y -= 36.0f;
  }
  SceneObject& view = ui::Node(*details, "FishView", {1.0f, 1.0f}, {140.0f, 100.0f}, {-84.0f, -120.0f});
  vt.FishView = &view;
  view.AddComponent<VT_FishViewShow>()->vt = &vt;
}

}  // namespace aq
