// The fish's answers to the tank's census: a starved fish still swims a moment before its tag
// changes, so alive is its status, and a guppy's stage is what it shows.
#include "fish/fish_life.h"
#include "fish/fish_templates.h"
#include "fish/guppy.h"
#include "fish/oscar.h"
#include "platform/world.h"
#include "tank/creature_census.h"

namespace aq {
namespace {

bool LiveGuppy(int state) {
  for (Guppy_CS* g : FindAll<Guppy_CS>())
    if (g->FishStatus != fish_status::kDead && (state == 0 || g->AnimState() == state)) return true;
  return false;
}

bool LiveOscar(int state) {
  for (Oscar_CS* o : FindAll<Oscar_CS>())
    if (o->FishStatus != fish_status::kDead) return true;
  return false;
}

const CensusRegistrar kGuppy{fish_templates::kGuppy, LiveGuppy};
const CensusRegistrar kOscar{fish_templates::kOscar, LiveOscar};

}  // namespace
}  // namespace aq
