// Hands the pets an alien's health by its basic alien behaviour: objects without one take no damage.
#include "aliens/alien_cs.h"
#include "tank/alien_health.h"
#include "tank/tank_links.h"

namespace aq {
namespace {

tank_links::Install g_health{[] {
  alien_health::SetFinder([](SceneObject& o) -> int* {
    auto* a = o.GetComponent<Alien_CS>();
    return a ? &a->heathPoint : nullptr;
  });
}};

}  // namespace
}  // namespace aq
