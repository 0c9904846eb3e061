/*
 * Runs a floor crawler that drops beetles while idle and hunts small guppies by leaping at them.
 * FixedStep handles the beetle timer first, then brings the body to the floor line, then hands
 * over to CrawlerStep. During a hunt the glide supplies the sideways motion, while the physics
 * body supplies the rise and fall of the leap. SeekingObject starts the leap as a repeating call,
 * and isCrunch records that it is running.
 */
#include "fish/grub_grubber.h"

#include <cmath>

#include "fish/fish_life.h"
#include "fish/guppy.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

bool IsPrey(const Guppy_CS* g) { return !g->IsVirtualFish && g->FishState == guppy_state::kSmall; }

}  // namespace

void GrubGrubber_CS::OnCreate() {
  swim.Init(*this, SwimRow(SwimKind::GrubGrubber));
  HungryMeter = static_cast<float>(Random::Range(35, 40));
  HungryPoint = 30;
  MoneyDropTimer = kFirstBeetle;
  swim.isReachTargetSwimTo = true;
  swim.speed = 0.2f;
  rb = GetComponent<Body>();
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  FishStatus = fish_status::kIdle;
  if (swim.Position().y > tank_lines::kEntryLine) PlayFishSound(*this, fx_splash);
}

void GrubGrubber_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  MoneyDropTimer -= dt;
  DropMoney();
  const Vec2 p = swim.Position();
  // A hungry crawler above the floor is left alone, because a leap may be what lifted it and the
  // glide would pull against the rise.
  if (p.y > kFloorY && FishStatus != fish_status::kHungry) {
    swim.Glide({p.x, kFloorY}, kSettleSpeed, dt);
    if (swim.Position().y <= kFloorY) FishStatus = fish_status::kIdle;
  } else if (p.y < kFloorY && FishStatus != fish_status::kDead) {
    // A leap comes down on the floor line and stops there.
    GetTransform().SetPosition({p.x, kFloorY, GetTransform().Position().z});
    // Only falling speed is cleared, so a leap that has just begun below the line keeps its rise.
    if (Body* b = rb.Get(); b && b->Velocity().y < 0.0f) b->SetVelocity({b->Velocity().x, 0.0f});
  }
  CrawlerStep(*this, dt);
}

// The timer runs on in other states, so a beetle that fell due during a hunt drops on the first
// idle step. A missing template still uses up the interval.
void GrubGrubber_CS::DropMoney() {
  if (FishStatus != fish_status::kIdle || MoneyDropTimer > 0.0f) return;
  const Template* beetle = IsVirtualFish ? ShellBeetlePrefab : BeetlePrefab;
  if (beetle) {
    SceneObject* point = Object().transform.Find("TossPoint");
    Instantiate(*beetle, point ? point->transform.Position() : GetTransform().Position());
  }
  MoneyDropTimer = kBeetleInterval;
}

// Chooses by height, not by distance, since the crawler can slide under a guppy but has to leap up
// to it.
void GrubGrubber_CS::GetClosestObject() {
  SceneObject* best = nullptr;
  float bestY = 99999.0f;
  for (Guppy_CS* g : FindAll<Guppy_CS>()) {
    if (!IsPrey(g)) continue;
    const float y = g->GetTransform().Position().y;
    if (y < bestY) {
      best = &g->Object();
      bestY = y;
    }
  }
  // With nothing new to choose, the prey already held stays held.
  if (best) seekingObject = best;
}

void GrubGrubber_CS::SeekingObject() {
  SceneObject* prey = seekingObject.Get();
  if (!prey) return;
  const float dt = Time::FixedDelta();
  swim.isReachTargetSwimTo = false;
  isSeekingObject = true;
  const Vec2 target = prey->transform.Position().xy();
  // The goal keeps the crawler's own height, so the glide leaves all vertical motion to the leap.
  const Vec2 goal{target.x, swim.Position().y};
  swim.Glide(goal, swim.speed * 5.0f, dt);
  swim.CheckForRotation(goal);
  swim.SetSwimSpeed(swim.speed * 8.0f);
  // This runs again on later steps, and without isCrunch each of them would start another repeat.
  // The first leap comes at once, the next after 4 seconds.
  if (std::fabs(target.x - swim.Position().x) < kLeapReach && !isCrunch) {
    if (Animator* a = swim.anim.Get()) a->SetBool("isEating", true);
    isCrunch = true;
    InvokeRepeating("Crunch", 0.0, kLeapInterval, [this] { Crunch(); });
  }
  // This distance counts height too, so standing right under the guppy is not enough.
  if (swim.DistanceTo(target) < kBiteRange) {
    PlayFishSound(*this, fx_chomp);
    Destroy(prey);
    HungryMeter = kFedMeter;
    // ResetVariable does not stop the leaps, so they are cancelled here. Clearing isCrunch lets
    // the next hunt start them again.
    CancelInvoke("Crunch");
    isCrunch = false;
    ResetVariable();
    return;
  }
  if (SceneObject* held = seekingObject.Get(); held && held->transform.Position().y > 0.0f) GetClosestObject();
}

void GrubGrubber_CS::Crunch() {
  isCrunch = true;
  // A corpse does not leap: it sinks and fades.
  if (FishStatus == fish_status::kDead) return;
  // The velocity is replaced, not added to, so a leap starts at 3.0 upwards whatever the body was
  // doing before.
  if (Body* b = rb.Get()) b->SetVelocity({0.0f, kLeapSpeed});
  if (Animator* a = swim.anim.Get()) a->Play("grubgrubber_crunch");
}

void GrubGrubber_CS::ResetVariable() {
  seekingObject = nullptr;
  isSeekingObject = false;
  swim.isReachTargetSwimTo = true;
  if (Animator* a = swim.anim.Get()) a->SetBool("isEating", false);
}

void GrubGrubber_CS::Death() {
  // The sink is the glide's alone; the body's own fall would drop it through the floor.
  if (Body* b = rb.Get()) b->SetVelocity({});
  swim.FadeWhileSinking(Time::FixedDelta(), 0.5f, 0.1f, 2.0);
}

void GrubGrubber_CS::Starved() { ShowStarved(*this, "grubgrubber_die"); }

void GrubGrubber_CS::Revive() { ReviveFish(*this, "grubgrubber"); }

}  // namespace aq
