/*
 * Assembles a pet button from a fixed card, an animated sprite that shows its state, a portrait
 * and a trigger box for taps. The pet's name ties these together: it names the object, completes
 * the portrait's sprite name and finds the template for petPrefab.
 */
#include "shell/pet_button_look.h"

#include <string>

#include "platform/assets.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/pet_select_button.h"

namespace aq {
namespace {

constexpr std::string_view kClip = "petbutton";
constexpr std::string_view kLayer = "Effects";

// Four quarter-second frames: locked, open, chosen, chosen. Made from the shop's slot art.
const AnimationClip* ButtonClip() {
  // A clip that is registered but empty, or whose first frame is null, counts as absent and is
  // built here instead.
  if (const AnimationClip* c = Assets::GetClip(kClip); c && !c->frames.empty() && c->frames.front()) return c;
  AnimationClip c;
  c.name = std::string(kClip);
  c.fps = 4.0f;
  c.loop = false;
  for (const char* f : {"ui_slot_locked", "ui_slot", "ui_slot_highlight", "ui_slot_highlight"})
    c.frames.push_back(Assets::GetSprite(f));
  return Assets::AddClip(std::move(c));
}

}  // namespace

std::shared_ptr<const AnimatorController> PetButtonController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = std::string(kClip);
  // At speed 0 the state does not advance by itself: played from 0.5 at 4 frames a second, it
  // stays on frame 2, the chosen look.
  AnimatorState& s = c->AddState(kClip, kClip, false, 0.0f);  // held where it is played from
  s.clip = ButtonClip();
  c->defaultState = std::string(kClip);
  return c;
}

PetSelectButton_CS& BuildPetButton(Scene& scene, std::string_view petName, Vec2 at, float scale) {
  SceneObject& o = scene.Create(petName, Vec3(at));
  o.transform.localScale = {scale, scale};
  SceneObject& base = o.AddChild("Card");
  auto* br = base.AddComponent<SpriteRenderer>();
  br->SetSprite("ui_slot");
  br->SetSortingLayer(kLayer);
  br->sortingOrder = kPetCardOrder - 1;
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite("ui_slot_locked");
  r->SetSortingLayer(kLayer);
  r->sortingOrder = kPetCardOrder;
  o.AddComponent<Animator>()->controller = PetButtonController();
  SceneObject& portrait = o.AddChild("Portrait");
  portrait.transform.localScale = {0.9f, 0.9f};
  auto* pr = portrait.AddComponent<SpriteRenderer>();
  pr->SetSprite("portrait_" + std::string(petName));
  pr->SetSortingLayer(kLayer);
  pr->sortingOrder = kPetPortraitOrder;
  // At the pet selection's scale of 0.56 the card is 0.728 by 0.56, inside that grid's step of 0.8
  // by 0.64, so neighbours do not overlap.
  o.AddComponent<Collider>()->SetBox({1.3f, 1.0f});
  o.GetComponent<Collider>()->isTrigger = true;
  o.AddComponent<Button>();
  auto* b = o.AddComponent<PetSelectButton_CS>();
  b->petPrefab = Templates::Find(petName);
  return *b;
}

}  // namespace aq
