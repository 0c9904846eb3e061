// The virtual tank's pet places: the stored slots "virtualpet" + N name the pet templates placed
// in the tank, the pet screen's cards choose them, and Done puts them in (keeping the pets that
// stay chosen as they are).
#include "virtual_tank/vt_pets.h"

#include <array>
#include <string>

#include "pets/coin/niko.h"
#include "platform/assets.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/localized_label.h"
#include "shell/pet_blurbs.h"
#include "shell/pet_button_look.h"
#include "shell/pet_select_button.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"
#include "shell/scene_manager_level_completed.h"
#include "shell/scene_manager_pet_chosse.h"
#include "shell/strings.h"
#include "shell/ui_kit.h"
#include "virtual_tank/scene_manager_virtual_tank.h"
#include "virtual_tank/vt_icons.h"

namespace aq {
namespace {

using namespace keys;

constexpr int kRegularPets = 20;
constexpr int kLockedOrder = 5;
constexpr std::array<std::string_view, 4> kBonusPets = {"brinkley", "nostradamus", "stanley", "walter"};
constexpr std::array<std::string_view, 4> kBonusKeys = {kBrinkleyUnlocked, kNostradamusUnlocked, kStanleyUnlocked,
                                                        kWalterUnlocked};
constexpr std::string_view kRemainingKey = "vtpets.remaining";
constexpr std::string_view kRemainingOneKey = "vtpets.remaining_one";

// Card k carries the pet tank k unlocks; tank 20 unlocks none, so card 20 carries Presto.
std::string RegularPet(int k) {
  if (k == scenes::kLastTank) return "presto";
  return std::string(SceneManager_LevelCompleted::CreatureForTank(BuildOrder()[static_cast<size_t>(k)].name));
}

void PlayLook(SceneObject* button, float at) {
  if (!button) return;
  if (Animator* a = button->GetComponent<Animator>()) a->Play("petbutton", 0, at);
}

void Lock(SceneObject* button) {
  if (!button) return;
  if (auto* r = button->GetComponent<SpriteRenderer>()) r->sortingOrder = kLockedOrder;
  if (auto* b = button->GetComponent<Button>()) b->interactable = false;
}

int SlotsUsed(int limit) {
  int used = 0;
  for (int n = 0; n < limit; ++n) used += Prefs::GetString(VirtualPetKey(n)).empty() ? 0 : 1;
  return used;
}

}  // namespace

// --- The controller's pet places ------------------------------------------------------------

SceneObject* SceneManager_VirtualTank::PetButtonNamed(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const auto* list : {&PetButtons, &BonusPetButtons})
    for (const Ref<SceneObject>& b : *list)
      if (SceneObject* o = b.Get(); o && o->name == name) return o;
  return nullptr;
}

void SceneManager_VirtualTank::ClearOddPetSlots() {
  std::vector<int> odd;
  for (int n = 0; n < VirtualPetsLimit_; ++n) {
    const std::string name = Prefs::GetString(VirtualPetKey(n));
    if (name.empty()) continue;
    bool twice = false;
    for (int k = 0; k < n && !twice; ++k) twice = Prefs::GetString(VirtualPetKey(k)) == name;
    // A slot no card stands for could never be emptied by the player, nor could a second one of
    // the same pet: both would hold a place for good.
    if (twice || !PetButtonNamed(name)) odd.push_back(n);
  }
  if (odd.empty()) return;
  {
    Prefs::Batch batch;
    for (int n : odd) Prefs::SetString(VirtualPetKey(n), "");
  }
  std::string list;
  for (int n : odd) list += (list.empty() ? "" : ", ") + std::to_string(n);
  LogWarn("virtual tank: emptied pet slots that name no pet or a pet placed twice: " + list);
}

