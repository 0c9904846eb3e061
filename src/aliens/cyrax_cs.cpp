/*
 * Runs the last room's fight. The boss sets the tank's weapon and egg state once, then works from
 * three timers, two that bring aliens and one that looks for surviving fish; its death callback
 * stops the timers, strikes down the other aliens and opens the egg slot. The energy ball picks
 * one fish at creation and chases it until a shot spends it, after which contact with an alien,
 * the ground or a wall ends it.
 */
#include "aliens/cyrax_cs.h"

#include "aliens/alien_cs.h"
#include "aliens/alien_links.h"
#include "aliens/homing.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "tank/creature_census.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {
constexpr float kSpawnX = 2.8f;
constexpr float kBottomY = -1.32f;
constexpr float kMinY = -1.5f, kMaxY = 0.68f;
constexpr double kBallSmokeLife = 0.5;
constexpr double kBallRemoveAfter = 0.1;
constexpr float kSinkSpeed = 0.5f;

// Passes a null parent through, so lookups can be nested without a check at each level.
SceneObject* ChildNamed(SceneObject* parent, std::string_view name) {
  return parent ? parent->transform.Find(name) : nullptr;
}
}  // namespace

// ---- Cyrax ----

void Cyrax_CS::OnCreate() {
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  // Small aliens come at 3, 13, 23 s and the others at 5, 15, 25 s, so the second wave trails the
  // first by two seconds.
  InvokeRepeating("SpawnSmallSylv", 3.0, 10.0, &Cyrax_CS::SpawnSmallSylv);
  InvokeRepeating("SpawnAlien", 5.0, 10.0, &Cyrax_CS::SpawnAlien);
  InvokeRepeating("CheckForGameOver", 0.0, 1.0, &Cyrax_CS::CheckForGameOver);
  if (SceneManager_Adventure* tank = sceneManager_Adventure.Get()) {
    tank->weaponHitPoint = kHitPoint;
    tank->weaponLevel = kWeaponLevel;
    tank->EggState = kEggState;
    tank->SlotEgg = ChildNamed(Find("MenuBar"), "SlotEgg");
    SceneObject* picture = ChildNamed(ChildNamed(tank->SlotEgg.Get(), "BtnSlotEgg"), "eggpieces");
    if (auto* img = picture ? picture->GetComponent<Image>() : nullptr)
      if (tank->EggSpriteArray.size() > 2) img->sprite = tank->EggSpriteArray[2];
  }
  Canvas_GameOver = ChildNamed(Find("UI_Container"), "Canvas_GameOver");
  // The callback holds a Ref, not the bare pointer, so it does nothing once the boss is gone.
  if (auto* alien = GetComponent<Alien_CS>())
    alien->onGameComplete = [self = Ref<Cyrax_CS>(this)] {
      if (Cyrax_CS* c = self.Get()) c->GameComplete();
    };
}

void Cyrax_CS::OnDestroy() { CancelInvoke(); }

void Cyrax_CS::SpawnSmallSylv() {
  if (!SmallSylvPrefab) return;
  const Vec3 p = GetTransform().Position();
  for (int i = 0; i < 2; ++i) Instantiate(*SmallSylvPrefab, p);
}

void Cyrax_CS::SpawnAlien() {
  if (ChildAliens.empty()) return;
  const Template* t = ChildAliens[static_cast<size_t>(Random::Range(0, static_cast<int>(ChildAliens.size())))];
  if (!t) return;
  SceneObject* o = Instantiate(*t, GetTransform().Position());
  if (!o) return;
  const auto* alien = o->GetComponent<Alien_CS>();
  const float x = Random::Range(-kSpawnX, kSpawnX);
  // The bilaterus gets a random height even if marked as a floor alien. The test is on the clone's
  // name, so renaming that template would change where it lands.
  if (o->name != "bilaterus(Clone)" && alien && alien->isBottomEnemy)
    o->transform.SetPosition({x, kBottomY, 0.0f});
  else
    o->transform.SetPosition({x, Random::Range(kMinY, kMaxY), 0.0f});
}

void Cyrax_CS::CheckForGameOver() {
  if (FindWithTag("Fish")) return;
  // Guppies sheltered by a pet may be off the "Fish" tag for a while, but they still live.
  if (HasLive("guppy")) return;
  if (SceneObject* panel = Canvas_GameOver.Get()) panel->SetActive(true);
  Time::SetScale(0.0f);
}

