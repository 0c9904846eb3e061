/*
 * Runs Itchy by handing its constants and steps to the shared fight templates. FighterStep calls
 * back into DoRoams or AttackStep, and once in reach the repeating Attack bites until
 * ResetVariable cancels it.
 */
#include "pets/fight/itchy.h"

#include "fish/swim_table.h"
#include "pets/fight/fight_moves.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {

void Itchy_CS::OnCreate() { fight_moves::BeginFighter(*this, "Itchy_CS", 20); }

void Itchy_CS::FixedStep() {
  // The lambda lets the template reach AttackStep, which is private.
  fight_moves::FighterStep(*this, Time::FixedDelta(), [this](SceneObject& target, float dt) { AttackStep(target, dt); });
}

void Itchy_CS::AttackStep(SceneObject& target, float dt) {
  fight_moves::ChaseToBite(*this, target.transform.Position().xy(), kAttackSpeed, kAttackReach, kBitePeriod, dt);
}

void Itchy_CS::Attack() {
  fight_moves::Bite(*this, "itchy_attack", kLungeSpeed, [this](const SceneObject&) { return attackHitPoint; });
}

void Itchy_CS::ResetVariable() {
  fight_moves::StopFight(*this, kWanderSpeed);
}

}  // namespace aq
