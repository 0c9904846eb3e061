// The pets as content: looks, bodies, child effects, sounds and the templates each pet drops.
#include "pets/pet_templates.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "pets/breed/brinkley.h"
#include "pets/breed/meryl.h"
#include "pets/breed/prego.h"
#include "pets/breed/zorf.h"
#include "pets/coin/clyde.h"
#include "pets/coin/niko.h"
#include "pets/coin/nimbus.h"
#include "pets/coin/seymour.h"
#include "pets/coin/stinky.h"
#include "pets/fight/amp.h"
#include "pets/fight/gash.h"
#include "pets/fight/itchy.h"
#include "pets/fight/rufus.h"
#include "pets/fight/stanley.h"
#include "pets/fight/stanley_balls.h"
#include "pets/pet_animators.h"
#include "pets/pet_roster.h"
#include "pets/protect/angie.h"
#include "pets/protect/gumbo.h"
#include "pets/protect/rhubarb.h"
#include "pets/protect/wadsworth.h"
#include "pets/special/blip.h"
#include "pets/special/nostradamus.h"
#include "pets/special/presto.h"
#include "pets/special/shrapnel.h"
#include "pets/special/vert.h"
#include "pets/special/walter.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace aq {
namespace {

constexpr float kPetDamping = 2.0f;  // lunges and bobbing die away instead of drifting

// Called while a pet is being built, not while templates are being registered, so the order in
// which source files register their templates does not matter.
const Template* T(std::string_view name) { return Templates::Find(name); }

// Contacts with coins, food or fish, and the tap area of the pets the player taps.
void Trigger(SceneObject& o, float radius) {
  auto* c = o.AddComponent<Collider>();
  c->SetCircle(radius);
  c->isTrigger = true;
}

// A body whose velocity moves the pet on top of its glides; no gravity.
Body& VelocityBody(SceneObject& o) {
  // The damping makes a push fade by itself, and the fixed rotation keeps contacts from tipping
  // the sprite over.
  auto* b = o.AddComponent<Body>();
  b->type = BodyType::Dynamic;
  b->SetGravityScale(0.0f);
  b->linearDamping = kPetDamping;
  b->fixedRotation = true;
  return *b;
}

// Builds a child that shows the first frame of its clip, such as "halo_0", until its animator
// takes over. The name matters: Angie_CS looks up "halo" by it and makes the animator follow her
// turns. The child is returned so that the caller can move it.
SceneObject& Effect(SceneObject& o, std::string_view name, std::string_view clip, int order) {
  SceneObject& e = o.AddChild(name);
  auto* r = e.AddComponent<SpriteRenderer>();
  r->SetSprite(std::string(clip) + "_0");
  r->SetSortingLayer("Pets");
  r->sortingOrder = order;
  e.AddComponent<Animator>()->controller = PetEffectController(clip);
  return e;
}

SceneObject& Point(SceneObject& o, std::string_view name, Vec2 at) {
  SceneObject& p = o.AddChild(name);
  // The position is relative to the pet, so the point travels with it.
  p.transform.localPosition = Vec3(at);
  return p;
}

using Extra = std::function<void(SceneObject&)>;

// Maps a roster name to the step that adds what is special to that pet, above all its behaviour
// class. A roster pet without an entry here would have looks and sound but no behaviour. The keys
// must equal the names in the roster letter for letter.
const std::unordered_map<std::string_view, Extra>& Extras() {
  // Built on first use, when the first pet is created, and kept from then on. The keys are views
  // of string literals, so they never dangle.
  static const std::unordered_map<std::string_view, Extra> m = {
      {"stinky", [](SceneObject& o) {
         Trigger(o, 0.3f);
         // Kinematic, so forces and gravity do not move the body; the pet's own motion does.
         o.AddComponent<Body>()->type = BodyType::Kinematic;
         o.AddComponent<Stinky_CS>();
       }},
      {"niko", [](SceneObject& o) {
         Trigger(o, 0.35f);
         auto* n = o.AddComponent<Niko_CS>();
         n->PearlPrefab = T("pearl");
         n->nikoOpen = "fx_niko_open";
         n->nikoClose = "fx_niko_close";
       }},
      {"itchy", [](SceneObject& o) {
         VelocityBody(o);
         auto* i = o.AddComponent<Itchy_CS>();
         i->Fx_Hit = "fx_bite";
         i->fx_bite = "fx_pet_bite";
       }},
      {"prego", [](SceneObject& o) {
         auto* p = o.AddComponent<Prego_CS>();
         p->GuppyPrefab = T("guppy");
         p->fx_GiveBirth = "fx_GiveBirth";
       }},
      {"zorf", [](SceneObject& o) {
         Point(o, "FedPoint", {0.0f, -0.25f});
         o.AddComponent<Zorf_CS>()->FoodIIPrefab = T("food_4");
       }},
      {"clyde", [](SceneObject& o) {
         Trigger(o, 0.3f);
         VelocityBody(o);
         o.AddComponent<Clyde_CS>();
       }},
      {"vert", [](SceneObject& o) {
         auto* v = o.AddComponent<Vert_CS>();
         v->GoldMoneyPrefab = T("gold");
         v->GoldShellPrefab = T("shell_3");
       }},
      {"rufus", [](SceneObject& o) {
         VelocityBody(o);
         auto* r = o.AddComponent<Rufus_CS>();
         r->Fx_Hit = "fx_bite";
         r->fx_bite = "fx_pet_bite";
       }},
      {"meryl", [](SceneObject& o) {
         // BuildPet adds the audio source before it runs this step, so it can be used without a
         // null test. The same holds for the other pets that set a clip here.
         o.GetComponent<AudioSource>()->SetClip("fx_meryl_song");
         o.AddComponent<Meryl_CS>();
       }},
      {"wadsworth", [](SceneObject& o) {
         o.GetComponent<AudioSource>()->SetClip("fx_shelter");
         o.AddComponent<Wadsworth_CS>();
       }},
      {"seymour", [](SceneObject& o) { o.AddComponent<Seymour_CS>(); }},
      {"shrapnel", [](SceneObject& o) {
         o.GetComponent<AudioSource>()->SetClip("fx_bomb_drop");
         o.AddComponent<Shrapnel_CS>()->BombMoneyPrefab = T("bomb");
       }},
      {"gumbo", [](SceneObject& o) {
         Effect(o, "gumboLight", "gumbolight", 1);
         o.AddComponent<Gumbo_CS>();
       }},
      {"blip", [](SceneObject& o) { o.AddComponent<Blip_CS>()->CrossHairPrefab = T(pet_templates::kCrossHair); }},
      {"nimbus", [](SceneObject& o) {
         Trigger(o, 0.3f);
         o.AddComponent<Nimbus_CS>();
       }},
      {"amp", [](SceneObject& o) {
         Trigger(o, 0.35f);
         // Sorting order 1 within the "Pets" layer; the pet's own renderer is left at its default
         // order.
         Effect(o, "zapCharge", "zapcharge", 1);
         auto* a = o.AddComponent<Amp_CS>();
         a->DiamondPrefab = T("diamond");
         a->ShellPrefab = T("shell_4");
         a->powerCharge = "fx_amp_charge";
         a->powerRelease = "fx_amp_release";
       }},
      {"gash", [](SceneObject& o) {
         VelocityBody(o);
         auto* g = o.AddComponent<Gash_CS>();
         g->fx_chomp = "fx_chomp";
         g->fx_bite = "fx_pet_bite";
       }},
      {"angie", [](SceneObject& o) {
         // Over her head, where the portrait draws it.
         Effect(o, "halo", "halo", 1).transform.localPosition = {-0.08f, 0.23f, 0.0f};
         // Angie_CS plays this source herself once she is close enough to a dead fish.
         o.GetComponent<AudioSource>()->SetClip("fx_revive");
         o.AddComponent<Angie_CS>();
       }},
      {"presto", [](SceneObject& o) {
         Trigger(o, 0.35f);
         Point(o, "CanvasPrestoName", {0.0f, 0.0f});
         Point(o, "CanvasPresto", {0.0f, 0.0f});
         o.AddComponent<Presto_CS>();
       }},
      {"brinkley", [](SceneObject& o) {
         Point(o, "TossPoint", {0.0f, 0.2f});
         auto* b = o.AddComponent<Brinkley_CS>();
         // The position in this list is the index in MoneyPrefab: 0 is silver, 3 the treasure
         // chest, 4 to 7 the shells. Reordering the names changes what each index yields.
         const std::string_view coins[8] = {"silver", "gold", "diamond", "treasurechest",
                                            "shell_1", "shell_2", "shell_3", "shell_4"};
         // The bound has to match both the list above and the size of MoneyPrefab.
         for (size_t i = 0; i < 8; ++i) b->MoneyPrefab[i] = T(coins[i]);
         b->fx_chomp = "fx_chomp";
         b->fx_toss = "fx_toss";
       }},
      {"nostradamus", [](SceneObject& o) {
         auto* n = o.AddComponent<Nostradamus_CS>();
         n->SnotMoneyPrefab = T("snot");
         n->fx_sneeze = "fx_sneeze";
       }},
      {"stanley", [](SceneObject& o) {
         VelocityBody(o);
         Point(o, "ThrowPoints", {-0.2f, 0.1f});
         auto* s = o.AddComponent<Stanley_CS>();
         s->StanleyBallsPrefab = T(pet_templates::kStanleyBalls);
         s->isStandWhenAttack = true;
         s->fx_transform = "fx_stanley_puff";
         s->fx_throw = "fx_stanley_throw";
       }},
      {"walter", [](SceneObject& o) { o.AddComponent<Walter_CS>(); }},
      {"rhubarb", [](SceneObject& o) {
         Trigger(o, 0.3f);
         o.GetComponent<AudioSource>()->SetClip("fx_snap");
         o.AddComponent<Rhubarb_CS>()->isInBossRoom = false;
       }},
  };
  return m;
}

// Builds what all pets share, then runs the pet's own step. That order is needed because the own
// steps fetch parts added here, such as the audio source.
void BuildPet(SceneObject& o, const PetRow& row) {
  o.SetTag(pet_templates::kPetTag);
  auto* r = o.AddComponent<SpriteRenderer>();
  // The first swim frame, for example "pregoswim_0", gives the pet a picture from the start,
  // before the animator has chosen one.
  r->SetSprite(std::string(row.name) + "swim_0");
  r->SetSortingLayer("Pets");
  o.AddComponent<Animator>()->controller = PetController(row.name);
  o.AddComponent<AudioSource>();
  // A name without an entry is passed over silently.
  if (auto it = Extras().find(row.name); it != Extras().end()) it->second(o);
}

// A one-off effect where a pet acts: it plays its clip once and goes.
void BuildPetEffect(SceneObject& o, std::string_view clip, bool loop) {
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite(std::string(clip) + "_0");
  r->SetSortingLayer("Money");  // over the fish it marks
  r->sortingOrder = 5;
  // Each effect object gets a small controller of its own. Controller, state and clip all bear the
  // same name, and the only state is the default one, so the clip starts without anyone calling
  // for it.
  auto c = std::make_shared<AnimatorController>();
  c->name = std::string(clip);
  // Looping suits Blip's mark, which is shown for as long as it exists; the sparkle and the puff
  // play once. Nothing here removes the object, so whoever spawns it must destroy it, as Angie
  // does after kEffectLife, 0.7 seconds.
  c->AddState(clip, clip, loop);
  c->defaultState = std::string(clip);
  o.AddComponent<Animator>()->controller = std::move(c);
}

void BuildStanleyBalls(SceneObject& o) {
  auto* r = o.AddComponent<SpriteRenderer>();
  // The first frame of clip "balls_0"; the second 0 is the frame number.
  r->SetSprite("balls_0_0");
  r->SetSortingLayer("Pets");
  o.AddComponent<Animator>()->controller = StanleyBallsController();
  // The body is set up by hand because VelocityBody would also bring the pets' damping of 2, which
  // would slow a ball in flight.
  auto* b = o.AddComponent<Body>();
  b->SetGravityScale(0.0f);
  Trigger(o, 0.12f);
  auto* s = o.AddComponent<StanleyBalls_CS>();
  s->rotateSpeed = 200.0f;
  s->heathPoint = 30;
}

// Registers all pet templates from the constructor of a global object, so they are known before
// main begins. Only names and build functions are stored at that point; the functions run later,
// when a template is instantiated.
struct Registrar {
  Registrar() {
    // The build function captures the row by reference. This works because the rows live in the
    // static roster array; rows from a temporary list would be gone by the time a pet is built.
    for (const PetRow& row : PetRoster())
      Templates::Register({std::string(row.name), [&row](SceneObject& o) { BuildPet(o, row); }});
    // Not a pet of the roster, so it is registered by hand and carries no pet tag.
    Templates::Register({std::string(pet_templates::kStanleyBalls), BuildStanleyBalls});
    // Blip's aim mark where an alien will come in; Angie's revival sparkle; Presto's puff.
    Templates::Register({std::string(pet_templates::kCrossHair), [](SceneObject& o) { BuildPetEffect(o, "blip_mark", true); }});
    Templates::Register({std::string(pet_templates::kReviveSparkle), [](SceneObject& o) { BuildPetEffect(o, "angie_revive", false); }});
    Templates::Register({std::string(pet_templates::kPrestoPoof), [](SceneObject& o) { BuildPetEffect(o, "presto_poof", false); }});
  }
} g_pets;

}  // namespace
}  // namespace aq
