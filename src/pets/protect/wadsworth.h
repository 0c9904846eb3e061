#pragma once
// Wadsworth: wanders, and in a fight draws the small and medium guppies to itself and hides them
// from the aliens (untagged, `isProtected`); a second after the tank feeds again it lets them go.
// A Wadsworth that leaves the tank lets its guppies go at once. The aliens find it by its class.
#include <vector>

#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class AudioSource;
class Guppy_CS;
class SceneManager_Adventure;

class Wadsworth_CS final : public Behaviour {
 public:
  static constexpr float kGatherSpeed = 2.0f;
  static constexpr float kShelterRange = 0.2f;
  static constexpr float kReleaseDelay = 1.0f;

  int FishStatus = 0;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  std::vector<Ref<SceneObject>> ListOfGuppy;
  Ref<AudioSource> au;
  Ref<SceneManager_Adventure> sceneManager_Adventure;

  void OnCreate() override;
  void FixedStep() override;
  void OnDestroy() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  void Protect();
  void GetListOfGuppy();
  Routine ReleaseGuppy(float seconds);
  // Lets every listed guppy go: tagged "Fish" again, not protected; the list empties.
  void ReleaseAll();
  // Guppies hidden by any live Wadsworth: they are still the player's fish.
  static int CountSheltered();

 private:
  bool releasing_ = false;
};

}  // namespace aq