void Cyrax_CS::GameComplete() {
  if (isGameCompleted) return;
  isGameCompleted = true;
  // Ends the fish check along with the spawns, so losing the last fish from here on no longer
  // opens the game-over panel.
  CancelInvoke();
  // Aliens at zero or below are passed over, the dying boss among them; a brute at 600 drops to
  // -4400.
  for (Alien_CS* a : FindAll<Alien_CS>())
    if (a->heathPoint > 0) a->heathPoint -= kFinishingBlow;
  if (SceneManager_Adventure* tank = sceneManager_Adventure.Get())
    if (SceneObject* egg = tank->SlotEgg.Get()) {
      egg->SetActive(true);
      tank->SlotEggUnlocked = true;
    }
}

// ---- Energy ball ----

void EnergyBall_CS::OnCreate() {
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  rb = GetComponent<Body>();
  _wadsworth = alien_links::FindProtector();
  // A fish drawn at random, counted and walked to rather than copied: a ball is thrown often.
  const auto fish = FindAllWithTag("Fish");
  if (const size_t n = fish.Count(); n > 0) {
    // The pick counts down as fish go by: with 2 drawn, two fish lower it to 0 and the third is
    // taken. The break matters, since the unsigned value wraps after that.
    size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(n)));
    for (SceneObject* f : fish)
      if (pick-- == 0) {
        chasingFish = f;
        break;
      }
  }
}

void EnergyBall_CS::Frame() {
  if (heathPoint > 0) {
    Chase();
  } else if (!isDeath) {
    isDeath = true;
    if (auto* a = GetComponent<Animator>()) a->Play("energyball_spent");
  }
  // Out past the side walls it is gone; knocked up or down out of the tank it would fly on for
  // ever, so that ends it too.
  const Vec2 p = GetTransform().Position().xy();
  if (p.x < -kEdgeX || p.x > kEdgeX || p.y < -kEdgeY || p.y > kEdgeY) Destroy(&Object());
}

void EnergyBall_CS::Chase() {
  SceneObject* target = chasingFish.Get();
  if (!target) {
    // No new fish is sought: the ball goes on unsteered and is removed a second later. The flag
    // makes that request happen once.
    if (!leaving_) {
      leaving_ = true;
      Destroy(&Object(), 1.0);
    }
    return;
  }
  if (homing::Sheltered(*target, _wadsworth.Get(), kProtectRange)) {
    chasingFish = nullptr;
    return;
  }
  const Vec2 p = GetTransform().Position().xy();
  const float dist = homing::Steer(GetTransform(), rb.Get(), target->transform.Position().xy(), rotateSpeed, speed);
  if (dist < kReach) {
    if (target->CompareTag("Fish")) ++alien_links::CurrentTally().fishEaten;
    Destroy(target);
    Destroy(&Object());
  }
}

void EnergyBall_CS::OnTriggerEnter(Collider& other) {
  SceneObject& o = other.Object();
  if (o.CompareTag("Laser")) {
    heathPoint -= kShotDamage;
    // With the finger at (0, 0) and the ball at (1, 0) it flies off at (5, 0). Frame stops chasing
    // once health is gone, so steering does not overwrite this.
    const Vec2 touch = Camera::ScreenToWorld(Input().PointerScreen());
    const Vec2 away = (GetTransform().Position().xy() - touch).Normalized();
    if (Body* b = rb.Get()) {
      b->SetVelocity(away * kKnockSpeed);
      b->SetAngularVelocity(0.0f);
    }
    return;
  }
  // Contacts count once Frame has marked the ball spent, and then for a single hit, as Death sets
  // dying_.
  if (!isDeath || dying_) return;
  Alien_CS* alien = nullptr;
  if (o.CompareTag("Enemy")) {
    alien = o.GetComponent<Alien_CS>();
    if (!alien) return;  // a missile or another ball: not something a ball can hurt
  } else if (!o.CompareTag("Ground") && !o.CompareTag("Wall")) {
    return;
  }
  if (Body* b = rb.Get()) b->SetVelocity({});
  if (alien) alien->heathPoint -= kSpentBallDamage;
  Death();
  Invoke("CreateSmoke", 0.0, &EnergyBall_CS::CreateSmoke);
}

void EnergyBall_CS::Death() {
  dying_ = true;
  Destroy(&Object(), kBallRemoveAfter);
  homing::Sink(GetTransform(), kSinkSpeed);
}

void EnergyBall_CS::CreateSmoke() { homing::Smoke(smokesmall, GetTransform().Position().xy(), kBallSmokeLife); }

}  // namespace aq
