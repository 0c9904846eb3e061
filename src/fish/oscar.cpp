#include "fish/oscar.h"

#include "fish/fish_life.h"
#include "fish/guppy.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/food_cs.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

static_assert(Hunter<Oscar_CS>);

namespace {
constexpr std::string_view kPizza = "VT_Food_pizza(Clone)";

// Small guppies outside the virtual tank's own fish; a sinking corpse is a meal too.
bool IsPrey(const Guppy_CS* g) {
  return g->FishState == guppy_state::kSmall && !g->IsDestroyed() && !g->Object().CompareTag("VirtualTankFish");
}
}  // namespace

void Oscar_CS::OnCreate() {
  swim.Init(*this, SwimRow(SwimKind::Oscar));
  FishStatus = fish_status::kIdle;
  FishState = 1;
  swim.speed = swim.Row().initialSpeed;
  HungryMeter = 25.0f;
  GrowthMeter = 0;
  HungryPoint = 23;
  swim.isReachTargetSwimTo = true;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  isJohnnyV_ = Object().name == "Johnny V(Clone)";
  swim.BeginChangeSpeed();
  if (swim.Position().y > tank_lines::kEntryLine) Play(fx_splash);
}

void Oscar_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  MoneyDropTimer -= dt;
  if (const Animator* a = swim.anim.Get()) FishState = a->GetInteger("State");
  if (FishState == 1) DropMoney();
  HunterStep(*this, dt);
}

void Oscar_CS::GetClosestFood() {
  const Vec2 from = swim.Position();
  auto position = [](auto* c) { return c->GetTransform().Position().xy(); };
  if (isJohnnyV_) {
    auto isPizza = [](Food_CS* f) { return f->Object().name == kPizza; };
    Food_CS* pizza = ClosestOf(FindAll<Food_CS>(), from, isPizza, position);
    seekingFoodObject = pizza ? &pizza->Object() : nullptr;
    return;
  }
  Guppy_CS* prey = ClosestOf(FindAll<Guppy_CS>(), from, IsPrey, position);
  seekingFoodObject = prey ? &prey->Object() : nullptr;
}

void Oscar_CS::SeekingFood() {
  SceneObject* prey = seekingFoodObject.Get();
  if (!prey) return;
  if (!isJohnnyV_) {
    // A guppy that grew past small meanwhile is let go.
    const Guppy_CS* g = prey->GetComponent<Guppy_CS>();
    if (!g || !IsPrey(g)) {
      swim.speed = Random::Range(0.2f, 0.5f);
      ResetVariable();
      return;
    }
  }
  const float dt = Time::FixedDelta();
  isSeekingFood = true;
  swim.isReachTargetSwimTo = false;
  swim.speed = Random::Range(0.8f, 1.2f);
  swim.MoveTarget = prey->transform.Position().xy();
  swim.SetSwimSpeed(swim.speed * swim.Row().animFactor);
  swim.Glide(swim.MoveTarget, swim.speed, dt);
  swim.CheckForRotation(swim.MoveTarget);
  const float d = swim.DistanceTo(swim.MoveTarget);
  const bool turning = swim.IsTurning();
  Animator* a = swim.anim.Get();
  if (d < kEatRange && !turning && a) {
    a->SetBool("isEating", true);
    a->Play("oscar_eat");
  }
  if (d < kSwallowRange && !turning) {
    Play(fx_chomp);
    if (a) a->SetBool("isEating", false);
    // Swallowed whole: no corpse, nothing to revive.
    Destroy(prey);
    HungryMeter = kFedMeter;
    swim.turnChance = -10.0f;
    swim.speed = Random::Range(0.2f, 0.5f);
    ResetVariable();
  }
}

void Oscar_CS::ResetVariable() {
  seekingFoodObject = nullptr;
  isSeekingFood = false;
  swim.isReachTargetSwimTo = true;
  if (Animator* a = swim.anim.Get()) a->SetBool("isEating", false);
}

void Oscar_CS::DropMoney() {
  if (MoneyDropTimer > 0.0f || FishStatus == fish_status::kDead) return;
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  // The tank mode is not consulted: coins keep coming during an alien attack.
  if (tank && !tank->isVirtualTankMode) {
    if (OscarMoneyPrefab) Instantiate(*OscarMoneyPrefab, GetTransform().Position());
    MoneyDropTimer = kCoinInterval;
  } else if (IsVirtualFish) {
    if (OscarShellPrefab) Instantiate(*OscarShellPrefab, GetTransform().Position());
    MoneyDropTimer = static_cast<float>(Random::Range(18, 32));
  }
}

void Oscar_CS::Death() {
  if (!Object().CompareTag("DeathFish")) Object().SetTag("DeathFish");
  swim.SinkThenFade(Time::FixedDelta());
}

void Oscar_CS::Starved() {
  if (Animator* a = swim.anim.Get()) a->Play("oscar_die");
  Play(fx_die);
}

void Oscar_CS::Revive() {
  Object().SetTag("Fish");
  FishStatus = fish_status::kHungry;
  HungryMeter = kRevivedMeter;
  if (Animator* a = swim.anim.Get()) a->Play("oscar");
  swim.CancelFadeOut();
  if (SpriteRenderer* r = swim.renderer.Get()) r->color = UntintedColor();
}

void Oscar_CS::Play(std::string_view clip) {
  if (AudioSource* s = au.Get()) s->PlayOneShot(clip);
}

}  // namespace aq
