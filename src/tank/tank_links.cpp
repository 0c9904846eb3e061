/*
 * Holds one replaceable callback for each question the tank asks of other subsystems, and answers
 * false or null while that callback is empty. Each holder is a function-local static, built on
 * first use, so a registrar in another source file can install its link during static
 * initialisation whatever order the files start in.
 */
#include "tank/tank_links.h"

#include <utility>

#include "platform/world.h"

namespace aq::tank_links {
namespace {
BottomEnemyTest& BottomTest() {
  static BottomEnemyTest t;
  return t;
}
AimMarkFinder& AimFinder() {
  static AimMarkFinder f;
  return f;
}
VirtualTankFinder& VtFinder() {
  static VirtualTankFinder f;
  return f;
}
}  // namespace

BottomEnemyTest SetBottomEnemyTest(BottomEnemyTest test) { return std::exchange(BottomTest(), std::move(test)); }

bool IsBottomEnemy(const Template& alien) {
  // With no test installed, or a template without a build function, no probe is made and the alien
  // counts as not a bottom one.
  if (!BottomTest() || !alien.build) return false;
  // An inactive parent keeps the probe from waking: no Awake, no body, no hooks.
  SceneObject& root = CreateObject("EnemyProbe");
  root.SetActive(false);
  SceneObject& probe = CreateObject(alien.name, &root);
  alien.build(probe);
  const bool bottom = BottomTest()(probe);
  Destroy(&root);
  return bottom;
}

AimMarkFinder SetAimMarkFinder(AimMarkFinder finder) { return std::exchange(AimFinder(), std::move(finder)); }
const Template* FindAimMark() { return AimFinder() ? AimFinder()() : nullptr; }

VirtualTankFinder SetVirtualTankFinder(VirtualTankFinder finder) {
  return std::exchange(VtFinder(), std::move(finder));
}
Behaviour* FindVirtualTank() { return VtFinder() ? VtFinder()() : nullptr; }

}  // namespace aq::tank_links
