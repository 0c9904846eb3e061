#pragma once
// Walter, the fourth bonus pet: a snail that fetches beetle coins. Whenever no gekko lives in the
// tank (the gekko eats beetles itself), Walter creeps along the floor under the closest beetle
// nobody has collected yet, at 1 unit/s, and collects it within 0.25, as a tap would. In the
// tanks it rests on its floor line between fetches; only in the virtual tank does it roam.
#include "pets/pet_motion.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/time.h"

namespace aq {

class SceneManager_Adventure;

class Walter_CS final : public Behaviour {
 public:
  static constexpr int kResting = 0, kFetching = 1;
  static constexpr float kFetchSpeed = 1.0f;
  static constexpr float kCollectRange = 0.25f;

  int FishStatus = kResting;
  PetMotion swim;  // isReachTargetSwimTo, MoveTarget, speed, anim
  Ref<SceneObject> seekingObject;  // the beetle being fetched
  bool isSeekingObject = false;
  bool IsInVirtualTank = false;
  Ref<SceneManager_Adventure> sceneManager_Adventure;

  void OnCreate() override;
  void FixedStep() override;
  void DoRoams() { swim.DoRoams(Time::FixedDelta()); }
  // The closest beetle coin not yet clicked, or null.
  static SceneObject* GetClosestBeetle(Vec2 from);
  // A live gekko (from a "gekko" template) is in the scene.
  static bool HasGekkoInScene();
  void ResetVariable();
};

}  // namespace aq
