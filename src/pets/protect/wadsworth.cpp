/*
 * Gathers guppies while the tank fights and frees them through a delayed routine once it feeds.
 * ListOfGuppy carries the state between the two phases: it is filled when a fight finds it empty
 * and cleared by ReleaseAll. Wandering goes on in every step, so the point the guppies glide to
 * moves too.
 */
#include "pets/protect/wadsworth.h"

#include "aliens/alien_links.h"
#include "fish/guppy.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

// Hands the aliens a finder when the program's static objects are built. The pet is looked up on
// each call, so the answer is null once there is no Wadsworth.
struct ProtectorLink {
  ProtectorLink() {
    alien_links::SetProtectorFinder([]() -> SceneObject* {
      Wadsworth_CS* w = FindObject<Wadsworth_CS>();
      return w ? &w->Object() : nullptr;
    });
  }
} g_protector;

bool SmallOrMedium(const Guppy_CS& g) {
  return g.FishState == guppy_state::kSmall || g.FishState == guppy_state::kMedium;
}

}  // namespace

void Wadsworth_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Wadsworth_CS"));
  FishStatus = 0;
  ListOfGuppy.clear();
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
}

void Wadsworth_CS::FixedStep() {
  Protect();
  DoRoams();
}

void Wadsworth_CS::GetListOfGuppy() {
  for (Guppy_CS* g : FindAll<Guppy_CS>())
    if (SmallOrMedium(*g)) ListOfGuppy.push_back(&g->Object());
}

void Wadsworth_CS::Protect() {
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  if (!tank) return;
  Animator* a = swim.anim.Get();
  if (tank->actionMode == "Fighting") {
    // The list is taken once and then kept until the release; while it is empty, each step of the
    // fight looks again.
    if (ListOfGuppy.empty()) GetListOfGuppy();
    if (a && !a->GetBool("isProtecting")) {
      a->SetBool("isProtecting", true);
      a->Play("wadsworth_protect");
      if (AudioSource* s = au.Get()) s->Play();
    }
    const Vec2 home = swim.Position();
    for (const Ref<SceneObject>& r : ListOfGuppy) {
      SceneObject* o = r.Get();
      Guppy_CS* g = o ? o->GetComponent<Guppy_CS>() : nullptr;
      // A guppy that has outgrown medium is no longer drawn in, but it stays listed so that
      // ReleaseAll still frees it.
      if (!g || !SmallOrMedium(*g)) continue;
      g->swim.Glide(home, kGatherSpeed, Time::FixedDelta());
      if (g->swim.DistanceTo(home) < kShelterRange) {
        o->SetTag("Untagged");
        g->isProtected = true;
      }
    }
  }
  // releasing_ stays up during the wait; without it each feeding step of that second would start
  // another release.
  if (!ListOfGuppy.empty() && tank->actionMode == "Feeding" && !releasing_) {
    if (a) a->Play("wadsworth_release");
    StartRoutine(ReleaseGuppy(kReleaseDelay));
  }
}

Routine Wadsworth_CS::ReleaseGuppy(float seconds) {
  releasing_ = true;
  co_await Wait(seconds);
  releasing_ = false;
  ReleaseAll();
}

void Wadsworth_CS::ReleaseAll() {
  for (const Ref<SceneObject>& r : ListOfGuppy) {
    SceneObject* o = r.Get();
    if (!o) continue;
    if (Animator* a = swim.anim.Get()) a->SetBool("isProtecting", false);
    // A guppy that died while hidden keeps its death tag.
    Guppy_CS* g = o->GetComponent<Guppy_CS>();
    if (o->CompareTag("Untagged")) o->SetTag("Fish");
    if (g) g->isProtected = false;
  }
  ListOfGuppy.clear();
}

void Wadsworth_CS::OnDestroy() { ReleaseAll(); }

int Wadsworth_CS::CountSheltered() {
  int n = 0;
  // Both marks are needed: a guppy that died while hidden can still be flagged as protected, but
  // its tag is no longer "Untagged".
  for (Guppy_CS* g : FindAll<Guppy_CS>())
    if (g->isProtected && g->Object().CompareTag("Untagged")) ++n;
  return n;
}

}  // namespace aq
