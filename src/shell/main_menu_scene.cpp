// Scene "01_Main Menu" (build index 0). Built in the order the game relies on: the game
// manager first (its keeper removes a later copy before anything looks it up), then the music
// player, then the menu itself.
#include "platform/scene.h"
#include "shell/canvas_main_menu.h"
#include "shell/canvas_options_menu.h"
#include "shell/dont_destroy_on_load.h"
#include "shell/game_manager.h"
#include "shell/link_button.h"
#include "shell/main_menu_parts.h"
#include "shell/music_manager.h"
#include "shell/scene_flow.h"
#include "shell/ui_kit.h"

namespace aq {
namespace {

using namespace ui;

constexpr Vec2 kRunButton{330.0f, 96.0f};

GameManager& PlaceGameManager(Scene& scene) {
  SceneObject& o = scene.Create("GameManager");
  o.AddComponent<DontDestroyOnLoad_CS>();
  return *o.AddComponent<GameManager>();
}

void ShellCounter(SceneObject& canvas, Canvas_MainMenu_CS& menu) {
  // Room for eight digits beside the icon; a longer balance shrinks to its box.
  SceneObject& box = Node(canvas, "ShellCounter", {0.0f, 1.0f}, {270.0f, 72.0f}, {160.0f, -56.0f});
  AddImage(box, "ui_money_counter");
  AddImage(Node(box, "Icon", {0.0f, 0.5f}, {56.0f, 56.0f}, {40.0f, 2.0f}), "icon_shell").preserveAspect = true;
  SceneObject& text = Node(box, "Text_Shells", {0.5f, 0.5f}, {172.0f, 56.0f}, {34.0f, 2.0f});
  Label& shells = AddPlainText(text, "", 34.0f);
  text.AddComponent<FitToBox>();
  menu.text_shells = &shells;
  SceneObject& trophy = Node(canvas, "SilverTrophy", {0.0f, 1.0f}, {76.0f, 76.0f}, {340.0f, -56.0f});
  AddImage(trophy, "ui_trophy_silver").preserveAspect = true;
  menu.SilverTrophy = &trophy;
  trophy.SetActive(false);
}

void Greeting(SceneObject& canvas, Canvas_MainMenu_CS& menu) {
  // The name and the pencil after it centre together under the title, however long the name.
  constexpr float kPencil = 60.0f, kGap = 14.0f;
  SceneObject& g = Node(canvas, "Text_PlayerName", {0.5f, 1.0f}, {700.0f, 64.0f}, {0.0f, -276.0f});
  menu.Text_PlayerName = &AddText(g, "menu.adventurer", 46.0f, kGold);
  g.AddComponent<FitToBox>();  // a name of the player's own is written past the text table
  auto tap = g.AddComponent<Button>();
  tap->onClick.Add(&menu, [&menu] { menu.ButtonRenameUserClick(); });
  auto pencil = IconButton(canvas, "BtnRename", "icon_pencil", {0.5f, 1.0f}, kPencil, {0.0f, -276.0f});
  OnClick(pencil, &menu, [&menu] { menu.ButtonRenameUserClick(); });
  auto* follow = pencil.object->AddComponent<FollowTextEnd>();
  follow->label = menu.Text_PlayerName;
  follow->room = kPencil + 2.0f * kGap;
}

void RunButtons(SceneObject& canvas, Canvas_MainMenu_CS& menu) {
  auto adventure =
      TextButton(canvas, "BtnAdventure", "menu.adventure", {0.5f, 0.5f}, kRunButton, {-180.0f, -40.0f}, "icon_play");
  OnClick(adventure, &menu, [&menu] { menu.ButtonAdventureClick(); });
  SceneObject& bonus = Node(*adventure.object, "Text_BonusAdventure", {0.5f, 1.0f}, {300.0f, 34.0f}, {0.0f, 14.0f});
  AddText(bonus, "menu.bonus_adventure", 24.0f, kGold);
  menu.text_BonusAdventure = &bonus;
  bonus.SetActive(false);

  auto challenge =
      TextButton(canvas, "BtnChallenge", "menu.challenge", {0.5f, 0.5f}, kRunButton, {180.0f, -40.0f}, "icon_star");
  OnClick(challenge, &menu, [&menu] { menu.ButtonChallengeClick(); });
  challenge.label->color = kLocked;
  menu.text_Challenge = challenge.label;
  SceneObject& lock = Node(*challenge.object, "Locked", {0.5f, 0.5f}, kRunButton);
  // A badge on the corner, clear of the caption in every language.
  AddImage(Node(lock, "Icon", {1.0f, 1.0f}, {50.0f, 50.0f}, {-6.0f, -4.0f}), "icon_lock").preserveAspect = true;
  AddText(Node(lock, "Text_Hint", {0.5f, 0.0f}, {420.0f, 30.0f}, {0.0f, -20.0f}), "menu.challenge_locked", 20.0f);
  menu.challengeLock = &lock;
  AddLockedFeedback(challenge, &lock);

  auto vt = TextButton(canvas, "BtnVirtualTank", "menu.virtual_tank", {0.5f, 0.5f}, kRunButton, {-180.0f, -184.0f},
                       "icon_home");
  OnClick(vt, &menu, [&menu] { menu.ButtonVirtualTankClick(); });
  auto mini = TextButton(canvas, "BtnMinigames", "menu.minigames", {0.5f, 0.5f}, kRunButton, {180.0f, -184.0f},
                         "icon_shell");
  OnClick(mini, &menu, [&menu] { menu.ButtonMinigamesClick(); });
}

void CornerButtons(SceneObject& canvas, Canvas_MainMenu_CS& menu) {
  auto options =
      TextButton(canvas, "BtnOptions", "menu.options", {0.0f, 0.0f}, {250.0f, 80.0f}, {160.0f, 62.0f}, "icon_music");
  OnClick(options, &menu, [&menu] { menu.ButtonOptionsClick(); });
  auto link = IconButton(canvas, "BtnLink", "icon_link", {1.0f, 0.0f}, 84.0f, {-66.0f, 62.0f});
  link.object->AddComponent<LinkButton_CS>()->url = "https://example.org/aquarium";
}

void BuildMainMenu(Scene& scene) {
  GameManager& gm = PlaceGameManager(scene);
  scene.Place(kMusicManagerTemplate, "MusicManager");

  BuildMenuBackdrop(scene.Create("Canvas_Backdrop"));
  SceneObject& canvas = MakeCanvas(scene.Create("Canvas_MainMenu"), 0);
  auto* menu = canvas.AddComponent<Canvas_MainMenu_CS>();
  AddImage(Node(canvas, "Logo", {0.5f, 1.0f}, {660.0f, 210.0f}, {0.0f, -130.0f}), "ui_logo").preserveAspect = true;
  ShellCounter(canvas, *menu);
  Greeting(canvas, *menu);
  RunButtons(canvas, *menu);
  CornerButtons(canvas, *menu);

  Canvas_OptionsMenu_CS& options = BuildOptionsCanvas(scene.Create("Canvas_Options"), OptionsLayout::MenuSettings);
  menu->options = &options;
  BuildRenameDialog(scene.Create("Canvas_Rename"), *menu);
  BuildQuitDialog(scene.Create("Canvas_Quit"), *menu);
  BuildSplash(scene.Create("Canvas_Splash"));

  // The game manager's own labels: the raw name in the settings panel and the shell balance.
  gm.text_PlayerName = options.playerNameLabel;
  gm.text_MainMenuShells = menu->text_shells;
  menu->managerNameLabel = options.playerNameLabel;
}

SceneDefRegistrar g_menu{{std::string(scenes::kMainMenu), BuildIndexOf(scenes::kMainMenu), BuildMainMenu}};

}  // namespace
}  // namespace aq
