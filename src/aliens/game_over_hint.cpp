#include "aliens/game_over_hint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "aliens/game_over_box.h"
#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/canvas_options_menu.h"
#include "shell/localized_label.h"
#include "shell/scene_flow.h"
#include "shell/ui_kit.h"
#include "tank/canvas_dialogue_cs.h"
#include "tank/creature_census.h"
#include "tank/scene_manager_adventure.h"
#include "tank/slot_ui_object_cs.h"

namespace aq {

void GameOverHint_CS::OnCreate() {
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  if (SceneObject* counter = Find("MoneyCounter")) moneyCounter = counter->GetComponent<Image>();
  if (SceneObject* text = Find("txt_Money")) moneyText = text->GetComponent<Label>();
  if (Label* l = moneyText.Get()) moneyTextColor_ = l->color;
}

namespace {

using Why = GameOverHint_CS::Why;

GameOverHint_CS::State StateOf(Why why) {
  switch (why) {
    case Why::None: return GameOverHint_CS::State::Playing;
    case Why::CanBuy:
    case Why::CollectCoins: return GameOverHint_CS::State::NoFish;
    default: return GameOverHint_CS::State::GameOver;
  }
}

std::string_view KeyOf(Why why) {
  switch (why) {
    case Why::CanBuy: return "nofish.buy";
    case Why::CollectCoins: return "nofish.collect";
    case Why::NotEnoughMoney: return "gameover.no_money";
    case Why::ShopSellsNoFish: return "gameover.no_fish_sold";
    default: return "";
  }
}

}  // namespace

GameOverHint_CS::Why GameOverHint_CS::Wanted() const {
  if (FindWithTag("Fish")) return Why::None;
  // Guppies a pet shelters in a fight are off the "Fish" tag for a while, but they still live.
  if (HasLive("guppy")) return Why::None;
  // A fish slot opens only for the fish in the water, so with none left a hidden one stays
  // hidden: coins cannot help then.
  const int price = CheapestFishPrice();
  if (price < 0) return Why::ShopSellsNoFish;
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (tank && tank->money >= price) return Why::CanBuy;
  return FindWithTag("Money") ? Why::CollectCoins : Why::NotEnoughMoney;
}

int GameOverHint_CS::CheapestFishPrice() const {
  // What the shop asks now (the challenge run raises prices), among the fish it really sells.
  int cheapest = -1;
  for (SlotUIObject_CS* slot : FindAll<SlotUIObject_CS>())
    if (slot->ObjectPrefab && slot->Object().Tag() == "Button_Fish" && slot->Object().ActiveInHierarchy())
      cheapest = cheapest < 0 ? slot->Price : std::min(cheapest, slot->Price);
  return cheapest;
}

void GameOverHint_CS::Frame() {
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!tank || tank->isVirtualTankMode) return;
  // A lesson popup speaks first: the hint and the panel wait until it is closed.
  if (FindObject<Canvas_Dialogue_CS>()) {
    if (why_ != Why::None) Enter(Why::None);
    return;
  }
  const Why wanted = Wanted();
  fishlessFor_ = wanted == Why::None ? 0.0f : fishlessFor_ + Time::Delta();
  // A fish back clears everything at once; the last one gone shows nothing until it stays gone.
  if (wanted == Why::None || fishlessFor_ >= settleSeconds) {
    if (wanted != why_) Enter(wanted);
  }
  if (state_ == State::NoFish)
    if (Image* plate = moneyCounter.Get()) {
      pulse_ += Time::Delta();
      const float t = 0.5f + 0.5f * std::sin(pulse_ * 6.0f);
      plate->color = Color::Lerp(Color::White(), kPulse, t);
    }
}

void GameOverHint_CS::Enter(Why why) {
  const State s = StateOf(why);
  why_ = why;
  // Only a change of state starts the panel's sound and the pulse again, not a change of reason.
  if (s != state_) pulse_ = 0.0f;
  state_ = s;
  if (SceneObject* h = hint.Get()) {
    if (auto* text = h->transform.Find("Text"); text && s == State::NoFish)
      if (auto* l = text->GetComponent<LocalizedLabel>()) l->SetKey(std::string(KeyOf(why)));
    h->SetActive(s == State::NoFish);
  }
  if (SceneObject* p = gameOverPanel.Get()) {
    if (auto* body = p->transform.Find("Body"); body && s == State::GameOver)
      if (auto* l = body->GetComponent<LocalizedLabel>()) l->SetKey(std::string(KeyOf(why)));
    p->SetActive(s == State::GameOver);
  }
  if (Image* plate = moneyCounter.Get()) plate->color = Color::White();
  if (Label* l = moneyText.Get()) l->color = s == State::GameOver ? kBroke : moneyTextColor_;
}

void GameOverHint_CS::Restart() {
  if (auto* options = FindObject<Canvas_OptionsMenu_CS>()) {
    options->RestartLevel();
    return;
  }
  Time::SetScale(1.0f);
  Scenes::Load(Scenes::ActiveName());
}

void GameOverHint_CS::MainMenu() {
  Time::SetScale(1.0f);
  Scenes::Load(scenes::kMainMenu);
}

GameOverHint_CS& BuildGameOverHint(Scene& scene) {
  SceneObject& canvas = ui::MakeCanvas(scene.Create("Canvas_GameOverHint"), -1);
  auto* behaviour = canvas.AddComponent<GameOverHint_CS>();

  // Between the shop bar and the alien warning.
  SceneObject& hint = ui::Node(canvas, "Hint_NoFish", {0.5f, 0.77f}, {760.0f, 96.0f});
  ui::AddImage(hint, "ui_panel_dark", {1.0f, 1.0f, 1.0f, 0.85f});
  SceneObject& hintText = ui::Fill(hint, "Text", 10.0f);
  ui::AddText(hintText, "nofish.buy", 30.0f, ui::kGold);
  hint.SetActive(false);
  behaviour->hint = &hint;

  // A box, not a full-screen blocker: the shop bar stays in reach should a coin still turn up.
  const GameOverBoxLayout box{"Panel_GameOver", {620.0f, 330.0f}, {0.0f, -10.0f}, "aliens.game_over_title",
                            "gameover.no_money"};
  SceneObject& panel = BuildGameOverBox(canvas, box, behaviour, [behaviour] { behaviour->Restart(); },
                                        [behaviour] { behaviour->MainMenu(); });
  auto* au = panel.AddComponent<AudioSource>();
  au->SetClip("fx_gameover");
  au->playOnAwake = true;
  panel.SetActive(false);
  behaviour->gameOverPanel = &panel;
  return *behaviour;
}

}  // namespace aq
