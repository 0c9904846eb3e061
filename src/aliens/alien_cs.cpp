/*
 * Runs one alien from creation to removal, with Frame as the driver. While health lasts, Frame
 * grows the alien, counts down a slow, and then swims or chases; once health is gone it takes the
 * dying path instead. Laser hits and food only lower heathPoint, and Frame is what notices that it
 * has run out. Wandering, chasing and fleeing all go through CheckForRotation and MoveToward, so
 * they share one speed and one rule for facing. The turn, the blink and the end of a flee are
 * routines that wait, then change state that later frames read.
 */
#include "aliens/alien_cs.h"

#include <algorithm>

#include "aliens/alien_links.h"
#include "platform/audio.h"
#include "platform/fade_out.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "tank/food_cs.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

// The wander box and reach of an alien.
constexpr float kBoxX = 3.0f;
constexpr float kBoxMinY = -1.62f;
constexpr float kBoxMaxY = 1.25f;
constexpr float kAheadMin = 0.5f, kAheadMax = 2.9f;
constexpr float kBehindMin = 0.5f, kBehindMax = 3.0f;
constexpr int kReversePercent = 50;
constexpr float kArrival = 0.001f;
constexpr float kGrowStep = 0.1f;
constexpr float kSmokeSpread = 0.25f;
constexpr double kSmokeLife = 1.0;

// Grows by a fixed step per call, not by Time::Delta, so the growth takes the same ten frames at
// any time scale.
float Grown(float s) {
  const float next = std::min(s + kGrowStep, 1.0f);
  // Ten float steps of 0.1 land a hair below 1; the alien is full size after ten frames.
  return next > 0.9999f ? 1.0f : next;
}

}  // namespace

void Alien_CS::OnCreate() {
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  anim = GetComponent<Animator>();
  au = GetComponent<AudioSource>();
  // The Animator has to be fetched before this: with nothing to hunt, GetClosestFish falls through
  // to DoSwim, which reads it and may start a turn.
  GetClosestFish();
  GetTransform().localScale = {0.0f, 0.0f};
  spriteRenderer = GetComponent<SpriteRenderer>();
  _wadsworth = alien_links::FindProtector();
  if (SceneManager_Adventure* tank = sceneManager_Adventure.Get(); tank && tank->hasBlipInScene) ShowHealthBar();
  MaxHeathPoint = heathPoint;
  ++alien_links::CurrentTally().arrived;
}

void Alien_CS::Frame() {
  Transform& t = GetTransform();
  if (t.localScale.y < 1.0f) t.localScale = {Grown(t.localScale.x), Grown(t.localScale.y)};
  TickSlow();

  if (heathPoint > 0) {
    if (isBottomEnemy || forceCantAttack) DoSwim();
    else ChaseFish();
    // Asked again because the chase itself can cost health: Gus may have just eaten the food that
    // finishes him, and then the dying starts in this same frame.
    if (heathPoint > 0) {
      SetHealthBar();
      return;
    }
  }
  Death();
  // Death runs on each dying frame, but the reward, the smoke timer, the animation, the sound and
  // the tally belong to the first one only, so isDeath is set after this block.
  if (!isDeath) {
    if (diamondPrefab) Instantiate(*diamondPrefab, Vec3(Position()));
    InvokeRepeating("CreateSmoke", 0.0, kSmokePeriod, &Alien_CS::CreateSmoke);
    if (Animator* a = anim.Get()) a->Play("alien_die");
    if (AudioSource* s = au.Get()) s->PlayOneShot(fx_die);
    ++alien_links::CurrentTally().killed;
  }
  isDeath = true;
  SetHealthBar();
}

