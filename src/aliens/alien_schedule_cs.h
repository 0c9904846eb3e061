#pragma once
// Hands a tank's alien schedule to its controller when the tank starts. It is an object of the
// scene rather than fields written during the build, so a tank without it (a test that clears
// what other subsystems added) has no aliens at all.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/scene.h"

namespace aq {

class AlienSchedule_CS final : public Behaviour {
 public:
  // Entry i of each belongs together, as on the controller.
  std::vector<const Template*> enemies;
  std::vector<float> enemiesSpawnTime;
  std::vector<Ref<SceneObject>> dialoguePopups;  // empty when no entry has a popup

  // Runs after the controller's own creation, which sizes its flags for an empty schedule: the
  // flags are recreated here for these entries.
  void OnCreate() override;
};

// Fills a schedule object from the schedule table of a tank scene; `lessonPopup` is the tank's
// shooting lesson, shown with the entry that asks for it.
void FillAlienSchedule(AlienSchedule_CS& schedule, std::string_view scene, SceneObject* lessonPopup);

}  // namespace aq
