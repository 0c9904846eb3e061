#include "tank/money_cs.h"

#include "platform/audio.h"
#include "platform/fade_out.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "shell/game_manager.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {
constexpr float kGroundFadeSpeed = 5.0f;
constexpr double kGroundLife = 2.0;
constexpr double kPaidLife = 1.0;  // lets the collect sound finish
}  // namespace

void Money_CS::OnCreate() {
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  gameManager = GameManager::Find();
  Clicked = false;
  Collected = false;
  if (GameManager* gm = gameManager.Get()) {
    for (const Template* pet : gm->pets) {
      // Seymour slows every coin but the beetles, which the gekko still needs on the floor.
      if (pet && pet->name == "seymour" && !Object().CompareTag("Beetle"))
        if (auto* body = GetComponent<Body>()) body->SetGravityScale(kSeymourGravity);
    }
  }
}

void Money_CS::Frame() {
  if (Clicked && !Collected) MoneyMove();
  if (Object().transform.Position().y > kWaterLine && !Clicked) Destroy(&Object());
}

void Money_CS::MoneyMove() {
  if (auto* body = GetComponent<Body>(); body && body->Simulated()) {
    body->SetSimulated(false);
    if (auto* au = GetComponent<AudioSource>(); au && au->clip) au->PlayOneShot(au->clip);
  }
  SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  Vec2 target;
  if (!tank || !tank->MoneyTextWorldPoint(target)) return;
  const Vec2 p = Object().transform.Position().xy();
  const Vec2 q = p + (target - p) * kFlightFraction;
  Object().transform.SetPosition({q.x, q.y, 0.0f});
  // Measured in x and y only: the counter lives on the canvas, the coin in the world.
  if (Vec2::Distance(q, target) < kArriveDistance && !Collected) {
    Collected = true;
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    tank->UpdateMoney(MoneyValue);
    Destroy(&Object(), kPaidLife);
  }
}

void Money_CS::OnCollisionEnter(Collision& collision) {
  if (!collision.other || !collision.other->CompareTag("Ground") || grounded_) return;
  grounded_ = true;
  StartRoutine(FadeOutMaterial(GetComponent<SpriteRenderer>(), kGroundFadeSpeed));
  Destroy(&Object(), kGroundLife);
}

}  // namespace aq