void Alien_CS::OnTriggerEnter(Collider& other) {
  if (!other.Object().CompareTag("Laser")) return;
  if (SpriteRenderer* r = spriteRenderer.Get()) r->color = kHitTint;
  StartRoutine(BlinkEffect(kBlinkSeconds));
  if (SceneManager_Adventure* tank = sceneManager_Adventure.Get()) heathPoint -= tank->weaponHitPoint;
  // A killing shot plays no hurt sound or flinch; the next Frame sees the spent health and starts
  // the death sound and animation.
  if (heathPoint <= 0 || isDeath) return;
  if (AudioSource* s = au.Get()) s->PlayOneShot(fx_hurt);
  // The flinch shows once the alien is through its portal; a dying one keeps its death frames.
  if (Animator* a = anim.Get(); a && (a->IsInState("alien_swim") || a->IsInState("alien_hurt")))
    a->Play("alien_hurt", -1, 0.0f);
}

Vec2 Alien_CS::Position() const { return GetTransform().Position().xy(); }

void Alien_CS::MoveToward(Vec2 target) {
  GetTransform().SetPosition(Vec3(Vec2::MoveTowards(Position(), target, speed * Time::Delta())));
}

void Alien_CS::GetClosestFish() {
  // Gus falls back to fish when the tank holds no food.
  const bool food = isGus && FindWithTag("Food");
  const Vec2 p = Position();
  SceneObject* best = nullptr;
  float bestSq = 0.0f;
  // Strictly closer replaces: the first found wins a tie. Only living fish carry "Fish".
  for (SceneObject* o : FindAllWithTag(food ? "Food" : "Fish")) {
    const float sq = (o->transform.Position().xy() - p).SqrLength();
    if (!best || sq < bestSq) {
      best = o;
      bestSq = sq;
    }
  }
  // Nothing to hunt: wander for this frame. chasingFish is not cleared here; ChaseFish clears it
  // before calling.
  if (!best) {
    DoSwim();
    return;
  }
  chasingFish = best;
}

void Alien_CS::ChaseFish() {
  if (SceneObject* prey = chasingFish.Get(); isGus && prey && !prey->CompareTag("Food") && FindWithTag("Food"))
    chasingFish = nullptr;
  // A living fish stays the target even if another comes nearer. Food lacks the Fish tag, so Gus
  // searches again each frame and switches to whichever piece is now closest.
  if (SceneObject* prey = chasingFish.Get(); !prey || !prey->CompareTag("Fish")) {
    chasingFish = nullptr;
    GetClosestFish();
  }
  SceneObject* prey = chasingFish.Get();
  if (!prey) return;
  const Vec2 target = prey->transform.Position().xy();

  if (!isTurnWhenGetHit) {
    // The distance is from the fish to the protector, not to the alien. Dropping the target makes
    // the next frame search again, so the hunt resumes once the two drift apart.
    if (SceneObject* w = _wadsworth.Get(); w && Vec2::Distance(target, w->transform.Position().xy()) < kProtectRange) {
      // Under the protector's wing: leave it alone this frame.
      chasingFish = nullptr;
      DoSwim();
      return;
    }
    CheckForRotation(target);
    MoveToward(target);
    if (Vec2::Distance(Position(), target) < kEatRange) Eat(*prey);
    return;
  }

  // The flee second: away from the prey, unless that would push it past the side of the tank.
  const Vec2 p = Position();
  // Staying put is the default. With the prey at x 0, an alien at 1 heads for 3; at 2.9 it is past
  // the 2.8 edge and holds still. The goal is worked out anew each frame, so a flight stops soon
  // after crossing the edge.
  Vec2 flee = p;
  if (target.x <= p.x && p.x < kFleeEdge) flee = {p.x + kFleeDistance, p.y};
  else if (target.x > p.x && p.x > -kFleeEdge) flee = {p.x - kFleeDistance, p.y};
  if (!IsTurning()) CheckForRotation(flee);
  MoveToward(flee);
}

void Alien_CS::Eat(SceneObject& prey) {
  if (isGus && prey.CompareTag("Food")) {
    if (onGusEat) onGusEat();
    // Food takes health from Gus, so feeding him is a way to kill him; Frame checks the result
    // right after the chase.
    if (auto* food = prey.GetComponent<Food_CS>()) heathPoint -= food->FoodPoint;
  } else if (prey.CompareTag("Fish")) {
    ++alien_links::CurrentTally().fishEaten;
    if (AudioSource* s = au.Get()) s->PlayOneShot(fx_eat);
  }
  Destroy(&prey);
  chasingFish = nullptr;
}

