#pragma once
// What every fish shares beyond the swim motion: the status values, the hunger cycle and the
// closest search. The fish classes keep their own fields (other subsystems read and write them
// by name), so the shared steps are templates over any class with those fields, and the concepts
// below check the fields at compile time.
#include <concepts>
#include <string_view>

#include "fish/fish_links.h"
#include "fish/swim_motion.h"
#include "platform/audio.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

namespace fish_status {
inline constexpr int kIdle = 0;
inline constexpr int kHungry = 1;
inline constexpr int kDead = 2;
}  // namespace fish_status

// The starving tint, shown once the meter is 8 below the hunger point.
inline constexpr Color kStarvingTint{0.47058824f, 0.8235294f, 0.16862746f, 1.0f};
inline constexpr float kStarvingMargin = 8.0f;
inline constexpr float kStarGuppyAlpha = 0.7058824f;  // 180/255: the star guppy shimmers

// The closest candidate by squared distance; a later one wins only when strictly closer, so
// the first found wins a tie. `accept` filters candidates; `pos` gives a candidate's position.
template <class Range, class Accept, class Pos>
auto ClosestOf(const Range& range, Vec2 from, Accept&& accept, Pos&& pos) -> decltype(*range.begin()) {
  decltype(*range.begin()) best = nullptr;
  float bestSq = 0.0f;
  for (auto it = range.begin(); it != range.end(); ++it) {
    auto c = *it;
    if (!accept(c)) continue;
    const float sq = (pos(c) - from).SqrLength();
    if (!best || sq < bestSq) {
      best = c;
      bestSq = sq;
    }
  }
  return best;
}

// Every fish: its swim motion and its status (fish_status).
template <class F>
concept Fish = requires(F& f) {
  requires std::same_as<decltype(f.swim), SwimMotion>;
  requires std::same_as<decltype(f.FishStatus), int>;
};

// A fish that gets hungry and starves: what HungerCycle reads and calls.
template <class F>
concept HungryFish = Fish<F> && requires(F& f, const F& cf) {
  requires std::same_as<decltype(f.HungryMeter), float>;
  requires std::same_as<decltype(f.HungryPoint), int>;
  requires std::same_as<decltype(f.IsVirtualFish), bool>;
  { f.hungrySign.Get() } -> std::convertible_to<SceneObject*>;
  { f.sceneManager_Adventure.Get() } -> std::convertible_to<const SceneManager_Adventure*>;
  { cf.UntintedColor() } -> std::convertible_to<Color>;
  f.Starved();
};

// A fish that hunts when hungry: what HunterStep reads and calls.
template <class F>
concept Hunter = HungryFish<F> && requires(F& f) {
  requires std::same_as<decltype(f.isSeekingFood), bool>;
  { static_cast<bool>(f.seekingFoodObject) };
  f.Death();
  f.GetClosestFood();
  f.SeekingFood();
  f.DoSwim();
  f.ResetVariable();
};

inline bool IsFeeding(const SceneManager_Adventure* tank) { return tank && tank->actionMode == "Feeding"; }

// One step of the hunger cycle; Starved() plays the death animation, sound and any notice.
template <HungryFish F>
void HungerCycle(F& f, float dt) {
  const SceneManager_Adventure* tank = f.sceneManager_Adventure.Get();
  if (IsFeeding(tank)) f.HungryMeter -= dt;
  const float point = static_cast<float>(f.HungryPoint);
  if (f.HungryMeter <= point && f.FishStatus == fish_status::kIdle) {
    f.FishStatus = fish_status::kHungry;
    if (SceneObject* sign = f.hungrySign.Get(); sign && ((tank && tank->hasBlipInScene) || f.IsVirtualFish))
      sign->SetActive(true);
  }
  SpriteRenderer* r = f.swim.renderer.Get();
  if (!f.IsVirtualFish && f.HungryMeter < point - kStarvingMargin && r) r->color = kStarvingTint;
  if (f.HungryMeter > point && f.FishStatus != fish_status::kIdle) {
    if (SceneObject* sign = f.hungrySign.Get()) sign->SetActive(false);
    f.FishStatus = fish_status::kIdle;
    if (!f.IsVirtualFish && r) r->color = f.UntintedColor();
  }
  if (!f.IsVirtualFish && f.HungryMeter < 0.0f && f.FishStatus != fish_status::kDead) {
    f.FishStatus = fish_status::kDead;
    f.Starved();
  }
}

// Hunger, then die, go after the target or wander: the step every hunting fish ends with.
// `find` picks a target into `target`, `chase` goes after it; `seeking` says a chase was left
// half done and must be reset.
template <HungryFish F, class Target>
void HungerThenHunt(F& f, float dt, Target& target, const bool& seeking, void (F::*find)(), void (F::*chase)()) {
  HungerCycle(f, dt);
  switch (f.FishStatus) {
    case fish_status::kDead:
      f.Death();
      break;
    case fish_status::kHungry:
      if (!target) (f.*find)();
      if (target) (f.*chase)();
      if (!target) {
        f.DoSwim();
        if (seeking) f.ResetVariable();
      }
      break;
    default:
      f.DoSwim();
      break;
  }
}

