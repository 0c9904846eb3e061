#pragma once
// An alien's health as creatures beside the aliens (the pets) may read and lower it, without
// knowing the alien's class. The aliens install the answer from a static registrar; until they
// do, nothing is an alien and nothing takes damage.
#include "platform/object.h"

namespace aq::alien_health {

// The health field of the object's basic alien behaviour, or null when it has none.
using Finder = int* (*)(SceneObject& o);
void SetFinder(Finder f);
int* Of(SceneObject& o);

}  // namespace aq::alien_health