void SceneManager_VirtualTank::PlacePets() {
  ClearOddPetSlots();
  for (int n = 0; n < VirtualPetsLimit_; ++n) {
    const SceneObject* button = PetButtonNamed(Prefs::GetString(VirtualPetKey(n)));
    const auto* b = button ? button->GetComponent<PetSelectButton_CS>() : nullptr;
    if (b && b->petPrefab) VirtualPets[static_cast<size_t>(n)] = Instantiate(*b->petPrefab);
  }
}

void SceneManager_VirtualTank::PetsInit() {
  const bool completed = Prefs::GetInt(kGameCompleted) == 1;
  const int passed = Prefs::GetInt(kLevelPassed);
  for (int k = 1; k <= kRegularPets && k < static_cast<int>(PetButtons.size()); ++k) {
    SceneObject* b = PetButtons[static_cast<size_t>(k)].Get();
    if (completed || passed >= k) PlayLook(b, PetSelectButton_CS::kOpenTime);
    else Lock(b);
  }
  for (size_t i = 0; i < kBonusKeys.size() && i < BonusPetButtons.size(); ++i) {
    SceneObject* b = BonusPetButtons[i].Get();
    if (Prefs::GetInt(kBonusKeys[i]) == 1) PlayLook(b, PetSelectButton_CS::kOpenTime);
    else Lock(b);
  }
  for (const auto* list : {&PetButtons, &BonusPetButtons})
    for (const Ref<SceneObject>& o : *list)
      if (SceneObject* b = o.Get())
        if (auto* p = b->GetComponent<PetSelectButton_CS>()) p->PetSelectButtonInit();
  UpdatePetsChooseRemaining();
}

void SceneManager_VirtualTank::ShowFishBox(const Template* petPrefab) {
  for (const Ref<SceneObject>& box : Pets_FishBox)
    if (SceneObject* o = box.Get()) o->SetActive(petPrefab && o->name == petPrefab->name);
}

void SceneManager_VirtualTank::UpdatePetsChooseRemaining() {
  Label* label = Text_FishBox.Get();
  if (!label) return;
  // The template is the label's text in the selected language; the singular has its own line,
  // as no other language makes it from the plural.
  Text_PetsRemainingFirst = Tr(kRemainingKey);
  const int r = VirtualPetsLimit_ - SlotsUsed(VirtualPetsLimit_);
  label->SetText(r <= 0 ? std::string()
                        : SceneManager_PetChosse::RemainingText(r == 1 ? Tr(kRemainingOneKey) : Text_PetsRemainingFirst, r));
}

void SceneManager_VirtualTank::PetsSetup() {
  ClearOddPetSlots();
  std::vector<Ref<SceneObject>> next(static_cast<size_t>(VirtualPetsLimit_));
  std::vector<bool> kept(VirtualPets.size(), false);
  for (int n = 0; n < VirtualPetsLimit_; ++n) {
    const std::string name = Prefs::GetString(VirtualPetKey(n));
    if (name.empty()) continue;
    // A pet that stays chosen keeps its object, its state and its place.
    bool reused = false;
    for (size_t k = 0; k < VirtualPets.size() && !reused; ++k)
      if (SceneObject* old = VirtualPets[k].Get(); old && !kept[k] && old->name == name + "(Clone)") {
        next[static_cast<size_t>(n)] = old;
        kept[k] = reused = true;
      }
    if (reused) continue;
    const SceneObject* button = PetButtonNamed(name);
    const auto* b = button ? button->GetComponent<PetSelectButton_CS>() : nullptr;
    if (b && b->petPrefab) next[static_cast<size_t>(n)] = Instantiate(*b->petPrefab);
  }
  for (size_t k = 0; k < VirtualPets.size(); ++k)
    if (SceneObject* old = VirtualPets[k].Get(); old && !kept[k]) Destroy(old);
  VirtualPets = std::move(next);
}