// The rest of a hunter's physics step (carnivore, ultravore) after its coin check: entry
// descent, hunger, then die, hunt or wander.
template <Hunter F>
void HunterStep(F& f, float dt) {
  if (f.swim.EntryDescent(dt)) f.FishStatus = fish_status::kIdle;
  HungerThenHunt(f, dt, f.seekingFoodObject, f.isSeekingFood, &F::GetClosestFood, &F::SeekingFood);
}

// A fish on the tank floor that goes after the lowest thing it wants (grub grubber, star
// catcher): what CrawlerStep reads and calls.
template <class F>
concept Crawler = HungryFish<F> && requires(F& f) {
  requires std::same_as<decltype(f.isSeekingObject), bool>;
  { static_cast<bool>(f.seekingObject) };
  f.Death();
  f.GetClosestObject();
  f.SeekingObject();
  f.DoSwim();
  f.ResetVariable();
};

// A crawler's step after its settling on the floor.
template <Crawler F>
void CrawlerStep(F& f, float dt) {
  HungerThenHunt(f, dt, f.seekingObject, f.isSeekingObject, &F::GetClosestObject, &F::SeekingObject);
}

// A one-shot through the fish's own audio source, when it has one.
template <class F>
void PlayFishSound(F& f, std::string_view clip) {
  if (AudioSource* s = f.au.Get()) s->PlayOneShot(clip);
}

// The start every hunter shares (carnivore, ultravore, gekko): swim row, fresh meters, sound,
// tank link, and a splash when it enters from above the waterline.
template <HungryFish F>
void StartHunter(F& f, SwimKind kind) {
  f.swim.Init(f, SwimRow(kind));
  f.FishStatus = fish_status::kIdle;
  f.swim.speed = f.swim.Row().initialSpeed;
  f.HungryMeter = 25.0f;
  f.GrowthMeter = 0;
  f.HungryPoint = 23;
  f.swim.isReachTargetSwimTo = true;
  f.au = f.template GetComponent<AudioSource>();
  f.sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  f.swim.BeginChangeSpeed();
  if (f.swim.Position().y > tank_lines::kEntryLine) PlayFishSound(f, f.fx_splash);
}

// A hunter's dash toward its target this step; the caller decides what reaching it means.
template <Hunter F>
void ChaseStep(F& f, Vec2 target, float dt) {
  f.isSeekingFood = true;
  f.swim.isReachTargetSwimTo = false;
  f.swim.speed = Random::Range(0.8f, 1.2f);
  f.swim.MoveTarget = target;
  f.swim.SetSwimSpeed(f.swim.speed * f.swim.Row().animFactor);
  f.swim.Glide(f.swim.MoveTarget, f.swim.speed, dt);
  f.swim.CheckForRotation(f.swim.MoveTarget);
}

// A hungry grazer (guppy, breeder) goes for the closest food, but while Gus is in the tank the
// food is his and it only wanders.
template <Hunter F>
void GrazeStep(F& f) {
  if (!f.seekingFoodObject) f.GetClosestFood();
  if (f.seekingFoodObject) {
    const SceneManager_Adventure* tank = f.sceneManager_Adventure.Get();
    if (tank && tank->hasGusInScene) f.DoSwim();
    else f.SeekingFood();
  }
  if (!f.seekingFoodObject) {
    f.DoSwim();
    if (f.isSeekingFood) f.ResetVariable();
  }
}

// A hunter gives up its target and wanders again.
template <Hunter F>
void StopChase(F& f) {
  f.seekingFoodObject = nullptr;
  f.isSeekingFood = false;
  f.swim.isReachTargetSwimTo = true;
}

// A dead fish is tagged so hunters and pets pass it over, then sinks and fades.
template <Fish F>
void DieAndSink(F& f) {
  if (!f.Object().CompareTag("DeathFish")) f.Object().SetTag("DeathFish");
  f.swim.SinkThenFade(Time::FixedDelta());
}

// The starving moment: its death clip and the death sound.
template <HungryFish F>
void ShowStarved(F& f, std::string_view clip) {
  if (Animator* a = f.swim.anim.Get()) a->Play(clip);
  PlayFishSound(f, f.fx_die);
}

// Brought back hungry, with some meter, its swim clip and its own colour.
template <HungryFish F>
void ReviveFish(F& f, std::string_view clip, float meter = F::kRevivedMeter) {
  f.FishStatus = fish_status::kHungry;
  f.HungryMeter = meter;
  if (Animator* a = f.swim.anim.Get()) a->Play(clip);
  f.swim.CancelFadeOut();
  if (SpriteRenderer* r = f.swim.renderer.Get()) r->color = f.UntintedColor();
}

}  // namespace aq
