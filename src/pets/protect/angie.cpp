/*
 * Sends the pet to dead fish and revives them. A target arrives either through the starvation
 * notice or through a repeating search for the closest "DeathFish", which overwrites the current
 * one. Each fixed step chases while there is a target and wanders otherwise.
 */
#include "pets/protect/angie.h"

#include "fish/breeder.h"
#include "fish/fish_links.h"
#include "fish/gekko.h"
#include "fish/grub_grubber.h"
#include "fish/guppy.h"
#include "fish/oscar.h"
#include "fish/star_catcher.h"
#include "fish/swim_table.h"
#include "fish/ultravore.h"
#include "pets/pet_search.h"
#include "pets/pet_templates.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

// A fish that has just starved goes to the first Angie without a target.
fish_links::Install g_reviver{[] {
  fish_links::SetReviverNotice([](SceneObject& corpse) {
    // The first Angie without a target takes the corpse and the loop ends, so one notice sends one
    // Angie. When all are busy the notice is dropped.
    for (Angie_CS* a : FindAll<Angie_CS>())
      if (!a->seekingObject) {
        a->seekingObject = &corpse;
        return;
      }
  });
}};

template <class T>
bool ReviveWith(SceneObject& o) {
  // A matching name without the matching class counts as not revived.
  T* f = o.GetComponent<T>();
  if (!f) return false;
  f->Revive();
  return true;
}

}  // namespace

void Angie_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Angie_CS"));
  FishStatus = 0;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  halo = GetTransform().Find("halo");
  if (SceneObject* h = halo.Get()) swim.turnFollowers.push_back(h->GetComponent<Animator>());
  InvokeRepeating("GetClosestFish", kSearchPeriod, kSearchPeriod, &Angie_CS::GetClosestFish);
}

void Angie_CS::FixedStep() {
  if (seekingObject) Revive();
  else DoRoams();
}

void Angie_CS::GetClosestFish() { seekingObject = pet_search::ClosestWithTag("DeathFish", swim.Position()); }

bool Angie_CS::ReviveByName(SceneObject& o) {
  const std::string_view n = o.name;
  // Names are compared whole, including the suffix, so a new kind of fish needs its own line here.
  if (n == "guppy(Clone)" || n == "Guppy (Initial)") return ReviveWith<Guppy_CS>(o);
  if (n == "oscar(Clone)") return ReviveWith<Oscar_CS>(o);
  if (n == "ultravore(Clone)") return ReviveWith<Ultravore_CS>(o);
  if (n == "breeder(Clone)" || n == "breeder (Initial)") return ReviveWith<Breeder_CS>(o);
  if (n == "starcatcher(Clone)") return ReviveWith<StarCatcher_CS>(o);
  if (n == "grubgrubber(Clone)") return ReviveWith<GrubGrubber_CS>(o);
  if (n == "gekko(Clone)") return ReviveWith<Gekko_CS>(o);
  return false;
}

void Angie_CS::Revive() {
  SceneObject* fish = seekingObject.Get();
  if (!fish) return;
  const Vec2 at = fish->transform.Position().xy();
  // Past the corpse floor it is beyond help.
  if (at.y <= tank_lines::kCorpseFloor) {
    // Without a target she wanders again from the next step.
    seekingObject = nullptr;
    return;
  }
  swim.MoveTarget = at;
  // A turn under way is left to finish rather than checked again.
  if (!swim.IsTurning()) swim.CheckForRotation(at);
  swim.Glide(at, kReviveSpeed, Time::FixedDelta());
  // Until she is within range, each step ends here after one glide.
  if (swim.DistanceTo(at) >= kReviveRange) return;
  if (AudioSource* s = au.Get()) s->Play();
  if (ReviveByName(*fish)) {
    seekingObject = nullptr;
    if (SceneObject* fx = Instantiate(pet_templates::kReviveSparkle, Vec3(at))) Destroy(fx, pet_templates::kEffectLife);
  }
  // Searching at once spares her the wait for the next repeat.
  GetClosestFish();
}

}  // namespace aq
