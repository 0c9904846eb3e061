#pragma once
// What the tank asks of subsystems that build on it (aliens, pets, the virtual tank). Each of
// them installs its answer from a static registrar; until one does, the tank gets "none".
#include <functional>

#include "platform/behaviour.h"
#include "platform/scene.h"

namespace aq {

// Served by the virtual tank's controller: collected coins go to the shell balance.
class VirtualTankBank {
 public:
  virtual ~VirtualTankBank() = default;
  virtual void UpdateShells(int amount) = 0;
};

namespace tank_links {

// Whether a built alien object enters at the floor (its alien component's bottom flag).
using BottomEnemyTest = std::function<bool(const SceneObject& alien)>;
// Each setter returns the link it replaced.
BottomEnemyTest SetBottomEnemyTest(BottomEnemyTest test);
// Builds the template into a hidden probe object and asks the installed test; false without one.
bool IsBottomEnemy(const Template& alien);

// The aim-mark template of a live Blip, or null when no Blip is in the tank.
using AimMarkFinder = std::function<const Template*()>;
AimMarkFinder SetAimMarkFinder(AimMarkFinder finder);
const Template* FindAimMark();

// The live virtual-tank controller, which must also be a VirtualTankBank, or null.
using VirtualTankFinder = std::function<Behaviour*()>;
VirtualTankFinder SetVirtualTankFinder(VirtualTankFinder finder);
Behaviour* FindVirtualTank();

// Installs a link from a static initialiser: `static tank_links::Install g{[] { ... }};`.
struct Install {
  explicit Install(const std::function<void()>& fn) { fn(); }
};

}  // namespace tank_links
}  // namespace aq