void Alien_CS::DoSwim() {
  const Vec2 p = Position();
  // A new goal is picked only after the last one was reached. A chase in between leaves MoveTarget
  // alone, so the alien later resumes the old goal.
  if (isReachTargetSwimTo) {
    const float ahead = isFacingRight ? 1.0f : -1.0f;
    float dx = ahead * Random::Range(kAheadMin, kAheadMax);
    const float dy = Random::Range(-0.5f, 0.5f);
    // No reversal during a turn: CheckForRotation would refuse the second turn until the first
    // ends, and the alien would swim backwards meanwhile.
    if (!IsTurning() && Random::Range(0, 100) < kReversePercent) dx = -ahead * Random::Range(kBehindMin, kBehindMax);
    // At x 2.5 facing right, a dx of 2 gives 4.5, cut to 3. At the wall itself only the height
    // changes until a reversal is drawn.
    MoveTarget = {std::clamp(p.x + dx, -kBoxX, kBoxX), std::clamp(p.y + dy, kBoxMinY, kBoxMaxY)};
    isReachTargetSwimTo = false;
  }
  // Overrides the random height on each call, so a bottom enemy moves only sideways.
  if (isBottomEnemy) MoveTarget.y = p.y;
  CheckForRotation(MoveTarget);
  MoveToward(MoveTarget);
  if (Vec2::Distance(Position(), MoveTarget) < kArrival) isReachTargetSwimTo = true;
}

bool Alien_CS::IsTurning() const {
  const Animator* a = anim.Get();
  return a && a->GetBool("isTurning");
}

// isFacingRight flips as soon as a turn begins, localTurned only when the delay is over. A turn
// needs both to agree on the old side, so none can start while another is pending. A point
// straight above or below starts no turn.
void Alien_CS::CheckForRotation(Vec2 point) {
  const float x = Position().x;
  // The alien's own half-turn is its facing: art faces left, turned faces right.
  const bool facesRight = GetTransform().localTurned;
  if (point.x > x && !facesRight && !isFacingRight) {
    isFacingRight = true;
    if (Animator* a = anim.Get()) a->SetBool("isTurning", true);
    StartRoutine(WaitAndTurnRight(kTurnDelay));
  }
  if (point.x < x && facesRight && isFacingRight) {
    isFacingRight = false;
    if (Animator* a = anim.Get()) a->SetBool("isTurning", true);
    StartRoutine(WaitAndTurnLeft(kTurnDelay));
  }
}

Routine Alien_CS::WaitAndTurnRight(float seconds) {
  co_await Wait(seconds);
  GetTransform().localTurned = true;
  // The bar turns with the alien and back again, so its text side stays readable.
  if (SceneObject* bar = CanvasHeathBar.Get()) bar->transform.localTurned = true;
  if (Animator* a = anim.Get()) a->SetBool("isTurning", false);
}

Routine Alien_CS::WaitAndTurnLeft(float seconds) {
  co_await Wait(seconds);
  GetTransform().localTurned = false;
  if (SceneObject* bar = CanvasHeathBar.Get()) bar->transform.localTurned = false;
  if (Animator* a = anim.Get()) a->SetBool("isTurning", false);
}

Routine Alien_CS::BlinkEffect(float seconds) {
  co_await Wait(seconds);
  if (SpriteRenderer* r = spriteRenderer.Get()) r->color = Color::White();
}

void Alien_CS::ChaseBack() { StartRoutine(ChaseFishBack(kFleeSeconds)); }

Routine Alien_CS::ChaseFishBack(float seconds) {
  co_await Wait(seconds);
  isTurnWhenGetHit = false;
}