void SceneManager_VirtualTank::NikoPositionSet() {
  for (const Ref<SceneObject>& p : VirtualPets)
    if (SceneObject* o = p.Get(); o && o->name == "niko(Clone)")
      if (auto* niko = o->GetComponent<Niko_CS>()) {
        niko->VirtualTankPositionCheck();
        return;
      }
}

// --- The screen -----------------------------------------------------------------------------

void VT_PetScreen::Frame() {
  // Frame hooks run once every creation hook of the frame has: the cards below have met theirs.
  if (!built_) {
    built_ = true;
    Object().SetActive(false);
    return;
  }
  // A language chosen in the pause menu rewrites the places-left line.
  if (locale_ != Locales::Selected()) {
    locale_ = Locales::Selected();
    if (SceneManager_VirtualTank* vt = controller.Get()) vt->UpdatePetsChooseRemaining();
  }
}

void VT_PetScreen::Open() {
  Object().SetActive(true);
  if (SceneManager_VirtualTank* vt = controller.Get()) {
    vt->ShowFishBox(nullptr);
    vt->PetsInit();
  }
}

void VT_PetScreen::Done() {
  if (SceneManager_VirtualTank* vt = controller.Get()) {
    vt->PetsSetup();
    vt->NikoPositionSet();
  }
  Object().SetActive(false);
}

namespace {

using namespace ui;

constexpr Vec2 kCard{112.0f, 86.0f};
constexpr Vec2 kStep{124.0f, 96.0f};

// A card on the canvas: the pet button's own look (its animator drives a hidden sprite, which the
// card's image shows), the pet's portrait on it, and the tap.
PetSelectButton_CS& Card(SceneObject& parent, std::string_view pet, Vec2 offset, SceneManager_VirtualTank& vt) {
  SceneObject& o = Node(parent, pet, {0.0f, 1.0f}, kCard, offset);
  Image& img = AddImage(o, "ui_slot_locked");
  auto* sprite = o.AddComponent<SpriteRenderer>();
  sprite->SetSprite("ui_slot_locked");
  sprite->sortingOrder = kPetCardOrder;
  sprite->SetEnabled(false);
  o.AddComponent<Animator>()->controller = PetButtonController();
  auto* mirror = o.AddComponent<VT_SpriteImage>();
  mirror->source = sprite;
  mirror->target = &img;
  mirror->lockedSprite = Assets::GetSprite("ui_slot_locked");
  mirror->lockedOrder = kLockedOrder;
  SceneObject& portrait = Node(o, "Portrait", {0.5f, 0.5f}, {80.0f, 74.0f});
  AddImage(portrait, "portrait_" + std::string(pet)).preserveAspect = true;
  auto* button = o.AddComponent<Button>();
  auto* b = o.AddComponent<PetSelectButton_CS>();
  b->isVirtualTankMode = true;
  b->petPrefab = Templates::Find(pet);
  b->sceneManager_VirtualTank = &vt;
  button->onClick.Add(b, [b] { b->Tap(); });
  return *b;
}

// Keeps a card's portrait covered while the card is not open: its locked look shows the padlock.
class VT_CardLock final : public Behaviour {
 public:
  void LateFrame() override {
    const Button* b = GetComponent<Button>();
    const bool locked = b && !b->interactable;
    // A locked card keeps its pet a surprise, as on the pet selection.
    if (SceneObject* portrait = Object().transform.Find("Portrait")) portrait->SetActive(!locked);
  }
};

SceneObject& InfoBox(SceneObject& panel, std::string_view pet) {
  const PetBlurb b = BlurbFor(pet);
  SceneObject& box = Fill(panel, pet);
  AddImage(box, "vt_panel_dark");
  AddImage(Node(box, "Portrait", {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -100.0f}), "portrait_" + std::string(pet))
      .preserveAspect = true;
  AddText(Node(box, "Title", {0.5f, 1.0f}, {380.0f, 48.0f}, {0.0f, -200.0f}), b.title, 36.0f, kGold);
  const size_t lines = MostLines(b.text);
  for (size_t i = 0; i < lines; ++i) {
    SceneObject& o = Node(box, "Text", {0.5f, 1.0f}, {400.0f, 30.0f}, {0.0f, -252.0f - 30.0f * static_cast<float>(i)});
    AddText(o, b.text, 20.0f, kCream).outline = false;
    auto* loc = o.GetComponent<LocalizedLabel>();
    loc->line = static_cast<int>(i);
    loc->fitWidth = false;
  }
  box.SetActive(false);
  return box;
}

}  // namespace

