#pragma once
// Shell fishing: an arm swings to and fro with a hook on its rope; a tap stops it and sends the
// hook down along the rope, and the hook comes back up from the floor or with a shell. The hook
// reads the rope's length and the round's clock directly; the tap area drives arm and hook.
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace aq {

class ShellFishing_SceneManager final : public Behaviour {
 public:
  std::vector<const Template*> Shells;
  std::vector<Ref<SceneObject>> Fishes;
  Ref<SceneObject> pendulum;
  bool BonusRoundStarted = false;
  bool BonusRoundEnded = false;
  float timeRemaining = 60.0f;
  Ref<Label> TextTimer;
  int shellCollected = 0;
  Ref<Label> Text_Collected;
  Ref<SceneObject> Canvas_BonusRound;
  Ref<SceneObject> Canvas_BonusRoundEnd;

  void OnCreate() override;
  void Frame() override;

  void Timer();
  void DisplayTime(float timeToDisplay);
  void DropShells();
  void ForceEnd();
  void BonusRoundEnd();

 private:
  void EndRound();
  void PlaceShell();
  Routine HideStartCanvas();
  Routine DropShellsAtStart();
  Routine LoadMainMenu();
  int shownSeconds_ = -1;
};

// The arm: a quarter swing a second, fastest at the bottom, one step of angle per physics step.
class ShellFishing_Pendulum final : public Behaviour {
 public:
  float timer = 0.0f;
  float speed = 1.5f;
  int phase = 0;

  void FixedStep() override;
};

// The rope from the arm's end to the hook.
class ShellFishing_LineRope final : public Behaviour {
 public:
  Ref<SceneObject> other;
  float length = 0.0f;

  void Frame() override { Refresh(); }
  // Sets the line's points and the length now.
  void Refresh();
};

// The hook, carried by a diving pet: 0 hanging, 1 diving, 2 rising.
class ShellFishing_Rufus final : public Behaviour {
 public:
  float movementSpeed = 3.0f;
  int State = 0;
  Vec3 StartPos;
  Ref<ShellFishing_SceneManager> shellFishing_SceneManager;
  Ref<ShellFishing_LineRope> shellFishing_LineRope;
  float LineLength = 0.0f;
  Ref<SceneObject> GrabbedShell;
  Ref<AudioSource> au;
  const AudioClip* au_touchGround = nullptr;

  void OnCreate() override;
  void FixedStep() override;
  void OnCollisionEnter(Collision& c) override;
  void OnTriggerEnter(Collider& other) override;

  void GoDown();
  void GoUp();

 private:
  void TouchGround();
  float RopeLength();
};

// The play area: a tap while the round runs stops the arm and sends the hook down.
class ShellFishing_TouchArea final : public Behaviour {
 public:
  Ref<ShellFishing_Rufus> Rufus;
  Ref<ShellFishing_Pendulum> pendulum;
  Ref<ShellFishing_SceneManager> shellFishing_SceneManager;

  void OnPointerDown(PointerEvent& e) override;
};

// Rope length at which the hook is home again.
inline constexpr float kHookHomeLength = 0.77f;

}  // namespace aq
