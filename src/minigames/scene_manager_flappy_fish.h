#pragma once
// Flappy fish's controller: the camera that follows the fish, the shells that drift in, the start,
// the restart and the way back to the menu. Waiting -> playing -> over -> reload or menu.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace aq {

class SceneManager_FlappyFish final : public Behaviour {
 public:
  Ref<SceneObject> Player;
  float cameraZ = -10.0f;  // our 2D camera has no depth; kept so the field reads as elsewhere
  std::vector<const Template*> shells;
  Ref<SceneObject> ShellSpawnPos;
  bool GameStarted = false;
  bool GameOver = false;
  Ref<SceneObject> Bird;
  Ref<SceneObject> StartText;
  Ref<Label> TextShells;
  Ref<Label> TextBest;
  Ref<SceneObject> ColumnPoolObject;

  void OnCreate() override;
  void Frame() override;
  void OnDestroy() override;

  void StartGame();
  void RestartFlappy();
  void BackToMenu();
  void SpawnShells();
  void UpdateShells(int value);
};

}  // namespace aq
