/*
 * Ties Gus to the alien on the same object: OnCreate marks both tank and alien, then hands the
 * alien a callback that ends in GusEat.
 */
#include "aliens/gus_cs.h"

#include "aliens/alien_cs.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Gus_CS::OnCreate() {
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  au = GetComponent<AudioSource>();
  anim = GetComponent<Animator>();
  if (SceneManager_Adventure* tank = sceneManager_Adventure.Get()) tank->hasGusInScene = true;
  if (auto* alien = GetComponent<Alien_CS>()) {
    alien->isGus = true;
    // The callback reaches Gus through a Ref checked on each call, so one already gone is skipped.
    alien->onGusEat = [self = Ref<Gus_CS>(this)] {
      if (Gus_CS* g = self.Get()) g->GusEat();
    };
  }
}

void Gus_CS::GusEat() {
  if (AudioSource* s = au.Get()) s->PlayOneShot(fx_eat);
  if (Animator* a = anim.Get()) a->Play("gus_eat", -1, 0.0f);
}

}  // namespace aq
