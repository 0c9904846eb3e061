#pragma once
// Presto: wanders until tapped; a tap pauses the game and opens its menu of the 19 tank pets and
// a cancel button. The pet picked replaces the one Presto had become; Presto then hides and rides
// along just under it, so a tap on the pet's lower edge opens the menu again. Taps are ignored
// while the game is already paused. The menu swallows presses meant for the tank beneath and
// moves in unscaled time. Presto's name stands under it, and once it has turned, on the pet's lower
// edge, where a tap still finds it.
#include <string_view>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace aq {

class Presto_CS;

class PrestoPetButton_CS final : public Behaviour {
 public:
  const Template* petPrefab = nullptr;
  Ref<Presto_CS> Presto;
  bool selected = false;
  void Pick();
};

class Presto_CS final : public Behaviour {
 public:
  static constexpr int kOfferedPets = 19;
  static constexpr float kRideBelow = 0.25f;
  static constexpr float kPopSeconds = 0.25f;  // the menu's grow-in, unscaled
  static constexpr float kNameBelow = 0.3f;    // the name's centre under the label point, in units

  Ref<SceneObject> currentPet;
  Ref<SceneObject> CanvasPresto;      // the pet menu
  Ref<SceneObject> CanvasPrestoName;  // the name label, a child
  Vec3 _currentPetPos;
  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim

  void OnCreate() override;
  void OnDestroy() override;
  void FixedStep() override;
  void Frame() override;
  void LateFrame() override;  // the shown name follows the label point, also while paused
  void OnPointerClick(PointerEvent& e) override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  // The tap: pause and show the menu (nothing while paused already).
  void OpenMenu();
  void CreatePet(const Template& pet);
  void CanvasButtonCancel();
  bool MenuOpen() const;

 private:
  void BuildMenu();
  void BuildName();
  double openedAt_ = 0.0;
  Ref<SceneObject> nameCanvas_;  // the screen canvas that shows the label point's name
  Ref<SceneObject> name_;
};

}  // namespace aq
