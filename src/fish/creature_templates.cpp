// The breeder, star catcher, grub grubber and gekko as content: looks, colliders, what they drop
// and their prices, adventure and virtual.
#include "fish/breeder.h"
#include "fish/fish_animators.h"
#include "fish/fish_templates.h"
#include "fish/gekko.h"
#include "fish/grub_grubber.h"
#include "fish/star_catcher.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"

namespace aq {
namespace {

using namespace fish_templates;

// What each creature leaves behind, by template name.
constexpr std::string_view kBaby = "guppy";
constexpr std::string_view kDiamond = "diamond";
constexpr std::string_view kStarShell = "shell_3";
constexpr std::string_view kBeetle = "beetle";
constexpr std::string_view kShellBeetle = "shell_2";
constexpr std::string_view kPearl = "pearl";
constexpr std::string_view kGekkoShell = "shell_4";

// Prices as template data; the shop buttons carry what the player pays.
constexpr int kBreederPrice = 750;
constexpr int kGekkoPrice = 2500;

// The common base of all four creatures. The tag set here and the IsVirtualFish flag set in each
// builder come from the same argument and must agree. State 1 keeps a breeder in its first size,
// since the transitions out of that swim state on "State" ask for 2 or 3. The one-size controllers
// have no condition on "State".
void Look(SceneObject& o, bool isVirtual, std::shared_ptr<const AnimatorController> controller,
          std::string_view sprite) {
  o.SetTag(isVirtual ? "VirtualTankFish" : "Fish");
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetSortingLayer("Fish");
  auto* a = o.AddComponent<Animator>();
  a->controller = std::move(controller);
  a->SetInteger("State", 1);
  o.AddComponent<AudioSource>();
}

// Starts hidden, and its sorting order of 1 is there to draw it over the creature on the same
// layer. The position is local, so the sign follows its parent.
SceneObject& HungrySign(SceneObject& o, Vec2 at) {
  SceneObject& sign = o.AddChild("HungrySign");
  sign.transform.localPosition = Vec3(at);
  auto* r = sign.AddComponent<SpriteRenderer>();
  r->SetSprite("bubble_2");
  r->SetSortingLayer("Fish");
  r->sortingOrder = 1;
  sign.SetActive(false);
  return sign;
}

// A bare child that only marks a spot relative to the creature, with no renderer or collider of
// its own.
void TossPoint(SceneObject& o, Vec2 at) { o.AddChild("TossPoint").transform.localPosition = Vec3(at); }

// The template lookups run when a breeder is built, not when its template is defined, so the order
// in which files define their templates does not matter here.
void BuildBreeder(SceneObject& o, bool isVirtual) {
  Look(o, isVirtual, BreederController(), "breederswim_0");
  auto* b = o.AddComponent<Breeder_CS>();
  b->IsVirtualFish = isVirtual;
  b->FishPrice = kBreederPrice;
  b->GuppyPrefab = Templates::Find(kBaby);
  b->GuppyJR = Templates::Find(kGuppyJR);
  b->hungrySign = &HungrySign(o, {0.0f, 0.38f});
}

void BuildStarCatcher(SceneObject& o, bool isVirtual) {
  // The empty list matters: it selects the overload whose swim state opens the mouth on
  // "isEating". Without it the two-argument overload would be chosen, which has no such
  // transition.
  Look(o, isVirtual, OneSizeController("starcatcher", "starcatcher", {}), "starcatcherswim_0");
  // Its wide mouth takes a star that falls onto it.
  auto* c = o.AddComponent<Collider>();
  // Centred 0.05 up with radius 0.22, the circle spans -0.17 to 0.27 in height, so the toss point
  // at 0.2 lies inside it.
  c->SetCircle(0.22f, {0.0f, 0.05f});
  c->isTrigger = true;
  TossPoint(o, {0.0f, 0.2f});
  auto* s = o.AddComponent<StarCatcher_CS>();
  s->IsVirtualFish = isVirtual;
  s->DiamondPrefab = Templates::Find(kDiamond);
  s->ShellPrefab = Templates::Find(kStarShell);
}

void BuildGrubGrubber(SceneObject& o, bool isVirtual) {
  // The extra adds a state "grubgrubber_crunch" on the clip "grubgrubbercrunch". No transition
  // leads into it, so it has to be started by name.
  Look(o, isVirtual, OneSizeController("grubgrubber", "grubgrubber", {"crunch"}), "grubgrubberswim_0");
  // A leap of 3 units/s rises about 0.65 before it comes down on the floor again.
  auto* body = o.AddComponent<Body>();
  // The rise is speed squared over twice the gravity: at 9.81 x 0.7 that is 9 / 13.7, about 0.65.
  // At full gravity the same leap would reach only about 0.46, so change the scale and the leap
  // speed together.
  body->SetGravityScale(0.7f);
  body->fixedRotation = true;
  body->mass = 1.0f;
  auto* c = o.AddComponent<Collider>();
  c->SetCircle(0.2f);
  c->isTrigger = true;
  TossPoint(o, {-0.22f, 0.02f});
  auto* g = o.AddComponent<GrubGrubber_CS>();
  g->IsVirtualFish = isVirtual;
  g->fx_chomp = "fx_crunch";
  g->BeetlePrefab = Templates::Find(kBeetle);
  g->ShellBeetlePrefab = Templates::Find(kShellBeetle);
  g->hungrySign = &HungrySign(o, {0.0f, 0.32f});
}

void BuildGekko(SceneObject& o, bool isVirtual) {
  // The two-argument overload gives no transition from swimming to eating, so raising "isEating"
  // alone does not open the mouth; the state "gekko_eat" has to be started by name.
  Look(o, isVirtual, OneSizeController("gekko", "gekko"), "gekkoswim_0");
  auto* g = o.AddComponent<Gekko_CS>();
  g->IsVirtualFish = isVirtual;
  g->FishPrice = kGekkoPrice;
  g->fx_chomp = "fx_gulp";
  g->PearlPrefab = Templates::Find(kPearl);
  g->ShellPrefab = Templates::Find(kGekkoShell);
  g->hungrySign = &HungrySign(o, {0.0f, 0.42f});
}

// The builder is a template argument, so each instance is a plain function taking only the object,
// with the adventure or virtual choice already fixed.
template <void (*Build)(SceneObject&, bool)>
void Adventure(SceneObject& o) { Build(o, false); }
template <void (*Build)(SceneObject&, bool)>
void Virtual(SceneObject& o) { Build(o, true); }

// Each creature is defined twice from one builder, so a change to a builder reaches both its
// adventure and its virtual form.
TemplateDef g_breeder{std::string(kBreeder), Adventure<BuildBreeder>};
TemplateDef g_vbreeder{std::string(kVirtualBreeder), Virtual<BuildBreeder>};
TemplateDef g_catcher{std::string(kStarCatcher), Adventure<BuildStarCatcher>};
TemplateDef g_vcatcher{std::string(kVirtualStarCatcher), Virtual<BuildStarCatcher>};
TemplateDef g_grubber{std::string(kGrubGrubber), Adventure<BuildGrubGrubber>};
TemplateDef g_vgrubber{std::string(kVirtualGrubGrubber), Virtual<BuildGrubGrubber>};
TemplateDef g_gekko{std::string(kGekko), Adventure<BuildGekko>};
TemplateDef g_vgekko{std::string(kVirtualGekko), Virtual<BuildGekko>};

}  // namespace
}  // namespace aq
