/*
 * Runs one bonus round from the intro to the pay-out and sells at most one shop offer per visit.
 * Timed calls set up in OnCreate close the intro and start the clock; Timer counts it down each
 * frame and, at zero, books BonusRoundEnd after a grace period. That step writes the catch and the
 * next round's length to the prefs and opens the result panel. The balance that counts is the one
 * in the prefs; the labels and _oldShells only display it.
 */
#include "bonus/scene_manager_bonus_round.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "bonus/bonus_shop.h"
#include "bonus/shells_cs.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/world.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "shell/pref_keys.h"
#include "shell/scene_flow.h"

namespace aq {
namespace {

using namespace keys;

// Callers add in long long, so the sum can't overflow before it is clamped here.
int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

void SetActive(const Ref<SceneObject>& o, bool on) {
  if (SceneObject* p = o.Get()) p->SetActive(on);
}

// Gives an empty reference for a state outside the list, which SetActive then ignores.
Ref<SceneObject> Entry(const std::vector<Ref<SceneObject>>& list, int state) {
  return state >= 0 && state < static_cast<int>(list.size()) ? list[static_cast<size_t>(state)] : Ref<SceneObject>{};
}

}  // namespace

float SceneManager_BonusRound::StoredRoundTime() {
  const float t = Prefs::GetFloat(kBonusRoundTime);
  // A missing key (a save whose first run skipped it) or a damaged one would give a round that
  // ends before it starts; anything outside what rounds can be is clamped, with one line.
  if (!std::isfinite(t) || t < kFirstRoundSeconds || t > kLongestRound) {
    // Only a finite value that is too long gets the upper limit; NaN, infinities and short values
    // all fall back to 15 s.
    const float fixed = std::isfinite(t) && t > kLongestRound ? kLongestRound : kFirstRoundSeconds;
    static float warned = -1.0f;  // one line per bad value, not one per read
    if (!(warned == t)) {
      LogWarn("BonusRoundTime " + std::to_string(t) + " is out of range; using " + std::to_string(fixed));
      warned = t;
    }
    return fixed;
  }
  return t;
}

void SceneManager_BonusRound::OnCreate() {
  timeRemaining = StoredRoundTime();
  DisplayTime(timeRemaining);
  ShowBalance(Prefs::GetInt(kShells));
  UpdateShell(0);
  // Shells fall from 4 s on but the clock waits for StaticBucket at 6 s, so a 15 s round has about
  // 17 s of rain, or some 34 shells at two a second.
  Invoke("HideCanvas", kIntroSeconds, &SceneManager_BonusRound::HideCanvas);
  Invoke("StaticBucket", kBucketFreezeAt, &SceneManager_BonusRound::StaticBucket);
  BonusPetInit();
}

void SceneManager_BonusRound::ShowBalance(int balance) {
  _oldShells = balance;
  if (Label* l = TextNewBalance.Get()) l->text = std::to_string(balance);
  if (Label* l = TextShopBalance.Get()) l->text = std::to_string(balance);
}

void SceneManager_BonusRound::HideCanvas() {
  SetActive(bucket, true);
  SetActive(Canvas_Bonus, false);
  // A round ended early, during the intro, drops nothing.
  if (BonusRoundEnded) return;
  InvokeRepeating("DropShells", 0.0, kDropPeriod, &SceneManager_BonusRound::DropShells);
}

void SceneManager_BonusRound::StaticBucket() {
  if (SceneObject* b = bucket.Get()) {
    if (auto* body = b->GetComponent<Body>()) {
      body->SetType(BodyType::Kinematic);
      // A kinematic body ignores gravity but keeps the velocity it has, so without this the bucket
      // would go on drifting.
      body->SetVelocity({});
      body->SetAngularVelocity(0.0f);
    }
    if (auto* col = b->GetComponent<Collider>()) col->SetEnabled(false);
  }
  BonusRoundStarted = true;
}

void SceneManager_BonusRound::DropShells() {
  if (shells.empty() || BonusRoundEnded) return;
  const int pick = Random::Range(0, static_cast<int>(shells.size()));
  const Template* t = shells[static_cast<size_t>(pick)];
  if (!t) return;
  const float x = Random::Range(-kDropHalfWidth, kDropHalfWidth);
  Instantiate(*t, Vec3{x, kDropHeight, 0.0f}, 0.0f);
}

void SceneManager_BonusRound::Timer() {
  // Counting down needs BonusRoundStarted, the closing below does not, so an early end during the
  // intro takes effect at once.
  if (timeRemaining > 0.0f && BonusRoundStarted) {
    timeRemaining -= Time::Delta();
    DisplayTime(std::max(timeRemaining, 0.0f));
  }
  if (timeRemaining <= 0.0f && !BonusRoundEnded) {
    CancelInvoke("DropShells");
    DisplayTime(0.0f);
    // Shells already falling can still be tapped in these six seconds, as AcceptsTaps holds until
    // the round is stored.
    Invoke("BonusRoundEnd", kGraceSeconds, &SceneManager_BonusRound::BonusRoundEnd);
    BonusRoundEnded = true;
    SetActive(ButtonEndNow, false);
    if (AudioSource* a = au.Get(); a && timeUpAudio) a->PlayOneShot(timeUpAudio);
  }
}

void SceneManager_BonusRound::DisplayTime(float t) {
  Label* l = TextTimer.Get();
  if (!l) return;
  // Minutes may grow past two digits: 75.4 s shows as 01:15 and the longest round, 50000 s, as
  // 833:20.
  const auto minutes = static_cast<long long>(std::floor(t / 60.0f));
  const auto seconds = static_cast<long long>(std::floor(std::fmod(t, 60.0f)));
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", minutes, seconds);
  l->text = buf;
}

// An amount of 0 just refreshes the label, as OnCreate does.
void SceneManager_BonusRound::UpdateShell(int amount) {
  shellCollected = ClampToInt(static_cast<long long>(shellCollected) + amount);
  if (SceneObject* o = textShell.Get())
    if (auto* l = o->GetComponent<Label>()) l->text = std::to_string(shellCollected);
}

void SceneManager_BonusRound::BonusRoundEnd() {
  if (stored_) return;
  // Shells on their way to the label when the round closes still count.
  for (Shells_CS* s : FindAll<Shells_CS>())
    if (s->Clicked && !s->Collected) s->Count();
  // Set only after the sweep above, which has to run before shellCollected is used, since shells
  // report their value through UpdateShell.
  stored_ = true;
  const int before = Prefs::GetInt(kShells);
  const int after = ClampToInt(static_cast<long long>(before) + shellCollected);
  // Goes through StoredRoundTime, so growth starts from a usable length: 15 s leads to 20, and a
  // damaged value also to 20.
  const float nextRound = std::min(StoredRoundTime() + kRoundGrowth, kLongestRound);
  {
    // Both or neither: a kill here must not leave the catch without the longer clock or the reverse.
    Prefs::Batch batch;
    Prefs::SetInt(kShells, after);
    Prefs::SetFloat(kBonusRoundTime, nextRound);
    batch.Commit();
  }
  // The result panel starts from the old balance and counts up, while the shop shows the new one
  // at once because it can already be spent: with 1000 saved and 300 caught they read 1000 and
  // 1300.
  _oldShells = before;
  if (Label* l = TextNewBalance.Get()) l->text = std::to_string(before);
  if (Label* l = TextShopBalance.Get()) l->text = std::to_string(after);
  if (Label* l = TextBonusReward.Get()) l->text = std::to_string(shellCollected);
  SetActive(Canvas_BonusRoundEnd, true);
  Invoke("UpdateNewShellBalance", kCountDelay, &SceneManager_BonusRound::UpdateNewShellBalance);
  RefreshBuyButtons();
}

void SceneManager_BonusRound::UpdateNewShellBalance() {
  if (AudioSource* a = au.Get(); a && bonusAudio) a->PlayOneShot(bonusAudio);
  // Read afresh because a purchase may fall in the second before this call. ShowBalance has then
  // already put _oldShells at this target, and the min below keeps the label from climbing past
  // it.
  const int target = Prefs::GetInt(kShells);
  const auto amount = static_cast<float>(shellCollected);
  countUp_ = StartRoutine(AddOverTime(kCountSeconds, amount, [this, target, remaining = amount](float portion) mutable {
    // remaining follows the routine's own sum, so the last portion shows the stored balance
    // exactly, however large it is.
    remaining -= portion;
    _oldShells += portion;
    if (Label* l = TextNewBalance.Get())
      l->text = std::to_string(remaining <= 0.0f ? target : std::min<long long>(std::llrint(_oldShells), target));
  }));
}

// Spreads an amount over frames: 300 in 1 s at 60 frames a second comes as 5 per frame, the last
// portion cut to what is left. An amount of 0 never calls back. The parameters are taken by value
// because the coroutine outlives the call that started it.
Routine SceneManager_BonusRound::AddOverTime(float aDuration, float aAmount, std::function<void(float)> aCallback) {
  float left = aAmount;
  const float perSecond = aDuration > 0.0f ? aAmount / aDuration : aAmount / Time::FixedDelta();
  while (left > 0.0f) {
    const float portion = std::min(perSecond * Time::Delta(), left);
    left -= portion;
    aCallback(portion);
    co_await NextFrame();
  }
}

// Runs once per visit; a purchase leaves BonusPetState alone, so the next offer appears when the
// scene is entered again.
void SceneManager_BonusRound::BonusPetInit() {
  BonusPetState = BonusShopState();
  BonusPetPrice = BonusOfferFor(BonusPetState).price;
  for (size_t i = 0; i < BonusPetButtons.size(); ++i) SetActive(BonusPetButtons[i], static_cast<int>(i) == BonusPetState);
  for (const Ref<SceneObject>& c : BonusPetCharacters) SetActive(c, false);
  RefreshBuyButtons();
}

void SceneManager_BonusRound::RefreshBuyButtons() {
  const bool affordable = !bought_ && Prefs::GetInt(kShells) >= BonusPetPrice;
  for (const Ref<Button>& b : BuyButtons)
    if (Button* p = b.Get()) p->interactable = affordable;
}

void SceneManager_BonusRound::BuyBonusPet() {
  const BonusOffer& offer = BonusOfferFor(BonusPetState);
  // Once per visit, and nothing to buy in the last state.
  if (bought_ || offer.unlocks.empty()) return;
  // The balance is read again here and not taken from the button's state, so the price check holds
  // by itself.
  const int balance = Prefs::GetInt(kShells);
  if (balance < BonusPetPrice) {
    if (AudioSource* a = au.Get(); a && noMoneyAudio) a->PlayOneShot(noMoneyAudio);
    return;
  }
  bought_ = true;
  const int after = balance - BonusPetPrice;
  {
    Prefs::Batch batch;
    Prefs::SetInt(kShells, after);
    Prefs::SetInt(offer.unlocks, 1);
    batch.Commit();
  }
  SetActive(Entry(BonusPetButtons, BonusPetState), false);
  SetActive(ShellWindow, false);
  SetActive(Entry(BonusPetCharacters, BonusPetState), true);
  // The result panel counts up from what is left; before the end that is the new balance.
  if (stored_) StopRoutine(countUp_);
  // The count-up has to be stopped before this, or its next frame would write over the new figure.
  ShowBalance(after);
  RefreshBuyButtons();
  if (AudioSource* a = au.Get(); a && buyAudio) a->PlayOneShot(buyAudio);
}

void SceneManager_BonusRound::EndNow() { timeRemaining = 0.0f; }

void SceneManager_BonusRound::LoadPetChosse() {
  // A second press before the scene changes must not ask for the load again.
  if (leaving_) return;
  leaving_ = true;
  Scenes::Load(scenes::kPetSelection);
}

// Returns false and leaves out untouched when the label is gone. A label with a RectTransform is
// converted from canvas to screen to world units, as the shells move in the world; any other
// object gives its own position.
bool SceneManager_BonusRound::ShellTextWorldPoint(Vec2& out) const {
  SceneObject* t = textShell.Get();
  if (!t) return false;
  if (auto* rt = t->GetComponent<RectTransform>())
    out = Camera::ScreenToWorld(Canvas::CanvasToScreen(rt->CanvasRect().Center()));
  else
    out = t->transform.Position().xy();
  return true;
}

}  // namespace aq
