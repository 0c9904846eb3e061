/*
 * Chases the closest beetle that is not yet clicked and collects it by setting its Clicked flag.
 * The target is chosen afresh in each fixed step, so a beetle clicked by someone else is dropped
 * at once. A gekko in the tank stops the fetching altogether.
 */
#include "pets/special/walter.h"

#include <string>

#include "pets/pet_search.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/money_cs.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Walter_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Walter_CS"));
  FishStatus = kResting;
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  // Either sign is enough; the scene name still answers when no tank was found.
  IsInVirtualTank = (sceneManager_Adventure && sceneManager_Adventure->isVirtualTankMode) ||
                    Scenes::ActiveName().find("Virtual Tank") != std::string::npos;
}

bool Walter_CS::HasGekkoInScene() {
  // By template name, adventure and virtual alike ("gekko", "virtual_gekko").
  for (std::string_view tag : {"Fish", "VirtualTankFish"})
    for (SceneObject* o : FindAllWithTag(tag))
      if (const Template* t = o->SourceTemplate(); t && t->name.find("gekko") != std::string::npos) return true;
  return false;
}

SceneObject* Walter_CS::GetClosestBeetle(Vec2 from) {
  return pet_search::ClosestWithTag("Beetle", from, [](const SceneObject& o) {
    const Money_CS* m = o.GetComponent<Money_CS>();
    return m && !m->Clicked;
  });
}

void Walter_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  seekingObject = HasGekkoInScene() ? nullptr : GetClosestBeetle(swim.Position());
  SceneObject* beetle = seekingObject.Get();
  if (!beetle) {
    // Runs only in the step where a chase ends, so later idle steps do not disturb the speed and
    // target flag that wandering uses.
    if (isSeekingObject) ResetVariable();
    FishStatus = kResting;
    if (IsInVirtualTank) DoRoams();
    return;
  }
  FishStatus = kFetching;
  isSeekingObject = true;
  const Vec2 b = beetle->transform.Position().xy();
  const Vec2 goal{b.x, swim.Position().y};  // along the floor, under the beetle
  if (!swim.IsTurning()) swim.CheckForRotation(goal);
  swim.ChaseStep(goal, kFetchSpeed, dt);
  swim.SetSwimSpeed(kFetchSpeed * swim.Row().swimSpeedFactor);
  // Measured to the beetle itself, not to the goal on the floor: one straight overhead must come
  // within range in height too.
  if (swim.DistanceTo(b) < kCollectRange) {
    // The search returns only objects with a Money_CS, so the component is there. Once set, the
    // flag keeps this beetle out of the next search.
    beetle->GetComponent<Money_CS>()->Clicked = true;
    ResetVariable();
  }
}

void Walter_CS::ResetVariable() {
  seekingObject = nullptr;
  isSeekingObject = false;
  FishStatus = kResting;
  swim.speed = swim.Row().initialSpeed;
  swim.isReachTargetSwimTo = true;
}

}  // namespace aq
