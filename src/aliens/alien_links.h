#pragma once
// What the aliens ask of subsystems that build on them (the pets), and the tally of a tank's
// fights that the simulator prints. Links are installed from static registrars; until the pets
// install theirs, no fish is ever under protection.
#include <functional>

#include "platform/object.h"

namespace aq::alien_links {

// The live pet that shelters fish from aliens (Wadsworth), or null.
using ProtectorFinder = std::function<SceneObject*()>;
// Returns the finder it replaced.
ProtectorFinder SetProtectorFinder(ProtectorFinder finder);
SceneObject* FindProtector();

// What happened in the fights of the tank now loaded; reset when a tank scene is built.
struct Tally {
  int arrived = 0;     // aliens created
  int killed = 0;      // aliens whose health ran out
  int fishEaten = 0;   // fish an alien reached
};
Tally& CurrentTally();

}  // namespace aq::alien_links
