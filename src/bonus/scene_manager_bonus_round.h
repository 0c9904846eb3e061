#pragma once
// The controller of "05_Bonus Round": for a while shells rain down and the player taps them; the
// catch is stored at the end and the next round lasts 5 s longer. The same scene holds the
// bonus-pet shop. Shells find it by class and report what they bring through UpdateShell.
#include <functional>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace aq {

class AudioSource;
class Button;
class Label;
struct AudioClip;
struct Template;
struct Vec2;

class SceneManager_BonusRound final : public Behaviour {
 public:
  static constexpr double kIntroSeconds = 4.0;
  static constexpr double kBucketFreezeAt = 6.0;
  static constexpr double kDropPeriod = 0.5;
  static constexpr double kGraceSeconds = 6.0;
  static constexpr double kCountDelay = 1.0;
  static constexpr float kCountSeconds = 1.0f;
  static constexpr float kDropHalfWidth = 2.8f;
  static constexpr float kDropHeight = 2.0f;
  static constexpr float kFirstRoundSeconds = 15.0f;
  static constexpr float kRoundGrowth = 5.0f;
  // A stored length above this is clamped on reading, as the save store bounds the key.
  static constexpr float kLongestRound = 50000.0f;

  Ref<SceneObject> Canvas_Bonus;
  Ref<SceneObject> Canvas_BonusRoundEnd;
  Ref<SceneObject> bucket;
  Ref<SceneObject> bonusCount;  // placed by the scene, not used by the code
  std::vector<const Template*> shells;
  Ref<SceneObject> textShell;  // label of this round's catch; shells fly to it
  Ref<Label> TextTimer;
  Ref<SceneObject> groundObject;
  float timeRemaining = 0.0f;
  int shellCollected = 0;
  bool BonusRoundStarted = false;
  bool BonusRoundEnded = false;
  Ref<Label> TextBonusReward;
  Ref<Label> TextNewBalance;
  // Balance shown by TextNewBalance; a double so large balances count without losing units.
  double _oldShells = 0.0;
  // Entries 1..7 used, one per shop state.
  std::vector<Ref<SceneObject>> BonusPetButtons;
  std::vector<Ref<SceneObject>> BonusPetCharacters;
  Ref<SceneObject> ShellWindow;
  int BonusPetState = 1;
  int BonusPetPrice = 0;
  Ref<AudioSource> au;
  const AudioClip* bonusAudio = nullptr;
  // Beside the fields above: the buy buttons (greyed while the balance is short), the shop's
  // balance line, the early-end button and the sounds of the clock running out and of a purchase.
  std::vector<Ref<Button>> BuyButtons;
  Ref<Label> TextShopBalance;
  Ref<SceneObject> ButtonEndNow;
  const AudioClip* timeUpAudio = nullptr;
  const AudioClip* buyAudio = nullptr;
  const AudioClip* noMoneyAudio = nullptr;

  void OnCreate() override;
  void Frame() override { Timer(); }

  void Timer();
  void DisplayTime(float timeToDisplay);
  void HideCanvas();
  void StaticBucket();
  void DropShells();
  void BonusRoundEnd();
  void UpdateNewShellBalance();
  void UpdateShell(int amount);
  Routine AddOverTime(float aDuration, float aAmount, std::function<void(float)> aCallback);
  void BonusPetInit();
  void BuyBonusPet();
  void EndNow();
  void LoadPetChosse();

  // The world point under the catch label, where tapped shells fly.
  bool ShellTextWorldPoint(Vec2& out) const;
  // Shells may still be tapped: the end step has not run.
  bool AcceptsTaps() const { return !stored_; }
  // The end step has stored the round.
  bool RoundStored() const { return stored_; }
  // The stored round length, clamped to what a round can be.
  static float StoredRoundTime();

 private:
  void ShowBalance(int balance);
  void RefreshBuyButtons();
  RoutineId countUp_{};
  bool stored_ = false;
  bool bought_ = false;
  bool leaving_ = false;
};

}  // namespace aq