VT_PetScreen& BuildPetScreen(SceneObject& canvas, SceneManager_VirtualTank& vt) {
  SceneObject& screen = Fill(canvas, "Canvas_Pets");
  Blocker(screen);
  SceneObject& box = Node(screen, "Box", {0.5f, 0.5f}, {1200.0f, 660.0f});
  AddImage(box, "vt_panel");
  AddText(Node(box, "Title", {0.0f, 1.0f}, {640.0f, 56.0f}, {350.0f, -44.0f}), "vtpets.title", 38.0f, kInk);

  SceneObject& grid = Node(box, "Cards", {0.0f, 1.0f}, {640.0f, 560.0f}, {350.0f, -360.0f});
  vt.PetButtons.assign(kRegularPets + 1, Ref<SceneObject>());
  for (int k = 1; k <= kRegularPets; ++k) {
    const int row = (k - 1) / 5, col = (k - 1) % 5;
    PetSelectButton_CS& b = Card(grid, RegularPet(k), {72.0f + kStep.x * col, -52.0f - kStep.y * row}, vt);
    b.Object().AddComponent<VT_CardLock>();
    vt.PetButtons[static_cast<size_t>(k)] = &b.Object();
  }
  AddText(Node(grid, "Text_Bonus", {0.0f, 1.0f}, {200.0f, 30.0f}, {110.0f, -52.0f - kStep.y * 4.0f}), "pets.bonus",
          22.0f, kInk);
  vt.BonusPetButtons.clear();
  for (size_t i = 0; i < kBonusPets.size(); ++i) {
    PetSelectButton_CS& b =
        Card(grid, kBonusPets[i], {72.0f + kStep.x * (static_cast<float>(i) + 1.5f), -52.0f - kStep.y * 4.0f - 8.0f}, vt);
    b.Object().AddComponent<VT_CardLock>();
    vt.BonusPetButtons.push_back(&b.Object());
  }

  SceneObject& side = Node(box, "FishBoxPanel", {1.0f, 1.0f}, {440.0f, 440.0f}, {-250.0f, -260.0f});
  AddImage(side, "vt_panel_dark");
  SceneObject& hint = Fill(side, "Hint");
  AddText(Node(hint, "Text", {0.5f, 0.5f}, {400.0f, 120.0f}), "vtpets.hint", 26.0f, kCream);
  vt.Pets_FishBox.clear();
  for (const auto* list : {&vt.PetButtons, &vt.BonusPetButtons})
    for (const Ref<SceneObject>& b : *list)
      if (const SceneObject* o = b.Get()) vt.Pets_FishBox.push_back(&InfoBox(side, o->name));

  SceneObject& remaining = Node(box, "Text_FishBox", {1.0f, 0.0f}, {440.0f, 40.0f}, {-250.0f, 126.0f});
  vt.Text_FishBox = &AddPlainText(remaining, "", 26.0f, kInk);
  remaining.AddComponent<FitToBox>();

  auto done = TextButton(box, "Btn_PetsDone", "vtpets.done", {1.0f, 0.0f}, {260.0f, 72.0f}, {-250.0f, 60.0f});
  // Last of all, so that every card has met its creation hook before the screen hides.
  auto* s = screen.AddComponent<VT_PetScreen>();
  s->controller = &vt;
  OnClick(done, &vt, [s] { s->Done(); });
  return *s;
}

}  // namespace aq
