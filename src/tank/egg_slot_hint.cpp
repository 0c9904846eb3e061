#include "tank/egg_slot_hint.h"

#include <cmath>

#include "platform/time.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/ui_kit.h"
#include "tank/canvas_dialogue_cs.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

// Under the egg slot, the last of the shop bar's seven (see the tank canvas).
constexpr float kEggSlotX = 85.0f + 131.0f * 6.0f;
constexpr float kArrowY = -150.0f;

}  // namespace

void EggSlotHint_CS::Frame() {
  SceneManager_Adventure* t = tank.Get();
  SceneObject* h = hint.Get();
  if (over_ || !t || !h) return;
  // A lesson popup speaks first; the hint shows once it is closed.
  const bool lessonOpen = FindObject<Canvas_Dialogue_CS>() != nullptr;
  if (!shown_) {
    if (!t->IsSlotUnlocked(ShopSlot::Egg) || lessonOpen) return;
    shown_ = true;
    h->SetActive(true);
  }
  h->SetActive(!lessonOpen);
  if (lessonOpen) return;
  shownFor_ += Time::Delta();
  if (RectTransform* a = arrow.Get())
    a->anchoredPosition.y = kArrowY + kBounce * std::abs(std::sin(shownFor_ * 5.0f));
  if (shownFor_ >= kShowSeconds || t->EggState > 0) {
    over_ = true;
    h->SetActive(false);
  }
}

EggSlotHint_CS& BuildEggSlotHint(SceneObject& canvas, SceneManager_Adventure& tank) {
  SceneObject& root = ui::Fill(canvas, "Hint_EggSlot");
  auto* behaviour = canvas.AddChild("EggSlotHint").AddComponent<EggSlotHint_CS>();
  behaviour->tank = &tank;
  behaviour->hint = &root;
  SceneObject& arrow = ui::Node(root, "Arrow", {0.0f, 1.0f}, {56.0f, 70.0f}, {kEggSlotX, kArrowY});
  ui::AddImage(arrow, "ui_arrow_up");
  behaviour->arrow = arrow.GetComponent<RectTransform>();
  // Centred on the screen under the arrow: narrow screens have no room right of the slot.
  SceneObject& line = ui::Node(root, "Line", {0.5f, 1.0f}, {760.0f, 84.0f}, {0.0f, kArrowY - 82.0f});
  ui::AddImage(line, "ui_panel_dark", {1.0f, 1.0f, 1.0f, 0.85f});
  ui::AddText(ui::Fill(line, "Text", 8.0f), "egghint.line", 28.0f, ui::kGold);
  root.SetActive(false);
  return *behaviour;
}

}  // namespace aq
