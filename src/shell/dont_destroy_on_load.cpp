/*
 * Counts the active objects bearing this object's name, itself included: alone, it persists across
 * scene loads; otherwise it is destroyed unless isTheFirst was already set.
 */
#include "shell/dont_destroy_on_load.h"

#include "platform/world.h"

namespace aq {

void DontDestroyOnLoad_CS::OnCreate() {
  SceneObject& self = Object();
  goList.clear();
  for (SceneObject* o : AllObjects())
    if (!o->IsDestroyed() && o->ActiveInHierarchy() && o->name == self.name) goList.emplace_back(o);
  if (goList.size() == 1) {
    isTheFirst = true;
    DontDestroyOnLoad(&self);
  } else if (!isTheFirst) {
    Destroy(&self);
  } else {
    DontDestroyOnLoad(&self);
  }
}

}  // namespace aq
