/*
 * Fires volleys of homing missiles from a set of points on a repeating timer. An alien that stands
 * to attack has its speed set to zero, and a routine gives it back after a wait. A missile draws
 * one fish and a mark to go with it, steers in Chase until it arrives, and turns to its mark if
 * the fish is lost. Once shots use up its health, Frame switches from chasing to sinking.
 */
#include "aliens/destructor_cs.h"

#include <cmath>

#include "aliens/alien_cs.h"
#include "aliens/alien_links.h"
#include "aliens/homing.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {
constexpr double kSmokeLife = 1.0;
// Without a fish the mark goes somewhere in open water.
constexpr float kMarkX = 3.0f, kMarkY = 1.0f;
}  // namespace

// ---- Destructor ----

Alien_CS* Destructor_CS::Alien() const { return GetComponent<Alien_CS>(); }

void Destructor_CS::OnCreate() {
  anim = GetComponent<Animator>();
  // Fires on through its death frames, until the object goes.
  InvokeRepeating("FireMissiles", kFirstVolley, kVolleyPeriod, &Destructor_CS::FireMissiles);
}

void Destructor_CS::FireMissiles() {
  if (isStandWhenAttack) {
    if (Alien_CS* a = Alien()) {
      // A volley during the stand keeps the speed saved by the first; a slow (a pet's sneeze)
      // is looked through, so the stand never keeps the crawl for good.
      if (!(anim && anim->GetBool("isAttack"))) _currentSpeed = a->BaseSpeed();
      a->speed = 0.0f;
    }
    if (Animator* a = anim.Get()) a->SetBool("isAttack", true);
    StartRoutine(AttackAnim(kAttackSeconds));
  }
  if (!MissilePrefab) return;
  // One sound serves the whole volley, and none plays when there is no point to fire from.
  if (auto* au = GetComponent<AudioSource>(); au && !FirePoints.empty()) au->PlayOneShot(fx_fire);
  for (const Ref<SceneObject>& point : FirePoints)
    if (SceneObject* p = point.Get()) Instantiate(*MissilePrefab, p->transform.Position(), p->transform.Rotation());
}

Routine Destructor_CS::AttackAnim(float seconds) {
  co_await Wait(seconds);
  // Looked up afresh after the wait, since the component may have gone in the meantime.
  if (Alien_CS* a = Alien()) a->RestoreSpeed(_currentSpeed);
  if (Animator* a = anim.Get()) a->SetBool("isAttack", false);
}

// ---- Missile ----

void Missile_CS::OnCreate() {
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  rb = GetComponent<Body>();
  _wadsworth = alien_links::FindProtector();
  // A fish drawn at random, counted and walked to rather than copied: missiles fly often.
  const auto fish = FindAllWithTag("Fish");
  SceneObject* f = nullptr;
  if (const size_t n = fish.Count(); n > 0) {
    size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(n)));
    for (SceneObject* o : fish)
      if (pick-- == 0) {
        f = o;
        break;
      }
  }
  if (f) {
    chasingFish = f;
    if (CrosshairPrefab) _crosshair = Instantiate(*CrosshairPrefab, f->transform.Position());
  }
}

void Missile_CS::Frame() {
  if (heathPoint > 0) Chase();
  if (heathPoint > 0 || removing_) return;
  // Death must run before isDeath is set, because its one-time part checks that flag. It runs
  // again on later frames, when the flag keeps the smoke timer from being started twice.
  Death();
  if (!isDeath) InvokeRepeating("CreateSmoke", 0.0, kSmokePeriod, &Missile_CS::CreateSmoke);
  isDeath = true;
}

void Missile_CS::Chase() {
  // A missile that loses its fish reuses its mark, still at the fish's last place; one without a
  // mark gets one at a random spot and flies to that.
  if (!chasingFish) {
    if (!_crosshair && CrosshairPrefab)
      _crosshair = Instantiate(*CrosshairPrefab, Vec3(Random::Range(-kMarkX, kMarkX), Random::Range(-kMarkY, kMarkY), 0.0f));
    chasingFish = _crosshair;
    // The mark shows from the next frame; nothing to steer by before then.
    if (!chasingFish) return;
  }
  SceneObject* target = chasingFish.Get();
  if (homing::Sheltered(*target, _wadsworth.Get(), kProtectRange)) {
    chasingFish = nullptr;
    return;
  }
  const Vec2 p = GetTransform().Position().xy();
  const float dist = homing::Steer(GetTransform(), rb.Get(), target->transform.Position().xy(), rotateSpeed, speed);
  if (SceneObject* mark = _crosshair.Get(); mark && mark != target) mark->transform.SetPosition(target->transform.Position());
  if (dist < kReach) {
    // The target may be the bare mark, so the tag decides whether a fish is counted.
    if (target->CompareTag("Fish")) ++alien_links::CurrentTally().fishEaten;
    if (auto* au = GetComponent<AudioSource>()) au->PlayOneShot(fx_boom);
    if (smokesmall) Destroy(Instantiate(*smokesmall, Vec3(p)), kSmokeLife);
    Destroy(target);
    // When the mark was itself the target, the line above has already destroyed it.
    if (SceneObject* mark = _crosshair.Get(); mark && mark != target) Destroy(mark);
    Destroy(&Object());
    // Keeps Frame from going on to Death for a missile that has already hit.
    removing_ = true;
  }
}

void Missile_CS::OnTriggerEnter(Collider& other) {
  if (!other.Object().CompareTag("Laser")) return;
  // Damage follows the tank's weapon: 30 a shot with the values Cyrax_CS sets.
  if (SceneManager_Adventure* tank = sceneManager_Adventure.Get()) heathPoint -= tank->weaponHitPoint;
}

void Missile_CS::Death() {
  if (SceneObject* mark = _crosshair.Get()) Destroy(mark);
  if (!isDeath) {
    Destroy(&Object(), kRemoveAfter);
    if (Body* b = rb.Get()) {
      b->SetVelocity({});
      b->SetAngularVelocity(0.0f);
    }
    if (auto* r = GetComponent<SpriteRenderer>()) r->color = {0.55f, 0.55f, 0.6f, 1.0f};
  }
  // Outside the one-time block, so the sinking goes on with each frame until the missile is
  // removed.
  homing::Sink(GetTransform(), kSinkSpeed);
}

void Missile_CS::CreateSmoke() { homing::Smoke(smokesmall, GetTransform().Position().xy(), kSmokeLife); }

}  // namespace aq
