#pragma once
// Keeps a tank that has lost its last fish from being a silent dead end. While the player can
// still buy a fish (the shop shows one, and the money or the coins left pay for it) a hint says
// what to do and the money counter pulses; once that is no longer possible a game-over panel
// says why and offers a restart or the main menu, and the money shows red. Fish that arrive
// again put everything back.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace aq {

class Image;
class Label;
class SceneManager_Adventure;

class GameOverHint_CS final : public Behaviour {
 public:
  enum class State { Playing, NoFish, GameOver };
  // What the hint or the panel says.
  enum class Why { None, CanBuy, CollectCoins, NotEnoughMoney, ShopSellsNoFish };

  Ref<SceneManager_Adventure> sceneManager_Adventure;
  Ref<SceneObject> hint;           // "Hint_NoFish"
  Ref<SceneObject> gameOverPanel;  // "Panel_GameOver"
  Ref<Image> moneyCounter;         // the counter's plate, pulsed while the hint shows
  Ref<Label> moneyText;            // "txt_Money", red at game over
  float settleSeconds = 1.0f;      // a tank must be fishless this long before anything shows

  static constexpr Color kPulse = Color::Bytes(255, 236, 140);
  static constexpr Color kBroke = Color::Bytes(255, 96, 80);

  void OnCreate() override;
  void Frame() override;
  State Current() const { return state_; }
  Why Reason() const { return why_; }
  // The lowest price of the fish buttons the shop shows now; -1 while it shows none.
  int CheapestFishPrice() const;
  // Bound to the panel's buttons.
  void Restart();
  void MainMenu();

 private:
  Why Wanted() const;
  void Enter(Why why);
  State state_ = State::Playing;
  Why why_ = Why::None;
  float fishlessFor_ = 0.0f;
  float pulse_ = 0.0f;
  Color moneyTextColor_ = Color::White();
};

class Scene;
// Builds the hint and the panel (both hidden) on a canvas of their own, "Canvas_GameOverHint",
// drawn under the tank's main canvas so its lesson popups and the pause screen cover them.
GameOverHint_CS& BuildGameOverHint(Scene& scene);

}  // namespace aq
