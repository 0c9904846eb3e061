/*
 * Runs a floor crawler that catches stars and tosses up an item in return. FixedStep settles it on
 * the floor line and then hands over to CrawlerStep. GetClosestObject picks a star and
 * SeekingObject slides beneath it. The catch itself can come from the range test in SeekingObject
 * or from a trigger contact; both go through Catch, which destroys the star, refills the hunger
 * meter and clears the hunt.
 */
#include "fish/star_catcher.h"

#include "fish/fish_life.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/money_cs.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

constexpr std::string_view kStarTag = "Money", kStarName = "money_star(Clone)";
constexpr std::string_view kVirtualStarTag = "Food_Star", kVirtualStarName = "VT_Food_star(Clone)";

int FedMeter() { return Random::Range(30, 35); }

// A star the player has already tapped flies to the counter: it is no longer a meal.
bool Unclicked(const SceneObject& o) {
  // An object without a Money_CS has no click to record, so it counts as still free.
  const Money_CS* m = o.GetComponent<Money_CS>();
  return !m || !m->Clicked;
}

}  // namespace

void StarCatcher_CS::OnCreate() {
  swim.Init(*this, SwimRow(SwimKind::StarCatcher));
  HungryMeter = static_cast<float>(Random::Range(23, 25));
  HungryPoint = 23;
  swim.isReachTargetSwimTo = true;
  swim.speed = 0.2f;
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  au = GetComponent<AudioSource>();
  FishStatus = fish_status::kIdle;
  if (swim.Position().y > tank_lines::kEntryLine) PlayFishSound(*this, fx_splash);
}

void StarCatcher_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  const Vec2 p = swim.Position();
  if (p.y > kFloorY) {
    swim.Glide({p.x, kFloorY}, kSettleSpeed, dt);
    if (swim.Position().y <= kFloorY) FishStatus = fish_status::kIdle;
  }
  CrawlerStep(*this, dt);
}

// The lowest star wins, however far off it is to the side. Tag and name must both match, and the
// target becomes null when no star fits.
void StarCatcher_CS::GetClosestObject() {
  const std::string_view tag = IsVirtualFish ? kVirtualStarTag : kStarTag;
  const std::string_view name = IsVirtualFish ? kVirtualStarName : kStarName;
  SceneObject* best = nullptr;
  float bestY = 99999.0f;
  for (SceneObject* o : FindAllWithTag(tag)) {
    if (o->name != name || !Unclicked(*o)) continue;
    const float y = o->transform.Position().y;
    if (y < bestY) {
      best = o;
      bestY = y;
    }
  }
  seekingObject = best;
}

void StarCatcher_CS::SeekingObject() {
  SceneObject* star = seekingObject.Get();
  if (!star) return;
  // A star tapped during the chase is given up, and the hunger meter stays as it was.
  if (!Unclicked(*star)) {
    ResetVariable();
    return;
  }
  const float dt = Time::FixedDelta();
  swim.isReachTargetSwimTo = false;
  isSeekingObject = true;
  const Vec2 s = star->transform.Position().xy();
  // The crawler keeps its own height and moves sideways only, so the star has to come down to it.
  swim.Glide({s.x, swim.Position().y}, swim.speed * 5.0f, dt);
  swim.SetSwimSpeed(swim.speed * 8.0f);
  // Height counts in this distance, so a star straight overhead but far up is not caught yet.
  const float d = swim.DistanceTo(s);
  if (d < kEatRange)
    if (Animator* a = swim.anim.Get()) a->SetBool("isEating", true);
  if (d < kCatchRange) Catch(*star, DiamondPrefab);
}

void StarCatcher_CS::OnTriggerEnter(Collider& other) {
  // A crawler that is not hungry lets stars pass through it.
  if (FishStatus != fish_status::kHungry) return;
  SceneObject& o = other.Object();
  const std::string_view name = IsVirtualFish ? kVirtualStarName : kStarName;
  // The IsDestroyed test keeps a star that Catch has already taken from being paid for twice.
  if (o.name != name || o.IsDestroyed() || !Unclicked(o)) return;
  Catch(o, IsVirtualFish ? ShellPrefab : DiamondPrefab);
}

// The meal counts even with nothing to toss: the meter is refilled before the template is looked
// at. An item without a Body still appears, but gets no upward push.
void StarCatcher_CS::Catch(SceneObject& star, const Template* toss) {
  Destroy(&star);
  HungryMeter = static_cast<float>(FedMeter());
  PlayFishSound(*this, fx_toss);
  if (toss) {
    SceneObject* point = Object().transform.Find("TossPoint");
    const Vec3 at = point ? point->transform.Position() : GetTransform().Position();
    if (SceneObject* item = Instantiate(*toss, at))
      if (Body* b = item->GetComponent<Body>()) b->AddForce({0.0f, kTossForce});
  }
  ResetVariable();
}

void StarCatcher_CS::ResetVariable() {
  seekingObject = nullptr;
  isSeekingObject = false;
  swim.isReachTargetSwimTo = true;
  if (Animator* a = swim.anim.Get()) a->SetBool("isEating", false);
}

void StarCatcher_CS::Death() {
  // Death is written to run on every step of the sinking, so the tag is set just the first time.
  if (!Object().CompareTag("DeathFish")) Object().SetTag("DeathFish");
  swim.FadeWhileSinking(Time::FixedDelta(), 0.5f, 0.1f, 2.0);
}

void StarCatcher_CS::Starved() { ShowStarved(*this, "starcatcher_die"); }

// The fish comes back hungry, not idle. The fade is cancelled before the colour is restored, or it
// could go on dimming the revived fish.
void StarCatcher_CS::Revive() {
  Object().SetTag("Fish");
  FishStatus = fish_status::kHungry;
  HungryMeter = kRevivedMeter;
  swim.CancelFadeOut();
  if (SpriteRenderer* r = swim.renderer.Get()) r->color = UntintedColor();
}

}  // namespace aq
