#include "pets/fight/rufus.h"

#include "pets/fight/fight_moves.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Rufus_CS::OnCreate() { fight_moves::BeginFighter(*this, "Rufus_CS", 20); }

void Rufus_CS::FixedStep() {
  fight_moves::FighterStep(*this, Time::FixedDelta(), [this](SceneObject& target, float dt) { AttackStep(target, dt); });
  // The art faces left; "isMoveLeft" picks the mirror instead of a turn.
  if (auto* r = GetComponent<SpriteRenderer>(); r && swim.anim) r->flipX = !swim.anim->GetBool("isMoveLeft");
}

void Rufus_CS::AttackStep(SceneObject& target, float dt) {
  isSeekingFood = true;
  swim.speed = kAttackSpeed;
  const Vec2 t = target.transform.Position().xy();
  // Along the bottom only: it waits for aliens that come down.
  const Vec2 goal{t.x, swim.Position().y};
  swim.FaceByMoveLeft(goal);
  swim.ChaseStep(goal, kAttackSpeed, dt);
  fight_moves::StartBites(*this, t, kAttackReach, kBitePeriod);
}

void Rufus_CS::Attack() {
  // The claws reach only what is near the floor.
  fight_moves::Bite(*this, "rufus_attack", kLungeSpeed, [this](const SceneObject& target) {
    return target.transform.Position().y <= kReachTop ? attackHitPoint * kDamageFactor : 0;
  });
}

void Rufus_CS::ResetVariable() {
  fight_moves::StopFight(*this, kWanderSpeed);
}

}  // namespace aq
