// Layout of the options canvas: the pause screen of play scenes and the menu's settings panel.
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/canvas_main_menu.h"
#include "shell/canvas_options_menu.h"
#include "shell/language_selector.h"
#include "shell/scene_flow.h"
#include "shell/ui_kit.h"

namespace aq {
namespace {

using namespace ui;

// An icon, a caption and a slider on one line of the panel.
Slider& VolumeRow(SceneObject& panel, std::string_view name, std::string_view icon, std::string_view key, float y) {
  // The text ends clear of the knob at the slider's left end (the knob is 1.6 x its height).
  SceneObject& row = Node(panel, name, {0.5f, 1.0f}, {600.0f, 64.0f}, {0.0f, y});
  // On the 600 wide row the icon covers 0 to 54, the caption 70 to 296 and the slider 355 to 595,
  // so a longer caption box would run into the knob.
  AddImage(Node(row, "Icon", {0.0f, 0.5f}, {54.0f, 54.0f}, {27.0f, 0.0f}), icon).preserveAspect = true;
  AddText(Node(row, "Text", {0.0f, 0.5f}, {226.0f, 64.0f}, {183.0f, 0.0f}), key, 28.0f, kInk, TextAlign::Left)
      .outline = false;
  return AddSlider(row, "Slider", {1.0f, 0.5f}, 240.0f, {-125.0f, 0.0f});
}

// Builds the hidden question asked before leaving for the main menu: Yes loads that scene, No only
// closes the question. The caller stores the result in Canvas_ReturnMenuConfirm.
SceneObject& ConfirmDialog(SceneObject& root, Canvas_OptionsMenu_CS& o) {
  SceneObject& c = Fill(root, "Canvas_ReturnMenuConfirm");
  Blocker(c);
  SceneObject& box = Node(c, "Box", {0.5f, 0.5f}, {600.0f, 320.0f});
  AddImage(box, "ui_panel");
  AddText(Node(box, "Title", {0.5f, 1.0f}, {540.0f, 60.0f}, {0.0f, -80.0f}), "confirm.return_title", 34.0f, kInk)
      .outline = false;
  AddText(Node(box, "Body", {0.5f, 1.0f}, {540.0f, 50.0f}, {0.0f, -140.0f}), "confirm.return_body", 24.0f, kInk)
      .outline = false;
  auto yes = TextButton(box, "BtnYes", "common.yes", {0.5f, 0.0f}, {210.0f, 76.0f}, {-125.0f, 70.0f}, "icon_home");
  OnClick(yes, &o, [&o] { o.SceneLoader(std::string(scenes::kMainMenu)); });
  auto no = TextButton(box, "BtnNo", "common.no", {0.5f, 0.0f}, {210.0f, 76.0f}, {125.0f, 70.0f}, "icon_back");
  OnClick(no, &o, [&o] { o.CloseReturnMenuConfirm(); });
  c.SetActive(false);
  return c;
}

// Gives each entry of LanguageTable a button, three to a row. Image and tick are stored at the
// entry's own index, so the selector's arrays must be at least as long as the table.
void LanguageRow(SceneObject& panel, float y) {
  SceneObject& row = Node(panel, "Languages", {0.5f, 1.0f}, {640.0f, 150.0f}, {0.0f, y});
  AddImage(Node(row, "Icon", {0.0f, 1.0f}, {44.0f, 44.0f}, {22.0f, -16.0f}), "icon_language").preserveAspect = true;
  AddText(Node(row, "Text", {0.0f, 1.0f}, {300.0f, 40.0f}, {206.0f, -16.0f}), "options.language", 26.0f, kInk,
          TextAlign::Left)
      .outline = false;
  auto* sel = row.AddComponent<LanguageSelector_CS>();
  const auto langs = LanguageTable();
  for (size_t i = 0; i < langs.size(); ++i) {
    // Entry 4 lands in the middle of the second row: x is -212 + 212 = 0 and by is -52, lowered to
    // -62 in the node. Every index from 3 up gets that row, so a seventh language would cover the
    // fourth.
    const float x = -212.0f + 212.0f * static_cast<float>(i % 3);
    const float by = i < 3 ? 10.0f : -52.0f;
    SceneObject& b = Node(row, "Btn_" + std::string(langs[i].code), {0.5f, 0.5f}, {200.0f, 56.0f}, {x, by - 10.0f});
    sel->buttonImages[i] = &AddImage(b, "ui_button");
    auto* button = b.AddComponent<Button>();
    AddPlainText(Fill(b, "Text", 6.0f), langs[i].ownName, 24.0f);
    // The tick sits on the button's left rim, clear of the longest name's first letter.
    SceneObject& check = Node(b, "Check", {0.0f, 0.5f}, {34.0f, 34.0f}, {1.0f, 3.0f});
    AddImage(check, "ui_checkmark").preserveAspect = true;
    sel->checkMarks[i] = &check;
    // The handler outlives this loop, so it keeps its own copy of the code.
    const std::string code(langs[i].code);
    button->onClick.Add(sel, [sel, code] { sel->LanguageSelector(code); });
  }
}

// The name label starts empty and is handed out through playerNameLabel; the main menu scene
// passes it on to the game manager and the menu.
void NameRow(SceneObject& panel, Canvas_OptionsMenu_CS& o, float y) {
  SceneObject& row = Node(panel, "PlayerName", {0.5f, 1.0f}, {640.0f, 70.0f}, {0.0f, y});
  AddText(Node(row, "Text", {0.0f, 0.5f}, {220.0f, 66.0f}, {110.0f, 0.0f}), "options.player_name", 26.0f, kInk,
          TextAlign::Left)
      .outline = false;
  SceneObject& field = Node(row, "Field", {0.5f, 0.5f}, {250.0f, 60.0f}, {30.0f, 0.0f});
  AddImage(field, "ui_textfield");
  Label& name = AddPlainText(Fill(field, "Text_RawPlayerName", 10.0f), "", 26.0f, kInk);
  name.outline = false;
  o.playerNameLabel = &name;
  auto rename = IconButton(row, "BtnRename", "icon_pencil", {1.0f, 0.5f}, 68.0f, {-40.0f, 0.0f});
  // The menu is looked up at the tap, since this builder is given no reference to it; if none is
  // found, the tap does nothing.
  OnClick(rename, &o, [] {
    if (auto* menu = FindObject<Canvas_MainMenu_CS>()) menu->ButtonRenameUserClick();
  });
}

void PauseButtons(SceneObject& panel, Canvas_OptionsMenu_CS& o) {
  // Wide enough for the longest single word at the size the other captions keep.
  const Vec2 size{236.0f, 78.0f};
  // Three buttons 236 wide at steps of 246 span 728, which leaves 26 at each side of the 780 wide
  // pause panel.
  auto resume = TextButton(panel, "BtnResume", "options.resume", {0.5f, 0.0f}, size, {-246.0f, 70.0f}, "icon_play");
  OnClick(resume, &o, [&o] { o.CloseInstructions(); });
  auto restart =
      TextButton(panel, "BtnRestart", "options.restart", {0.5f, 0.0f}, size, {0.0f, 70.0f}, "icon_restart");
  OnClick(restart, &o, [&o] { o.RestartLevel(); });
  auto menu = TextButton(panel, "BtnMainMenu", "options.main_menu", {0.5f, 0.0f}, size, {246.0f, 70.0f}, "icon_home");
  OnClick(menu, &o, [&o] { o.ReturnMenuConfirm(); });
}

}  // namespace

// Builds the options canvas in one of two layouts. Title, close button and volume rows are common;
// the pause screen adds its three buttons and the confirm dialog, the settings panel the language
// and name rows. So playerNameLabel is set here only for MenuSettings, and
// Canvas_ReturnMenuConfirm only for PauseScreen.
Canvas_OptionsMenu_CS& BuildOptionsCanvas(SceneObject& root, OptionsLayout layout) {
  const bool pause = layout == OptionsLayout::PauseScreen;
  MakeCanvas(root, 10);
  auto* o = root.AddComponent<Canvas_OptionsMenu_CS>();
  o->pauseScreen = pause;

  // Both layouts create this button. It hangs on the root, not on the screen, so hiding the screen
  // below leaves it in place.
  auto pauseBtn = IconButton(root, "BtnPause", "icon_pause", {1.0f, 1.0f}, 84.0f, {-62.0f, -62.0f});
  OnClick(pauseBtn, o, [o] { o->Open(); });
  o->pauseButton = pauseBtn.object;

  SceneObject& screen = Fill(root, "Panel_Options");
  Blocker(screen);
  SceneObject& panel = Node(screen, "Panel", {0.5f, 0.5f}, pause ? Vec2{780.0f, 420.0f} : Vec2{720.0f, 600.0f});
  AddImage(panel, "ui_panel");
  AddText(Node(panel, "Title", {0.5f, 1.0f}, {500.0f, 64.0f}, {0.0f, -62.0f}),
          pause ? "options.paused" : "options.title", 44.0f, kCream);
  auto close = IconButton(panel, "BtnClose", "icon_close", {1.0f, 1.0f}, 72.0f, {-26.0f, -26.0f});
  OnClick(close, o, [o] { o->CloseInstructions(); });

  Slider& music = VolumeRow(panel, "Music", "icon_music", "options.music", -140.0f);
  Slider& sound = VolumeRow(panel, "SoundFx", "icon_sound", "options.sound", -215.0f);
  o->MusicSlider = &music;
  o->SoundFxSlider = &sound;
  music.onValueChanged.Add(o, [o](float) { o->SetMusicVol(); });
  sound.onValueChanged.Add(o, [o](float) { o->SetSoundFxVol(); });

  if (pause) {
    PauseButtons(panel, *o);
    o->Canvas_ReturnMenuConfirm = &ConfirmDialog(screen, *o);
  } else {
    // Measured down from the panel's top, the languages fill 265 to 415 and the name row 455 to
    // 525, below the sound row's end at 247 and inside the panel's height of 600.
    LanguageRow(panel, -340.0f);
    NameRow(panel, *o, -490.0f);
  }
  o->panel = &screen;
  screen.SetActive(false);
  return *o;
}

namespace {
// The template yields the pause layout; the main menu scene calls BuildOptionsCanvas itself to get
// the settings one.
TemplateDef g_options{kOptionsTemplate, [](SceneObject& o) { BuildOptionsCanvas(o, OptionsLayout::PauseScreen); }};
}  // namespace

}  // namespace aq
