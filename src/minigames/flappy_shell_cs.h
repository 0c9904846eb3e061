#pragma once
// A shell of either minigame. Once Clicked (the fish swam into it, or the hook brought it up) it
// flies to the balance label, 18 % of the remaining way a frame, and pays its value there once.
#include "platform/behaviour.h"
#include "platform/physics.h"
#include "platform/ref.h"

namespace aq {

class SceneManager_Minigame;

class FlappyShell_CS final : public Behaviour {
 public:
  Ref<Body> rb2d;
  Ref<SceneManager_Minigame> sceneManager_Minigame;
  Ref<SceneObject> ShellTextObject;
  Ref<SceneObject> gameManager;
  bool Clicked = false;
  bool Collected = false;
  int MoneyValue = 1;
  float speed = 0.0f;

  void OnCreate() override;
  void Frame() override;

 private:
  bool flying_ = false;
};

// Where a UI label sits in the world: the point under its centre.
Vec2 WorldPointUnder(const SceneObject& uiObject);

}  // namespace aq
