#pragma once
// Score and game over of flappy fish. The fish, the gaps and everything that scrolls reach the one
// live copy through Instance(); a reloaded scene brings a fresh one.
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace aq {

class GameControl final : public Behaviour {
 public:
  // The single live GameControl, or null (also once its scene is gone).
  static GameControl* Instance();

  Ref<Label> scoreText;
  Ref<SceneObject> gameOvertext;
  int score = 0;
  bool gameOver = false;
  float scrollSpeed = -1.5f;
  Ref<AudioSource> au;
  const AudioClip* au_score = nullptr;
  // Scene wiring: the game-over panel's line with the score and the best.
  Ref<Label> finalText;

  void Awake() override;
  void OnDestroy() override;

  void BirdScored();
  void BirdDied();

 private:
  void StoreBest();
  Routine ShowGameOver();
};

}  // namespace aq
