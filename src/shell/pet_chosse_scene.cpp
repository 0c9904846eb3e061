// Scene "03_Pet Chosse" (build index 23): the pet buttons on the left, four rows of five for the
// four worlds and a row of bonus pets below; the tapped pet's information box on the right, with
// the pets-left label and continue under it.
#include <string>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/localized_label.h"
#include "shell/pet_blurbs.h"
#include "shell/pet_button_look.h"
#include "shell/pet_select_button.h"
#include "shell/scene_flow.h"
#include "shell/scene_manager_level_completed.h"
#include "shell/scene_manager_pet_chosse.h"
#include "shell/strings.h"
#include "shell/ui_kit.h"

namespace aq {
namespace {

using namespace ui;

constexpr float kUnit = 160.0f;  // canvas units per world unit
constexpr float kCardScale = 0.56f;
constexpr Vec2 kGridOrigin{-3.2f, 1.32f};
constexpr Vec2 kGridStep{0.8f, -0.64f};
constexpr Vec2 kBoxCentre{2.1f, 0.42f};
constexpr std::string_view kBonus[] = {"brinkley", "nostradamus", "stanley", "walter"};

// A canvas node placed at a world point (the canvas is centred on the play view).
SceneObject& At(SceneObject& canvas, std::string_view name, Vec2 world, Vec2 size) {
  return Node(canvas, name, {0.5f, 0.5f}, size, world * kUnit);
}

// Button k carries the pet tank k unlocks; tank 20 unlocks none, so button 20 carries Presto.
std::string RegularPet(int k) {
  if (k == scenes::kLastTank) return "presto";
  return std::string(SceneManager_LevelCompleted::CreatureForTank(BuildOrder()[static_cast<size_t>(k)].name));
}

SceneObject& FishBox(SceneObject& panel, std::string_view pet) {
  const PetBlurb b = BlurbFor(pet);
  SceneObject& box = Fill(panel, pet);
  AddImage(box, "ui_panel_dark");  // covers the hint beneath
  AddImage(Node(box, "Portrait", {0.5f, 1.0f}, {190.0f, 190.0f}, {0.0f, -140.0f}), "portrait_" + std::string(pet))
      .preserveAspect = true;
  AddText(Node(box, "Title", {0.5f, 1.0f}, {420.0f, 56.0f}, {0.0f, -268.0f}), b.title, 42.0f, kGold);
  // One label per line, as many as the longest translation has, so every line centres. The lines
  // are broken to fit at one size: shrinking them one by one would mix sizes in a box.
  const size_t lines = MostLines(b.text);
  for (size_t i = 0; i < lines; ++i) {
    SceneObject& o = Node(box, "Text", {0.5f, 1.0f}, {460.0f, 34.0f}, {0.0f, -336.0f - 36.0f * static_cast<float>(i)});
    AddText(o, b.text, 23.0f, kCream).outline = false;
    auto* loc = o.GetComponent<LocalizedLabel>();
    loc->line = static_cast<int>(i);
    loc->fitWidth = false;
  }
  box.SetActive(false);
  return box;
}

ButtonParts KeyButton(SceneObject& canvas, std::string_view name, std::string_view key, Vec2 world, Vec2 size) {
  ButtonParts p;
  SceneObject& o = At(canvas, name, world, size);
  p.object = &o;
  p.image = &AddImage(o, "ui_button");
  p.button = o.AddComponent<Button>();
  p.button->pressedSprite = Assets::GetSprite("ui_button_pressed");
  p.button->disabledSprite = Assets::GetSprite("ui_button_disabled");
  SceneObject& t = o.AddChild("Text");
  t.AddComponent<RectTransform>()->Stretch(12.0f, 8.0f, 12.0f, 12.0f);
  p.label = &AddText(t, key, size.y * 0.4f, kCream);
  return p;
}

void BuildPetChosse(Scene& scene) {
  auto* bg = scene.Create("Background").AddComponent<SpriteRenderer>();
  bg->SetSprite("bg_menu");
  bg->SetSortingLayer("Background");
  auto* c = scene.Create("SceneManager").AddComponent<SceneManager_PetChosse>();

  // Entry 0 is the scene's own: nothing stands there.
  c->PetButtons.resize(SceneManager_PetChosse::kRegularPets + 1);
  for (int k = 1; k <= SceneManager_PetChosse::kRegularPets; ++k) {
    const int row = (k - 1) / 5, col = (k - 1) % 5;
    const Vec2 at{kGridOrigin.x + kGridStep.x * col, kGridOrigin.y + kGridStep.y * row};
    PetSelectButton_CS& b = BuildPetButton(scene, RegularPet(k), at, kCardScale);
    b.sceneManager_PetChosse = c;
    c->PetButtons[static_cast<size_t>(k)] = &b.Object();
  }
  for (int i = 0; i < SceneManager_PetChosse::kBonusPets; ++i) {
    const Vec2 at{kGridOrigin.x + kGridStep.x * (i + 0.5f), kGridOrigin.y + kGridStep.y * 4.0f - 0.26f};
    PetSelectButton_CS& b = BuildPetButton(scene, kBonus[i], at, kCardScale);
    b.sceneManager_PetChosse = c;
    c->BonusPetButtons.push_back(&b.Object());
  }

  SceneObject& canvas = MakeCanvas(scene.Create("Canvas"), 0);
  SceneObject& title = At(canvas, "Title", {-1.6f, 1.98f}, {700.0f, 60.0f});
  AddText(title, "pets.title", 44.0f, kGold);
  AddText(At(canvas, "Text_Bonus", {-1.6f, -1.03f}, {400.0f, 30.0f}), "pets.bonus", 24.0f, kCream);

  SceneObject& panel = At(canvas, "FishBoxPanel", kBoxCentre, {500.0f, 500.0f});
  AddImage(panel, "ui_panel_dark");
  SceneObject& hint = Fill(panel, "Hint");
  AddText(Node(hint, "Text", {0.5f, 0.5f}, {400.0f, 120.0f}), "pets.hint", 30.0f, kCream);
  for (int k = 1; k < static_cast<int>(c->PetButtons.size()); ++k)
    c->FishBoxes.push_back(&FishBox(panel, c->PetButtons[static_cast<size_t>(k)]->name));
  for (std::string_view pet : kBonus) c->FishBoxes.push_back(&FishBox(panel, pet));

  SceneObject& remaining = At(canvas, "Text_FishBox", {kBoxCentre.x, -1.34f}, {500.0f, 44.0f});
  AddPlainText(remaining, "", 32.0f, kCream);  // the controller writes it, with the count
  c->Text_FishBox = &remaining;
  SceneObject& notice = At(canvas, "NoficationText", {kBoxCentre.x, 2.0f}, {560.0f, 88.0f});
  c->NoficationText = &AddText(notice, "pets.too_few", 30.0f, kGold);
  notice.GetComponent<LocalizedLabel>()->args = {std::to_string(SceneManager_PetChosse::kMinimumPets)};
  notice.SetActive(false);

  auto go = KeyButton(canvas, "ButtonContinue", "pets.continue", {kBoxCentre.x, -1.86f}, {300.0f, 84.0f});
  OnClick(go, c, [c] { c->LoadNextLevel(); });
  auto back = IconButton(canvas, "ButtonMenu", "icon_back", {0.0f, 1.0f}, 84.0f, {66.0f, -60.0f});
  OnClick(back, c, [c] { c->LoadMenu(); });
}

SceneDefRegistrar g_petChosse{
    {std::string(scenes::kPetSelection), BuildIndexOf(scenes::kPetSelection), BuildPetChosse}};

}  // namespace
}  // namespace aq
