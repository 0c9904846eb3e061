/*
 * Runs a fish whose physics step counts down the coin timer, copies the size from the animator,
 * updates hunger and then acts on the resulting status: sink, seek food or wander. Eating feeds
 * back into that loop, because a meal refills the meter and may raise the animator's size, and the
 * next step reads both. OnCreate comes first, since it sets up the swim motion and the links the
 * steps use.
 */
#include "fish/fish_basic_ai.h"

#include <algorithm>
#include <array>

#include "fish/fish_life.h"
#include "fish/guppy.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/food_cs.h"
#include "tank/game_prefabs_container.h"

namespace aq {

static_assert(Fish<FishBasicAI_CS>);

namespace {
// Slot 0 pads the table so that sizes 1 to 5 index it directly; the clamp below sends 0 to
// smallturn_1 and 9 to smallturn_5.
constexpr std::array<std::string_view, 6> kTurn = {"smallturn_1", "smallturn_1", "smallturn_2",
                                                   "smallturn_3", "smallturn_4", "smallturn_5"};
std::string_view TurnState(int state) { return kTurn[static_cast<size_t>(std::clamp(state, 1, 5))]; }
}  // namespace

void FishBasicAI_CS::OnCreate() {
  swim.Init(*this, SwimRow(SwimKind::FishBasicAI));
  FishStatus = fish_status::kIdle;
  FishState = 1;
  swim.speed = swim.Row().initialSpeed;
  HungryMeter = static_cast<float>(Random::Range(23, 25));
  HungryPoint = 23;
  GrowthMeter = 0;
  MoneyDropTimer = 10.0f;
  swim.isReachTargetSwimTo = true;
  swim.turnAnimation = std::string(TurnState(FishState));
  sound = GetComponent<AudioSource>();
  gamePrefabsContainer = FindObject<GamePrefabsContainer>();
  swim.BeginChangeSpeed();
}

void FishBasicAI_CS::FixedStep() {
  const float dt = Time::FixedDelta();
  MoneyDropTimer -= dt;
  if (const Animator* a = swim.anim.Get()) {
    const int state = a->GetInteger("State");
    // A size raised in Chase is picked up here on the next step, which is when the turn clip
    // follows it.
    if (state != FishState) swim.turnAnimation = std::string(TurnState(state));
    FishState = state;
  }
  if (FishState == 2) DropMoney("silver");
  else if (FishState == 3) DropMoney("gold");
  if (swim.EntryDescent(dt)) FishStatus = fish_status::kIdle;
  Hunger(dt);
  switch (FishStatus) {
    case fish_status::kDead: swim.FadeWhileSinking(dt, 1.0f, 0.5f, 2.0); break;
    case fish_status::kHungry: Hungry(dt); break;
    default: DoSwim(); break;
  }
}

void FishBasicAI_CS::Hunger(float dt) {
  // Its meter falls whatever the tank is doing; no hunger sign, nobody is told of a death.
  HungryMeter -= dt;
  const float point = static_cast<float>(HungryPoint);
  SpriteRenderer* r = swim.renderer.Get();
  if (HungryMeter <= point && FishStatus == fish_status::kIdle) FishStatus = fish_status::kHungry;
  // With a hunger point of 23 the tint starts below 15; a meal sets the meter to 30, so the next
  // step clears it.
  if (HungryMeter < point - kStarvingMargin && r) r->color = kStarvingTint;
  if (HungryMeter > point && FishStatus != fish_status::kIdle) {
    FishStatus = fish_status::kIdle;
    if (r) r->color = Color::White();
  }
  // The status test makes the death clip and sound start once, though the meter stays below zero.
  if (HungryMeter < 0.0f && FishStatus != fish_status::kDead) {
    FishStatus = fish_status::kDead;
    if (Animator* a = swim.anim.Get()) a->Play(GuppyDieState(FishState));
    Play(fx_die);
  }
}

void FishBasicAI_CS::Hungry(float dt) {
  // Until Chase sets the flag, each hungry step searches again; after that the fish keeps to one
  // piece until it is eaten or gone.
  if (!isSeekingFood) {
    auto position = [](SceneObject* o) { return o->transform.Position().xy(); };
    seekingFoodObject = ClosestOf(FindAllWithTag("Food"), swim.Position(), [](SceneObject*) { return true; }, position);
  } else if (!seekingFoodObject) {
    // The piece it chased is gone: back to wandering with a fresh target.
    swim.isReachTargetSwimTo = true;
    isSeekingFood = false;
    swim.speed = Random::Range(0.2f, 0.8f);
    DoSwim();
    return;
  }
  SceneObject* piece = seekingFoodObject.Get();
  if (piece && HungryMeter < static_cast<float>(HungryPoint)) Chase(*piece, dt);
  else DoSwim();
}

void FishBasicAI_CS::Chase(SceneObject& piece, float dt) {
  isSeekingFood = true;
  swim.isReachTargetSwimTo = false;
  swim.speed = kChaseSpeed;
  swim.SetSwimSpeed(kChaseAnimSpeed);
  const Vec2 p = piece.transform.Position().xy();
  // From x 1.0, a piece at x 0 gives a goal of -0.25.
  const Vec2 goal{swim.Position().x > p.x ? p.x - kFarSide : p.x + kFarSide, p.y};
  swim.MoveTarget = goal;
  swim.Glide(goal, swim.speed, dt);
  swim.CheckForRotation(goal);
  // Measured after the glide and to the piece, not the goal; with a 0.02 s step the fish bites
  // within 0.03.
  const float d = swim.DistanceTo(p);
  if (d < kEatRange)
    if (Animator* a = swim.anim.Get()) a->Play(GuppyEatState(FishState));
  // Aiming past the piece makes it swing across it by up to one glide, so it bites when the
  // piece is within one glide step rather than waiting to land on it exactly.
  if (d >= std::max(0.001f, kChaseSpeed * dt)) return;
  Play(fx_chomp);
  // Read before the piece is destroyed; one without Food_CS adds no growth but still fills the
  // meter.
  const Food_CS* food = piece.GetComponent<Food_CS>();
  GrowthMeter += food ? food->FoodPoint : 0;
  Destroy(&piece);
  HungryMeter = 30.0f;
  isSeekingFood = false;
  seekingFoodObject = nullptr;
  swim.isReachTargetSwimTo = true;
  swim.speed = Random::Range(0.2f, 0.8f);
  Animator* a = swim.anim.Get();
  if (!a) return;
  if (GrowthMeter >= 30 && a->GetInteger("State") == 1) {
    Play(fx_grow);
    a->SetInteger("State", 2);
  }
  // The size is read afresh, so a meal taking growth from 25 to 75 at size 1 goes through 2 to 3
  // at once.
  if (GrowthMeter >= 70 && a->GetInteger("State") == 2) {
    Play(fx_grow);
    a->SetInteger("State", 3);
  }
}

void FishBasicAI_CS::DropMoney(std::string_view moneyType) {
  const Animator* a = swim.anim.Get();
  // The timer runs on below zero at size 1, so a fish that grows after ten seconds pays on the
  // first step that sees size 2.
  if (!a || a->GetInteger("State") <= 1 || MoneyDropTimer > 0.0f) return;
  const GamePrefabsContainer* coins = gamePrefabsContainer.Get();
  if (const Template* t = coins ? coins->GetMoneyType(moneyType) : nullptr) Instantiate(*t, GetTransform().Position());
  MoneyDropTimer = 10.0f;
}

void FishBasicAI_CS::Play(std::string_view clip) {
  if (AudioSource* s = sound.Get()) s->PlayOneShot(clip);
}

}  // namespace aq
