// The template "Canvas_MiniGame": the panel the main menu's minigame button opens.
#include <string>

#include "minigames/canvas_minigame_cs.h"
#include "platform/scene.h"
#include "shell/canvas_main_menu.h"
#include "shell/ui_kit.h"

namespace aq {
namespace {

using namespace ui;

// One card's data: name becomes the button's object name and, behind "Card_", the card's;
// lockedHint is the button's first caption; x is the offset from the box's centre.
struct Card {
  const char* name;
  const char* title;
  const char* picture;
  const char* lockedHint;
  float x;
};

Button& BuildCard(SceneObject& box, const Card& c) {
  SceneObject& card = Node(box, std::string("Card_") + c.name, {0.5f, 0.5f}, {380.0f, 330.0f}, {c.x, -20.0f});
  AddImage(card, "ui_panel_dark");
  AddImage(Node(card, "Picture", {0.5f, 1.0f}, {330.0f, 186.0f}, {0.0f, -110.0f}), c.picture).preserveAspect = true;
  AddText(Node(card, "Title", {0.5f, 1.0f}, {350.0f, 40.0f}, {0.0f, -230.0f}), c.title, 30.0f, kGold);
  auto play = TextButton(card, c.name, c.lockedHint, {0.5f, 0.0f}, {320.0f, 72.0f}, {0.0f, 46.0f});
  // The card is built locked: the button takes no presses, its caption is the hint, and the
  // padlock hangs on it as a child.
  play.button->interactable = false;
  play.label->color = kCream;
  SceneObject& lock = Node(*play.object, "Lock", {1.0f, 1.0f}, {46.0f, 46.0f}, {-4.0f, -2.0f});
  AddImage(lock, "icon_lock").preserveAspect = true;
  return *play.button;
}

void BuildMiniGamePanel(SceneObject& root) {
  MakeCanvas(root, 15);
  // Added before the cards, because their button pointers are stored in it and the click handlers
  // capture it.
  auto* panel = root.AddComponent<Canvas_MiniGame_CS>();
  Blocker(root);
  SceneObject& box = Node(root, "Box", {0.5f, 0.5f}, {900.0f, 520.0f});
  AddImage(box, "ui_panel");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {700.0f, 60.0f}, {0.0f, -50.0f}), "menu.minigames", 42.0f);
  // Cards are 380 wide, so centres at -205 and 205 leave a gap of 30 between them and 55 on either
  // side of the 900 wide box.
  panel->Btn_MiniGame1 =
      &BuildCard(box, {"Btn_MiniGame1", "minigame.flappy", "mg_preview_flappy", "minigame.locked1", -205.0f});
  panel->Btn_MiniGame2 =
      &BuildCard(box, {"Btn_MiniGame2", "minigame.fishing", "mg_preview_fishing", "minigame.locked2", 205.0f});
  panel->Btn_MiniGame1->onClick.Add(panel, [panel] { panel->LoadMiniGame1(); });
  panel->Btn_MiniGame2->onClick.Add(panel, [panel] { panel->LoadMiniGame2(); });
  auto close = IconButton(box, "BtnClose", "icon_close", {1.0f, 1.0f}, 70.0f, {-20.0f, -20.0f});
  OnClick(close, panel, [panel] { panel->Close(); });
}

// Constructing this global ties the builder to the template's name.
TemplateDef g_panel{kMinigamePanelTemplate, BuildMiniGamePanel};

}  // namespace
}  // namespace aq