// Called on each dying frame, so onGameComplete must cope with repeated calls. fading_ keeps the
// fade and the timed removal to a single start. The name checks rely on the "(Clone)" ending of
// the spawned object's name.
void Alien_CS::Death() {
  if (Object().name == "gus(Clone)")
    if (SceneManager_Adventure* tank = sceneManager_Adventure.Get()) tank->hasGusInScene = false;
  if (Object().name == "cyrax(Clone)" && onGameComplete) onGameComplete();
  if (!fading_) {
    fading_ = true;
    StartRoutine(FadeOutMaterial(spriteRenderer, kFadeSpeed));
    Destroy(&Object(), kRemoveAfter);
  }
  const Vec2 p = Position();
  // The point one unit below only gives the direction; at 0.5 units a second the alien sinks about
  // one unit in the two seconds before removal.
  GetTransform().SetPosition(Vec3(Vec2::MoveTowards(p, {p.x, p.y - 1.0f}, kSinkSpeed * Time::Delta())));
}

void Alien_CS::CreateSmoke() {
  if (!smokesmall) return;
  const float dx = Random::Range(-kSmokeSpread, kSmokeSpread);
  const float dy = Random::Range(-kSmokeSpread, kSmokeSpread);
  const Vec2 p = Position();
  Destroy(Instantiate(*smokesmall, Vec3(p.x + dx, p.y + dy, 0.0f)), kSmokeLife);
}

// At speed 0.8, a slow to 0.2 for 3 seconds saves 0.8. A second one to 0.1 for 1 second, with 2
// left, crawls at 0.1, keeps the 2 seconds and still saves 0.8. The seconds must be above zero, or
// TickSlow has no countdown that hands the speed back.
void Alien_CS::SlowDown(float slowSpeed, float seconds) {
  if (slowLeft_ <= 0.0f) speedBeforeSlow_ = speed;
  speed = slowSpeed;
  slowSpeed_ = slowSpeed;
  slowLeft_ = std::max(slowLeft_, seconds);
}

void Alien_CS::RestoreSpeed(float base) {
  if (IsSlowed()) {
    // Writing base into speed here would cut the crawl short, and TickSlow would later replace it
    // with the older saved value.
    speedBeforeSlow_ = base;
    speed = slowSpeed_;
  } else {
    speed = base;
  }
}

// Frame calls this before any movement, so the frame in which a slow runs out already moves at the
// restored speed.
void Alien_CS::TickSlow() {
  if (slowLeft_ <= 0.0f) return;
  slowLeft_ -= Time::Delta();
  if (slowLeft_ <= 0.0f) {
    slowLeft_ = 0.0f;
    speed = speedBeforeSlow_;
  }
}

void Alien_CS::ShowHealthBar() {
  if (SceneObject* bar = CanvasHeathBar.Get()) bar->SetActive(true);
  SetHealthBar();
}

void Alien_CS::SetHealthBar() {
  SceneObject* bar = CanvasHeathBar.Get();
  // A maximum of zero would divide by zero below.
  if (!bar || !bar->ActiveSelf() || MaxHeathPoint <= 0) return;
  const float ratio = static_cast<float>(heathPoint) / static_cast<float>(MaxHeathPoint);
  if (Slider* s = HeathBarSlider.Get()) s->SetValueWithoutNotify(ratio);
  // The fill shrinks toward its left end.
  if (SceneObject* fill = bar->transform.Find("Fill")) {
    // Health can drop below zero, which would flip the fill, so its scale is held between 0 and 1.
    const float r = Mathf::Clamp01(ratio);
    float width = 0.0f;
    if (auto* sr = fill->GetComponent<SpriteRenderer>())
      width = sr->drawSize.x > 0.0f ? sr->drawSize.x : (sr->sprite ? sr->sprite->WorldSize().x : 0.0f);
    fill->transform.localScale.x = r;
    // Scaling works about the centre, so the fill shifts left by half of what it lost. With width
    // 2 and a quarter of the health, the centre moves to -0.75 and the left end stays at -1.
    fill->transform.localPosition.x = -0.5f * width * (1.0f - r);
  }
}

}  // namespace aq
