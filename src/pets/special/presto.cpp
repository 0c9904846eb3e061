/*
 * Builds a pet menu and a name label on two screen canvases of their own, both created hidden or
 * placed in OnCreate and destroyed in OnDestroy. A tap leads to OpenMenu, which stops the clock;
 * CreatePet or CanvasButtonCancel closes the menu and starts it again. After a pick, currentPet
 * leads and Presto's own position follows it. Whether the menu is open is read from the menu
 * object's active flag, not stored separately.
 */
#include "pets/special/presto.h"

#include <algorithm>
#include <string>

#include "pets/pet_templates.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/ui_kit.h"

namespace aq {
namespace {

constexpr int kMenuSort = 60;  // above the tank's bars and popups
constexpr int kNameSort = -1;  // under the tank's bars, popups and pause screen
constexpr int kColumns = 7;
constexpr float kCell = 118.0f;

}  // namespace

void PrestoPetButton_CS::Pick() {
  // Without a template, or once Presto is gone, the press does nothing and the menu stays open.
  if (Presto_CS* p = Presto.Get(); p && petPrefab) p->CreatePet(*petPrefab);
}

void Presto_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Presto_CS"));
  FishStatus = 0;
  if (!CanvasPrestoName) CanvasPrestoName = GetTransform().Find("CanvasPrestoName");
  BuildMenu();
  BuildName();
  swim.turnUpright = CanvasPrestoName;
}

void Presto_CS::BuildName() {
  // Text is drawn on canvases only: a canvas of its own under the tank's bars, its label moved to
  // the label point's place on screen each frame.
  SceneObject& root = CreateObject("CanvasPrestoNameTag");
  ui::MakeCanvas(root, kNameSort);
  SceneObject& name = ui::Node(root, "Text_PrestoName", {0.0f, 0.0f}, {160.0f, 30.0f});
  ui::AddText(name, "pet.presto", 22.0f, ui::kCream);
  nameCanvas_ = &root;
  name_ = &name;
  LateFrame();
}

void Presto_CS::LateFrame() {
  SceneObject* name = name_.Get();
  const SceneObject* point = CanvasPrestoName.Get();
  if (!name || !point) return;
  // The name hides while the menu is open and while Presto itself is inactive, since its separate
  // canvas would otherwise go on showing it.
  const bool shown = !MenuOpen() && Object().ActiveInHierarchy();
  if (name->ActiveSelf() != shown) name->SetActive(shown);
  const Vec2 at = Camera::WorldToScreen(point->transform.Position().xy() - Vec2(0.0f, kNameBelow));
  if (auto* rt = name->GetComponent<RectTransform>()) rt->anchoredPosition = Canvas::ScreenToCanvas(at);
}

void Presto_CS::BuildMenu() {
  // A screen canvas of its own; the child point of the template only marks where it belongs.
  if (SceneObject* old = GetTransform().Find("CanvasPresto")) old->SetActive(false);
  SceneObject& root = CreateObject("CanvasPresto");
  ui::MakeCanvas(root, kMenuSort);
  ui::Blocker(root);
  SceneObject& panel = ui::Node(root, "Panel", {0.5f, 0.5f}, {kColumns * kCell + 90.0f, 3 * kCell + 210.0f});
  ui::AddImage(panel, "ui_panel");
  ui::AddText(ui::Node(panel, "Title", {0.5f, 1.0f}, {kColumns * kCell - 40.0f, 60.0f}, {0.0f, -52.0f}), "presto.pick",
              30.0f, ui::kInk)
      .outline = false;
  const auto roster = PetRoster();
  for (int i = 0; i < kOfferedPets && i < static_cast<int>(roster.size()); ++i) {
    const std::string name(roster[static_cast<size_t>(i)].name);
    const int row = i / kColumns, col = i % kColumns;
    // Seven columns are centred on the panel. Pet 0 sits at (-354, 148) and pet 18, in row 2 and
    // column 4, at (118, -88), so 19 pets fill rows of 7, 7 and 5.
    const Vec2 offset{(col - (kColumns - 1) * 0.5f) * kCell, (1.0f - row) * kCell + 30.0f};
    ui::ButtonParts b = ui::IconButton(panel, name, name + "swim_0", {0.5f, 0.5f}, kCell - 14.0f, offset);
    auto* pick = b.object->AddComponent<PrestoPetButton_CS>();
    pick->petPrefab = Templates::Find(name);
    pick->Presto = this;
    ui::OnClick(b, this, [pick] { pick->Pick(); });
  }
  ui::ButtonParts cancel = ui::TextButton(panel, "Cancel", "common.cancel", {0.5f, 0.0f}, {260.0f, 70.0f}, {0.0f, 55.0f});
  ui::OnClick(cancel, this, [this] { CanvasButtonCancel(); });
  // The menu starts closed: MenuOpen reads this flag, and an active root would make OpenMenu
  // ignore taps.
  root.SetActive(false);
  CanvasPresto = &root;
}

