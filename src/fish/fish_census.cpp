// The fish's answers to the tank's census: a starved fish still swims a moment before its tag
// changes, so alive is its status, and a growing fish's stage is what it shows.
#include "fish/breeder.h"
#include "fish/fish_life.h"
#include "fish/fish_templates.h"
#include "fish/gekko.h"
#include "fish/grub_grubber.h"
#include "fish/guppy.h"
#include "fish/oscar.h"
#include "fish/star_catcher.h"
#include "platform/prefetch.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/creature_census.h"

namespace aq {
namespace {

// Asked every frame until a guppy of the size turns up, so over a crowd it asks for each
// guppy's status, object and animator a few guppies ahead.
bool LiveGuppy(int state) {
  const std::vector<Component*>* list = ClassList(ComponentTypeId<Guppy_CS>());
  if (!list) return false;
  const std::vector<Component*>& v = *list;
  for (size_t i = 0; i < v.size(); ++i) {
    if (const auto* far = static_cast<const Guppy_CS*>(Ahead(v, i, 2 * kPrefetchAhead))) {
      Prefetch(far);
      Prefetch(&far->FishStatus);
      Prefetch(&far->swim.anim);
    }
    if (const auto* mid = static_cast<const Guppy_CS*>(Ahead(v, i))) {
      PrefetchObject(&mid->Object());
      if (const Handle h = mid->swim.anim.GetHandle(); h.index < g_handleTable.size) Prefetch(&g_handleTable.slots[h.index]);
    }
    if (const auto* near = static_cast<const Guppy_CS*>(Ahead(v, i, kPrefetchAhead / 2)))
      if (const Handle h = near->swim.anim.GetHandle(); h.index < g_handleTable.size)
        PrefetchLines(g_handleTable.slots[h.index].entity, 4);
    // The guppies a class search would visit: live, on active objects.
    const auto* g = static_cast<const Guppy_CS*>(v[i]);
    if (g->IsDestroyed() || !g->Object().ActiveInHierarchy()) continue;
    if (g->FishStatus != fish_status::kDead && (state == 0 || g->AnimState() == state)) return true;
  }
  return false;
}

bool LiveBreeder(int state) {
  for (Breeder_CS* b : FindAll<Breeder_CS>()) {
    const Animator* a = b->GetComponent<Animator>();
    if (b->FishStatus != fish_status::kDead && (state == 0 || (a ? a->GetInteger("State") : b->FishState) == state))
      return true;
  }
  return false;
}

// A creature of one size: any that has not starved.
template <class F>
bool AnyLive(int) {
  for (F* f : FindAll<F>())
    if (f->FishStatus != fish_status::kDead) return true;
  return false;
}

const CensusRegistrar kGuppy{fish_templates::kGuppy, LiveGuppy};
const CensusRegistrar kBreeder{fish_templates::kBreeder, LiveBreeder};
const CensusRegistrar kOscar{fish_templates::kOscar, AnyLive<Oscar_CS>};
const CensusRegistrar kStarCatcher{fish_templates::kStarCatcher, AnyLive<StarCatcher_CS>};
const CensusRegistrar kGrubGrubber{fish_templates::kGrubGrubber, AnyLive<GrubGrubber_CS>};
const CensusRegistrar kGekko{fish_templates::kGekko, AnyLive<Gekko_CS>};

}  // namespace
}  // namespace aq
