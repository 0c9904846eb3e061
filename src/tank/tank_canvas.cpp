/*
 * Builds a tank's canvas from its table row: the shop bar, the title, the enemy warning and, where
 * the row calls for them, the lesson popups and the egg hint. BuildTankCanvas runs these steps in
 * turn, and children made later lie over earlier ones, so the order of the calls is also the order
 * of the layers. The warning, its music and the popups are built switched off and wait to be
 * shown. The controller is filled on the way, with the shop's stock and, for the shooting lesson,
 * its popup list.
 */
#include "tank/tank_canvas.h"

#include "platform/audio.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/localized_label.h"
#include "shell/ui_kit.h"
#include "tank/canvas_dialogue_cs.h"
#include "tank/dialogue_cue.h"
#include "tank/egg_slot_hint.h"
#include "tank/scene_manager_adventure.h"
#include "tank/shop_bar.h"
#include "tank/tank_table.h"

namespace aq {
namespace {

constexpr float kBarHeight = 110.0f;
// With slots 130 wide, a step of 131 leaves one unit between neighbours; the slot of index 2
// stands at 85 + 2 * 131 = 347.
constexpr float kSlotStep = 131.0f;
constexpr float kFirstSlotX = 85.0f;
constexpr Vec2 kSlotSize{130.0f, 100.0f};
constexpr Color kWarning = Color::Bytes(255, 92, 72);

SceneObject& TopBar(SceneObject& canvas, const TankRow& row, SceneManager_Adventure& controller) {
  SceneObject& bar = canvas.AddChild("MenuBar");
  auto* rt = bar.AddComponent<RectTransform>();
  rt->anchorMin = {0.0f, 1.0f};
  rt->anchorMax = {1.0f, 1.0f};
  rt->pivot = {0.5f, 1.0f};
  // The anchors span the full top edge, so a width of 0 here means exactly as wide as the canvas,
  // and only the height is a real size.
  rt->sizeDelta = {0.0f, kBarHeight};
  // The bar swallows presses, so a tap on it never drops food underneath.
  ui::AddImage(bar, "ui_shopbar").raycastTarget = true;
  // The index is at once the place on the bar, the ShopSlot value and the index into kSlotNames,
  // so the enum and the names must keep the same order.
  for (int i = 0; i < kShopSlotCount; ++i) {
    const Vec2 at{kFirstSlotX + kSlotStep * static_cast<float>(i), -4.0f};
    // A node of its own beside the slot, not inside it, so the locked picture shows while the slot
    // is hidden.
    ui::AddImage(ui::Node(bar, std::string("SlotBack_") + kSlotNames[i], {0.0f, 0.5f}, kSlotSize, at),
                 "ui_slot_locked");
    BuildShopSlot(bar, static_cast<ShopSlot>(i), at, kSlotSize);  // hidden until the shop reveals it
  }
  // Right of the slots, clear of the pause screen's button in the corner.
  SceneObject& counter = ui::Node(bar, "MoneyCounter", {1.0f, 0.5f}, {220.0f, 70.0f}, {-222.0f, -4.0f});
  ui::AddImage(counter, "ui_money_counter");
  SceneObject& flash = BuildMoneyFlash(counter);
  SceneObject& money = ui::Fill(counter, "txt_Money", 8.0f);
  ui::AddPlainText(money, "$0", 38.0f, ui::kGold);
  AddMoneyFeedback(money, flash);
  // Comes after the loop because it sets the price and food of the food button built there.
  StockShop(bar, row, controller);
  return bar;
}

SceneObject& Title(SceneObject& canvas, const TankRow& row) {
  SceneObject& t = ui::Node(canvas, "txt_TankName", {0.0f, 0.0f}, {320.0f, 44.0f}, {184.0f, 30.0f});
  Label& l = ui::AddPlainText(t, row.title, 26.0f, {1.0f, 1.0f, 1.0f, 0.8f}, TextAlign::Left);
  l.bold = true;
  // A row without a title is taken for the boss room, and its name then follows the chosen
  // language instead of the table.
  if (row.title.empty()) FollowLocale(t, "tank.boss_room");
  return t;
}

// Nothing here starts a sound: both sources are set to play on awake and their objects are left
// switched off, for other code to show.
void Warning(SceneObject& canvas) {
  SceneObject& w = ui::Node(canvas, "Text_EnemyApproaching", {0.5f, 0.64f}, {1100.0f, 90.0f});
  ui::AddPlainText(w, "", 56.0f, kWarning);
  FollowLocale(w, "tank.enemy_approaching");
  auto* au = w.AddComponent<AudioSource>();
  au->SetClip("fx_alien_warning");
  au->playOnAwake = true;
  w.SetActive(false);

  // An object of its own, so the looping music can be switched apart from the warning text.
  SceneObject& music = canvas.AddChild("AliensAttackMusic");
  auto* m = music.AddComponent<AudioSource>();
  m->SetClip("music_aliens");
  m->group = "Music";
  m->loop = true;
  m->playOnAwake = true;
  music.SetActive(false);
}

void LessonsOfFirstTank(SceneObject& canvas) {
  SceneObject& feeding = BuildLessonPopup(canvas, "Dialogue_Feeding", "tank.feeding_lesson");
  SceneObject& coins = BuildLessonPopup(canvas, "Dialogue_Coins", "tank.coin_lesson");
  // Feeding first, a moment after the tank opens; coins when the first coin shows.
  SceneObject& cues = canvas.AddChild("LessonCues");
  auto* f = cues.AddComponent<DialogueCue>();
  f->popup = &feeding;
  f->afterSeconds = 2.0;
  auto* c = cues.AddComponent<DialogueCue>();
  c->popup = &coins;
  c->afterSeconds = 2.0;
  c->whenTagExists = "Money";
  // Keeps the coin lesson from opening over the feeding lesson when a coin appears while that one
  // is still being read.
  c->notWhileOpen = &feeding;
}

}  // namespace

SceneObject& BuildLessonPopup(SceneObject& canvas, std::string_view name, std::string_view textKey) {
  SceneObject& root = ui::Fill(canvas, name);
  auto* dialogue = root.AddComponent<Canvas_Dialogue_CS>();
  // Made before the bubble so that it lies beneath it and does not cover the OK button.
  ui::Blocker(root, {0.02f, 0.08f, 0.18f, 0.35f});
  SceneObject& bubble = ui::Node(root, "Bubble", {0.5f, 0.5f}, {820.0f, 350.0f}, {0.0f, 10.0f});
  ui::AddImage(bubble, "ui_dialog_bubble");
  SceneObject& body = bubble.AddChild("Text");
  body.AddComponent<RectTransform>()->Stretch(48.0f, 110.0f, 48.0f, 40.0f);
  ui::AddPlainText(body, "", 28.0f, ui::kInk).outline = false;
  FollowLocale(body, textKey);
  auto ok = ui::TextButton(bubble, "BtnClose", "common.ok", {0.5f, 0.0f}, {220.0f, 76.0f}, {0.0f, 62.0f});
  ui::OnClick(ok, dialogue, [dialogue] { dialogue->CloseDialogue(); });
  root.SetActive(false);
  return root;
}

TankCanvas BuildTankCanvas(Scene& scene, const TankRow& row, SceneManager_Adventure& controller) {
  TankCanvas out;
  SceneObject& canvas = scene.Create("Canvas");
  canvas.SetTag("Main Canvas");
  ui::MakeCanvas(canvas, 0);
  out.canvas = &canvas;

  TopBar(canvas, row, controller);
  Title(canvas, row);
  Warning(canvas);

  if (row.lesson == TankLesson::FeedingAndCoins) LessonsOfFirstTank(canvas);
  if (row.lesson == TankLesson::Shooting) {
    out.shootingLesson = &BuildLessonPopup(canvas, "Dialogue_Shooting", "tank.shooting_lesson");
    // The assignment replaces whatever list the controller held before.
    controller.dialoguePopups = {out.shootingLesson};
  }
  // World 1 is where a player learns what a tank is for.
  if (row.world == 1 && row.eggPiecePrice > 0) BuildEggSlotHint(canvas, controller);
  return out;
}

}  // namespace aq