void Presto_CS::OnDestroy() {
  if (SceneObject* menu = CanvasPresto.Get()) Destroy(menu);
  if (SceneObject* tag = nameCanvas_.Get()) Destroy(tag);
  if (MenuOpen()) Time::SetScale(1.0f);
}

bool Presto_CS::MenuOpen() const {
  const SceneObject* menu = CanvasPresto.Get();
  return menu && menu->ActiveSelf();
}

void Presto_CS::FixedStep() {
  DoRoams();
  if (const SceneObject* pet = currentPet.Get()) {
    const Vec3 p = pet->transform.Position();
    // This overrides the place DoRoams has just given, so wandering no longer decides where Presto
    // is once it has become a pet.
    GetTransform().SetPosition({p.x, p.y - kRideBelow, p.z});
  }
}

void Presto_CS::Frame() {
  // The menu grows in on the real clock: the game stands still behind it.
  SceneObject* menu = CanvasPresto.Get();
  if (!menu || !menu->ActiveSelf()) return;
  const float t = std::clamp(static_cast<float>((Time::UnscaledNow() - openedAt_) / kPopSeconds), 0.0f, 1.0f);
  // The panel grows from 0.6 to full size: 0.125 s after opening, t is 0.5 and the scale 0.8. The
  // clamp holds it at 1 afterwards.
  if (SceneObject* panel = menu->transform.Find("Panel")) panel->transform.localScale = {0.6f + 0.4f * t, 0.6f + 0.4f * t};
}

void Presto_CS::OnPointerClick(PointerEvent&) { OpenMenu(); }

void Presto_CS::OpenMenu() {
  // A scale of 0 means something else has paused the game. Closing the menu sets the scale to 1,
  // so opening it here would end that pause too.
  if (Time::Scale() == 0.0f || MenuOpen()) return;
  Time::SetScale(0.0f);
  // Kept so that a cancel can put the pet back where it was.
  if (const SceneObject* pet = currentPet.Get()) _currentPetPos = pet->transform.Position();
  // Presto moves to the middle of the tank, and CreatePet uses this position for the new pet and
  // its poof.
  GetTransform().SetPosition({0.0f, 0.0f, GetTransform().Position().z});
  openedAt_ = Time::UnscaledNow();
  if (SceneObject* menu = CanvasPresto.Get()) menu->SetActive(true);
}

void Presto_CS::CreatePet(const Template& pet) {
  if (SceneObject* old = currentPet.Get()) Destroy(old);
  currentPet = Instantiate(pet, GetTransform().Position());
  if (SceneObject* fx = Instantiate(pet_templates::kPrestoPoof, GetTransform().Position())) Destroy(fx, pet_templates::kEffectLife);
  if (AudioSource* s = GetComponent<AudioSource>()) s->PlayOneShot("fx_poof");
  // Presto rides 0.25 under the pet, so raising the label point by the same 0.25 brings it level
  // with the pet, as long as Presto is unscaled.
  if (SceneObject* label = CanvasPrestoName.Get()) label->transform.localPosition = {0.0f, kRideBelow, 0.0f};
  // Only the sprite is switched off; the object stays active to follow the pet and take taps.
  if (SpriteRenderer* r = GetComponent<SpriteRenderer>()) r->SetEnabled(false);
  if (SceneObject* menu = CanvasPresto.Get()) menu->SetActive(false);
  // The clock must restart together with the closing of the menu: at scale 0 OpenMenu refuses
  // every tap.
  Time::SetScale(1.0f);
}

void Presto_CS::CanvasButtonCancel() {
  if (SceneObject* menu = CanvasPresto.Get()) menu->SetActive(false);
  if (SceneObject* pet = currentPet.Get()) pet->transform.SetPosition(_currentPetPos);
  Time::SetScale(1.0f);
}

}  // namespace aq
