/*
 * Builds the panel under the parent and hangs the texts and buttons on it, so hiding or moving the
 * returned box takes them along. The layout supplies size, offset and text keys, and the callbacks
 * are moved into the click handlers.
 */
#include "aliens/game_over_box.h"

#include <utility>

#include "platform/ui.h"
#include "shell/ui_kit.h"

namespace aq {

SceneObject& BuildGameOverBox(SceneObject& parent, const GameOverBoxLayout& layout, const Entity* owner,
                              std::function<void()> restart, std::function<void()> mainMenu) {
  constexpr float kMargin = 60.0f;
  // Text is narrower than the box by the margin: a box 620 wide leaves 560.
  const float inner = layout.size.x - kMargin;
  SceneObject& box = ui::Node(parent, layout.name, {0.5f, 0.5f}, layout.size, layout.offset);
  ui::AddImage(box, "ui_panel").raycastTarget = true;
  // Cream on its dark outline, as the other panels' titles: navy in a dark outline reads as a smudge.
  ui::AddText(ui::Node(box, "Title", {0.5f, 1.0f}, {inner, 70.0f}, {0.0f, -58.0f}), layout.titleKey, 48.0f, ui::kCream);
  ui::AddText(ui::Node(box, "Body", {0.5f, 0.5f}, {inner, 100.0f}, {0.0f, 14.0f}), layout.bodyKey, 28.0f, ui::kInk)
      .outline = false;
  const Vec2 button{250.0f, 76.0f};
  // Offsets of -135 and 135 with buttons 250 wide leave a gap of 20 between them.
  auto again =
      ui::TextButton(box, "BtnRestart", "options.restart", {0.5f, 0.0f}, button, {-135.0f, 62.0f}, "icon_restart");
  ui::OnClick(again, owner, std::move(restart));
  auto home =
      ui::TextButton(box, "BtnMainMenu", "options.main_menu", {0.5f, 0.0f}, button, {135.0f, 62.0f}, "icon_home");
  ui::OnClick(home, owner, std::move(mainMenu));
  return box;
}

}  // namespace aq
