/*
 * Builds up charge level by level and releases it as a zap that empties guppies' hunger meters and
 * hurts enemies. FixedStep raises the level each time chargePower passes kLevelSeconds; the zap
 * comes from a tap at any charged level, or by itself once a full charge has waited that long
 * again. Both ways run ZapFish, which spends the charge and puts the look, tap area and layer
 * back.
 */
#include "pets/fight/amp.h"

#include "fish/guppy.h"
#include "pets/fight/fight_moves.h"
#include "pets/pet_tally.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/scene_manager_adventure.h"

namespace aq {
namespace {

// The charge's colour by level: none, white, gold, cyan.
constexpr Color kChargeColors[] = {
    {1.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.84313726f, 0.0f, 1.0f}, {0.0f, 0.98039216f, 1.0f, 1.0f}};
// A charged Amp is drawn over everything in the water.
constexpr std::string_view kChargedLayer = "Foreground";
constexpr std::string_view kPetLayer = "Pets";
constexpr double kBoltSeconds = 0.4, kBurstSeconds = 0.5;

}  // namespace

void Amp_CS::OnCreate() {
  swim.Begin(*this, PetRowOf("Amp_CS"));
  FishStatus = 0;
  au = GetComponent<AudioSource>();
  sceneManager_Adventure = FindObject<SceneManager_Adventure>();
  zapCharge = GetTransform().Find("zapCharge");
  if (SceneObject* z = zapCharge.Get()) swim.turnFollowers.push_back(z->GetComponent<Animator>());
  SetChargeLook(0);
}

void Amp_CS::FixedStep() {
  DoRoams();
  if (chargeState <= kFullCharge) chargePower += Time::FixedDelta();
  if (chargePower <= kLevelSeconds) return;
  if (chargeState == kFullCharge) {
    ZapFish();
    return;
  }
  // The raised layer stays until ZapFish puts the pet layer back.
  SetLayers(kChargedLayer);
  ++chargeState;
  if (AudioSource* s = au.Get()) s->PlayOneShot(powerCharge);
  SetChargeLook(chargeState);
  // Each level starts from zero, so the slight overshoot past kLevelSeconds is not carried over.
  chargePower = 0.0f;
}

void Amp_CS::OnPointerClick(PointerEvent&) {
  // Uncharged, a tap does nothing; a second tap after a release finds it uncharged.
  if (chargeState <= 0) return;
  ZapFish();
  chargeState = 0;
  SetChargeLook(0);
}

void Amp_CS::ZapFish() {
  if (AudioSource* s = au.Get()) s->PlayOneShot(powerRelease);
  const SceneManager_Adventure* tank = sceneManager_Adventure.Get();
  // Without a scene manager the tank counts as an ordinary one and diamonds are left.
  const Template* leaves = tank && tank->isVirtualTankMode ? ShellPrefab : DiamondPrefab;
  fight_moves::PlayMark("zapburst", swim.Position(), kBurstSeconds);
  for (Guppy_CS* g : FindAll<Guppy_CS>()) {
    // Guppies passed over here keep their meter and leave nothing behind.
    if (g->IsVirtualFish || g->FishStatus == 2) continue;
    g->HungryMeter = 0.0f;
    if (leaves) Instantiate(*leaves, g->Object().transform.Position());
  }
  // Has to run before chargeState is cleared, since the damage is read from it: level 2 deals
  // twice kDamagePerLevel, level 0 would deal nothing.
  ZapAliens();
  chargeState = 0;
  SetChargeLook(0);
  chargePower = 0.0f;
  SetLayers(kPetLayer);
}

void Amp_CS::ZapAliens() {
  const int damage = chargeState * kDamagePerLevel;
  for (SceneObject* e : FindAllWithTag("Enemy"))
    if (pet_tally::Hurt(*e, damage)) fight_moves::PlayMark("zapbolt", e->transform.Position().xy(), kBoltSeconds);
}

void Amp_CS::SetChargeLook(int level) {
  // Only a charged Amp takes a tap: uncharged, the tap is for the water behind it.
  if (auto* c = GetComponent<Collider>()) c->SetEnabled(level > 0);
  // A level outside 0 to 3 falls back to entry 0, whose zero alpha hides the charge.
  if (SceneObject* z = zapCharge.Get())
    if (auto* r = z->GetComponent<SpriteRenderer>()) r->color = kChargeColors[level < 0 || level > 3 ? 0 : level];
}

// Body and charge sprite change layer together, so neither is drawn on a different layer from the
// other.
void Amp_CS::SetLayers(std::string_view layer) {
  if (auto* r = GetComponent<SpriteRenderer>()) r->SetSortingLayer(layer);
  if (SceneObject* z = zapCharge.Get())
    if (auto* r = z->GetComponent<SpriteRenderer>()) r->SetSortingLayer(layer);
}

}  // namespace aq
