#include "minigames/game_control.h"

#include <string>

#include "platform/prefs.h"
#include "platform/world.h"
#include "shell/pref_keys.h"
#include "shell/strings.h"

namespace aq {

namespace {
// A handle, not a pointer: it reads null once its object is gone. Checked by type on the way
// out, since it outlives the engine it was taken in.
Handle g_instance;
constexpr double kGameOverDelay = 0.5;
}  // namespace

GameControl* GameControl::Instance() { return dynamic_cast<GameControl*>(ResolveHandle(g_instance)); }

void GameControl::Awake() {
  if (GameControl* live = Instance(); live && live != this) {
    Destroy(&Object());
    return;
  }
  g_instance = GetHandle();
}

void GameControl::OnDestroy() {
  if (g_instance == GetHandle()) g_instance = {};
}

void GameControl::BirdScored() {
  if (gameOver) return;
  ++score;
  if (AudioSource* a = au.Get()) a->PlayOneShot(au_score);
  if (Label* l = scoreText.Get()) l->text = Tr("flappy.score") + std::to_string(score);
  // A new best is kept as it is reached, so a game cut short (the menu, a call, the app closed)
  // does not lose it.
  StoreBest();
}

void GameControl::StoreBest() {
  if (score > Prefs::GetInt(keys::kFlappyFishBest)) Prefs::SetInt(keys::kFlappyFishBest, score);
}

void GameControl::BirdDied() {
  if (gameOver) return;
  gameOver = true;
  StoreBest();
  StartRoutine(ShowGameOver());
}

Routine GameControl::ShowGameOver() {
  co_await Wait(kGameOverDelay);
  if (Label* l = finalText.Get())
    l->text = Tr("flappy.score") + std::to_string(score) + "    " + Tr("flappy.best") +
              std::to_string(Prefs::GetInt(keys::kFlappyFishBest));
  if (SceneObject* t = gameOvertext.Get()) t->SetActive(true);
}

}  // namespace aq
