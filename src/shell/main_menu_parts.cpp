/*
 * Builds the pieces around the main menu: the swimming backdrop, the rename and quit dialogs, and
 * the studio splash. Each builder turns the given root into a canvas and fills it with nodes.
 * Behaviour lives elsewhere: MenuSwimmer_CS moves the fish and bubbles, Splash_CS gets the
 * splash's panel and logo, and the dialog buttons call back into the menu, which also receives
 * pointers to the dialogs.
 */
#include "shell/main_menu_parts.h"

#include "platform/assets.h"
#include "shell/canvas_main_menu.h"
#include "shell/menu_swimmer.h"
#include "shell/pref_keys.h"
#include "shell/splash.h"
#include "shell/ui_kit.h"

namespace aq {

using namespace ui;

namespace {

// One backdrop fish. The clip name serves twice: with "_0" added it names the first sprite, and as
// it stands it fetches the animation.
struct SwimmerDef {
  const char* clip;
  Vec2 anchor;     // start, as a point of the window
  float size;      // canvas units
  float speed;     // leftwards, canvas units a second (the art faces left)
  float bob;
  float phase;
};

// Spread over the depth of the backdrop: small and slow far away, larger and quicker near.
constexpr SwimmerDef kFish[] = {
    {"mediumswim", {0.85f, 0.30f}, 120.0f, 46.0f, 12.0f, 0.0f},
    {"smallswim", {0.20f, 0.22f}, 84.0f, 34.0f, 9.0f, 1.1f},
    {"largeswim", {0.55f, 0.12f}, 150.0f, 58.0f, 14.0f, 2.3f},
    {"kingswim", {1.05f, 0.47f}, 140.0f, 40.0f, 10.0f, 0.6f},
    {"starswim", {0.05f, 0.40f}, 110.0f, 30.0f, 8.0f, 1.7f},
};

}  // namespace

void BuildMenuBackdrop(SceneObject& root) {
  MakeCanvas(root, -10);
  AddImage(Fill(root, "Backdrop"), "bg_menu");
  for (const SwimmerDef& f : kFish) {
    SceneObject& o = Node(root, "Swimmer", f.anchor, {f.size, f.size * 0.7f});
    Image& img = AddImage(o, std::string(f.clip) + "_0");
    img.preserveAspect = true;
    auto* s = o.AddComponent<MenuSwimmer_CS>();
    // Negative x is leftwards. The fish anchored at x 1.05 has its anchor just beyond the right
    // edge and heads into view.
    s->velocity = {-f.speed, 0.0f};
    s->bobAmplitude = f.bob;
    s->phase = f.phase;
    s->clip = Assets::GetClip(f.clip);
  }
  const float bubbleX[] = {0.08f, 0.27f, 0.43f, 0.62f, 0.78f, 0.93f};
  for (int i = 0; i < 6; ++i) {
    // The remainders differ so that size and speed do not repeat together: sizes cycle through 18,
    // 25, 32 and speeds through 36, 45, 54, 63. Bubble 4 is 25 wide and rises at 36.
    const float r = 18.0f + 7.0f * static_cast<float>(i % 3);
    SceneObject& b = Node(root, "Bubble", {bubbleX[i], 0.0f}, {r, r}, {0.0f, 110.0f * static_cast<float>(i)});
    AddImage(b, "bubble_" + std::to_string(i % 4)).color.a = 0.75f;
    auto* s = b.AddComponent<MenuSwimmer_CS>();
    s->velocity = {0.0f, 36.0f + 9.0f * static_cast<float>(i % 4)};
    s->bobAmplitude = 6.0f;
    s->bobPeriod = 2.2f;
    s->phase = 0.4f * static_cast<float>(i);
  }
}

// Fills in menu.PlayernameField and menu.renameDialog. The button callbacks hold menu by
// reference, so it must be alive whenever one of them runs.
void BuildRenameDialog(SceneObject& root, Canvas_MainMenu_CS& menu) {
  MakeCanvas(root, 20);
  SceneObject& dialog = Fill(root, "RenameDialog");
  Blocker(dialog);
  SceneObject& box = Node(dialog, "Box", {0.5f, 0.62f}, {640.0f, 340.0f});
  AddImage(box, "ui_panel");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {560.0f, 60.0f}, {0.0f, -70.0f}), "rename.title", 36.0f);
  SceneObject& field = Node(box, "PlayernameField", {0.5f, 0.5f}, {480.0f, 76.0f}, {0.0f, 5.0f});
  AddImage(field, "ui_textfield");
  Label& style = AddPlainText(field, "", 32.0f, kInk);
  style.outline = false;
  auto* input = field.AddComponent<TextInput>();
  // The same constant clips the shown name in GameManager::UpdatePlayerName, so changing it
  // affects both entry and display.
  input->maxLength = static_cast<int>(kPlayerNameMaxLength);
  menu.PlayernameField = input;
  // The two button positions lie 256 apart and each button is 220 wide, which leaves a gap of 36.
  auto ok = TextButton(box, "BtnRenameOK", "common.ok", {0.5f, 0.0f}, {220.0f, 78.0f}, {-128.0f, 70.0f});
  OnClick(ok, &menu, [&menu] { menu.ButtonRenameUserOK(); });
  auto cancel = TextButton(box, "BtnRenameCancel", "common.cancel", {0.5f, 0.0f}, {220.0f, 78.0f}, {128.0f, 70.0f});
  OnClick(cancel, &menu, [&menu] { menu.ButtonRenameUserCancel(); });
  menu.renameDialog = &dialog;
  // Only the dialog is switched off; the root stays active, and the menu reaches the dialog
  // through the pointer set above.
  dialog.SetActive(false);
}

// Follows the rename dialog's pattern: built once, left hidden, and reached through
// menu.quitDialog.
void BuildQuitDialog(SceneObject& root, Canvas_MainMenu_CS& menu) {
  MakeCanvas(root, 20);
  SceneObject& dialog = Fill(root, "QuitDialog");
  Blocker(dialog);
  SceneObject& box = Node(dialog, "Box", {0.5f, 0.5f}, {560.0f, 270.0f});
  AddImage(box, "ui_panel");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {500.0f, 60.0f}, {0.0f, -80.0f}), "quit.title", 38.0f);
  auto yes = TextButton(box, "BtnQuitYes", "common.yes", {0.5f, 0.0f}, {200.0f, 78.0f}, {-115.0f, 70.0f});
  OnClick(yes, &menu, [&menu] { menu.Quit(); });
  auto no = TextButton(box, "BtnQuitNo", "common.no", {0.5f, 0.0f}, {200.0f, 78.0f}, {115.0f, 70.0f});
  OnClick(no, &menu, [&menu] { menu.CloseQuitConfirm(); });
  menu.quitDialog = &dialog;
  dialog.SetActive(false);
}

void BuildSplash(SceneObject& root) {
  MakeCanvas(root, 100);
  auto* group = root.AddComponent<Panel>();
  Blocker(root, Color::Bytes(8, 30, 56));
  SceneObject& logo = Node(root, "StudioLogo", {0.5f, 0.5f}, {300.0f, 300.0f});
  // Alpha 0 makes the logo start invisible; Splash_CS is given the image below.
  Image& img = AddImage(logo, "ui_studio_logo", {1.0f, 1.0f, 1.0f, 0.0f});
  img.preserveAspect = true;
  auto* s = root.AddComponent<Splash_CS>();
  s->group = group;
  s->logo = &img;
}

}  // namespace aq
