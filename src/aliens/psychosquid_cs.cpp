/*
 * Runs a two-state cycle on a timer: ChangeState flips isRegenerating, and OnTriggerEnter reads it
 * to decide whether a shot heals. The alien's attack is held back through forceCantAttack for the
 * same span.
 */
#include "aliens/psychosquid_cs.h"

#include "aliens/alien_cs.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Psychosquid_CS::OnCreate() {
  alien = GetComponent<Alien_CS>();
  anim = GetComponent<Animator>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  InvokeRepeating("ChangeState", kFirstChange, kChangePeriod, &Psychosquid_CS::ChangeState);
}

void Psychosquid_CS::ChangeState() {
  // One trigger drives the animation both ways, so it must fire once per flip of the flag to stay
  // in step.
  if (Animator* a = anim.Get()) a->SetTrigger("_changeState");
  isRegenerating = !isRegenerating;
  Alien_CS* a = alien.Get();
  if (isRegenerating) {
    if (Scenes::ActiveIndex() <= kLastHintedTank && Canvas_RegenAlert)
      Destroy(Instantiate(*Canvas_RegenAlert), kHintSeconds);
    if (a) a->forceCantAttack = true;
    if (auto* au = GetComponent<AudioSource>()) au->PlayOneShot(fx_regen);
  } else if (a) {
    a->forceCantAttack = false;
  }
}

void Psychosquid_CS::OnTriggerEnter(Collider& other) {
  if (!isRegenerating || !other.Object().CompareTag("Laser")) return;
  Alien_CS* a = alien.Get();
  SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  // A beaten squid stays beaten; the shot's own damage lands in the alien's hook after this.
  if (!a || !tank || a->heathPoint <= 0 || !a->Enabled()) return;
  // Twice the shot's damage, since the alien's hook then takes one share: at 10 a shot, 300 rises
  // to 320 and ends at 310.
  if (a->heathPoint < a->MaxHeathPoint) a->heathPoint += 2 * tank->weaponHitPoint;
}

}  // namespace aq
