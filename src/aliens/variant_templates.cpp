// The alien variants as content: Gus, the Destructor with its missiles and their crosshair, the
// Psychosquid and its hint, Bilaterus, Cyrax with its brood and the energy balls it throws.
#include <memory>
#include <string>
#include <vector>

#include "aliens/alien_cs.h"
#include "aliens/alien_templates.h"
#include "aliens/bilaterus_cs.h"
#include "aliens/cyrax_cs.h"
#include "aliens/destructor_cs.h"
#include "aliens/gus_cs.h"
#include "aliens/psychosquid_cs.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "shell/localized_label.h"
#include "shell/ui_kit.h"

namespace aq {
namespace {

using namespace alien_templates;

// Health in shots of the gun the tanks have by then (10 a shot per level): the Destructor and the
// squid want the world-3 gun, Bilaterus two heads' worth; Cyrax takes half a minute of the boss
// room's gun (30 every 0.15 s). Gus is fed, not shot: 150 is five to fifteen pieces.
const AlienKind kGusKind{kGus, "gus", 1.0f, 150, 0.7f, "diamond", 0.45f};
const AlienKind kDestructorKind{kDestructor, "destructor", 1.0f, 700, 0.45f, "treasurechest", 0.45f, true};
const AlienKind kSquidKind{kPsychosquid, "squid", 1.0f, 500, 0.75f, "treasurechest", 0.42f};
const AlienKind kBilaterusHead{kBilaterus, "bilaterus", 1.0f, 400, 0.7f, "diamond", 0.32f};
const AlienKind kCyraxKind{kCyrax, "cyrax", 1.0f, 6000, 0.3f, "treasurechest", 0.75f};

constexpr int kChainLength = Bilaterus_CS::kSegments;
constexpr float kSegmentGap = 0.32f;
constexpr double kBallPeriod = 8.0;

// One looping state, shared by every copy (missiles and crosshairs are made all through a boss
// fight); remade if the art arrived after it.
std::shared_ptr<const AnimatorController> OneStateController(std::string_view state, std::string_view clip, bool loop) {
  struct Kept {
    std::string state, clip;
    bool loop;
    std::shared_ptr<AnimatorController> controller;
  };
  static std::vector<Kept> kept;
  for (Kept& k : kept)
    if (k.state == state && k.clip == clip && k.loop == loop) {
      if (k.controller->states.empty() || k.controller->states[0].clip) return k.controller;
      k.controller = nullptr;
    }
  std::erase_if(kept, [](const Kept& k) { return !k.controller; });
  auto c = std::make_shared<AnimatorController>();
  c->name = std::string(clip);
  c->AddState(state, clip, loop);
  kept.push_back({std::string(state), std::string(clip), loop, c});
  return c;
}

void Animate(SceneObject& o, std::string_view state, std::string_view clip, bool loop, std::string_view layer) {
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite(std::string(clip) + "_0");
  r->SetSortingLayer(layer);
  o.AddComponent<Animator>()->controller = OneStateController(state, clip, loop);
}

void Controller(SceneObject& o, std::shared_ptr<const AnimatorController> c) {
  if (auto* a = o.GetComponent<Animator>()) a->controller = std::move(c);
}

// ---- Gus ----

void BuildGus(SceneObject& o) {
  BuildAlienBody(o, kGusKind);
  Controller(o, AlienController("gus", "gus+eat", [](AnimatorController& c) {
    c.AddState("gus_eat", "gus_eat", false);
    c.AddTransition("gus_eat", "alien_swim").hasExitTime = true;
  }));
  AddAlienBehaviour(o, kGusKind).isGus = true;
  o.AddComponent<Gus_CS>();
}

// ---- Destructor and its missiles ----

void BuildDestructor(SceneObject& o) {
  BuildAlienBody(o, kDestructorKind);
  Controller(o, AlienController("destructor", "destructor+attack", [](AnimatorController& c) {
    c.AddState("destructor_attack", "destructor_attack");
    c.AddTransition("alien_swim", "destructor_attack").conditions.push_back({"isAttack", ConditionOp::If});
    c.AddTransition("alien_hurt", "destructor_attack").conditions.push_back({"isAttack", ConditionOp::If});
    c.AddTransition("destructor_attack", "alien_swim").conditions.push_back({"isAttack", ConditionOp::IfNot});
  }));
  AddAlienBehaviour(o, kDestructorKind);
  auto* d = o.AddComponent<Destructor_CS>();
  d->MissilePrefab = Templates::Find(kMissile);
  d->isStandWhenAttack = true;
  // The two tubes on its back, leaning out.
  for (int side = -1; side <= 1; side += 2) {
    SceneObject& p = o.AddChild(side < 0 ? "FirePoint_Left" : "FirePoint_Right");
    p.transform.localPosition = {0.2f * static_cast<float>(side), 0.1f, 0.0f};
    p.transform.localRotation = -22.0f * static_cast<float>(side);
    d->FirePoints.emplace_back(&p);
  }
}

void BuildMissile(SceneObject& o) {
  o.SetTag("Missile");
  Animate(o, "missile", "missile", true, "Aliens");
  o.GetComponent<SpriteRenderer>()->sortingOrder = 8;
  auto* b = o.AddComponent<Body>();
  b->type = BodyType::Kinematic;
  b->SetGravityScale(0.0f);
  auto* c = o.AddComponent<Collider>();
  c->SetCircle(0.16f);
  c->isTrigger = true;
  o.AddComponent<AudioSource>();
  auto* m = o.AddComponent<Missile_CS>();
  m->speed = 1.3f;
  m->rotateSpeed = 400.0f;
  m->heathPoint = 20;
  m->CrosshairPrefab = Templates::Find(kCrosshair);
  m->smokesmall = Templates::Find(kSmoke);
}

void BuildCrosshair(SceneObject& o) {
  Animate(o, "crosshair", "crosshair", true, "Effects");
  o.transform.localScale = {0.8f, 0.8f};
}

// ---- Psychosquid ----

void BuildSquid(SceneObject& o) {
  BuildAlienBody(o, kSquidKind);
  Controller(o, AlienController("squid", "squid+regen", [](AnimatorController& c) {
    c.AddState("squid_regen", "squid_regen");
    for (const char* from : {"alien_swim", "alien_hurt"})
      c.AddTransition(from, "squid_regen").conditions.push_back({"_changeState", ConditionOp::If});
    c.AddTransition("squid_regen", "alien_swim").conditions.push_back({"_changeState", ConditionOp::If});
  }));
  // It hears a shot first, so a heal is weighed against the health before the shot's damage.
  auto* squid = o.AddComponent<Psychosquid_CS>();
  squid->Canvas_RegenAlert = Templates::Find(kRegenAlert);
  AddAlienBehaviour(o, kSquidKind);
}

void BuildRegenAlert(SceneObject& o) {
  ui::MakeCanvas(o, 5);
  // Below the tank's own hints, so both can show at once.
  SceneObject& box = ui::Node(o, "Hint_Regen", {0.5f, 0.6f}, {1000.0f, 120.0f});
  ui::AddImage(box, "ui_panel_dark", {1.0f, 1.0f, 1.0f, 0.85f});
  SceneObject& text = ui::Fill(box, "Text", 10.0f);
  ui::AddText(text, "alien.squid_regen", 28.0f, ui::kGold);
  // Two lines: the width check would measure them as one and shrink the text by half.
  if (auto* l = text.GetComponent<LocalizedLabel>()) l->fitWidth = false;
}

// ---- Bilaterus ----

void Segment(SceneObject& s, std::string_view clip) {
  auto* r = s.AddComponent<SpriteRenderer>();
  r->SetSprite(std::string(clip) + "_0");
  r->SetSortingLayer("Aliens");
  r->drawSize = Vec2{0.55f, 0.55f} * 0.8f;
  auto* b = s.AddComponent<Body>();
  b->type = BodyType::Kinematic;
  b->SetGravityScale(0.0f);
}

void BuildBilaterus(SceneObject& o) {
  std::vector<Ref<SceneObject>> parts;
  std::vector<Bilaterus_CS*> segs;
  for (int i = 0; i < kChainLength; ++i) {
    const bool head = i == 0, tail = i == kChainLength - 1;
    SceneObject& s = o.AddChild(head ? "Head" : tail ? "Tail" : "Segment" + std::to_string(i));
    s.transform.localPosition = {kSegmentGap * static_cast<float>(i), 0.0f, 0.0f};
    if (head || tail) {
      BuildAlienBody(s, kBilaterusHead);
      if (tail) {
        s.SetTag("");
        s.transform.localTurned = true;  // looks back along the chain
        Controller(s, AlienController("bilaterus", "bilaterus_tail", [](AnimatorController& c) {
          c.AddState("tail_sleep", "bilaterus_tail");
          c.defaultState = "tail_sleep";
        }));
      }
      s.GetComponent<SpriteRenderer>()->sortingOrder = 3;
    } else {
      Segment(s, "bilaterus_segment");
      s.GetComponent<SpriteRenderer>()->sortingOrder = 2 - (i % 2);
    }
    auto* seg = s.AddComponent<Bilaterus_CS>();
    seg->isHead = head;
    seg->isTail = tail;
    if (head || tail) {
      Alien_CS& a = AddAlienBehaviour(s, kBilaterusHead);
      if (tail) a.SetEnabled(false);  // wakes when the head is gone
    }
    parts.emplace_back(&s);
    segs.push_back(seg);
  }
  for (Bilaterus_CS* s : segs) {
    s->Parts = parts;
    s->SelfObject = &o;
  }
}

// ---- Cyrax and the energy ball ----

// The boss throws a ball at a fish now and then while it lives.
class BallThrower_CS final : public Behaviour {
 public:
  const Template* ball = nullptr;
  void OnCreate() override { InvokeRepeating("Throw", kBallPeriod, kBallPeriod, [this] { Throw(); }); }
  void Throw() {
    const auto* alien = GetComponent<Alien_CS>();
    if (!ball || !alien || alien->heathPoint <= 0) return;
    Instantiate(*ball, GetTransform().Position(), Random::Range(-60.0f, 60.0f));
  }
};

void BuildCyrax(SceneObject& o) {
  BuildAlienBody(o, kCyraxKind);
  Alien_CS& a = AddAlienBehaviour(o, kCyraxKind);
  a.fx_die = "fx_boss_die";
  auto* c = o.AddComponent<Cyrax_CS>();
  c->SmallSylvPrefab = Templates::Find(kSmallSylv);
  for (std::string_view child : {kSylv, kBrute, kDestructor, kPsychosquid, kBilaterus})
    if (const Template* t = Templates::Find(child)) c->ChildAliens.push_back(t);
  o.AddComponent<BallThrower_CS>()->ball = Templates::Find(kEnergyBall);
}

void BuildEnergyBall(SceneObject& o) {
  o.SetTag("EnergyBall");
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite("energyball_0");
  r->SetSortingLayer("Aliens");
  r->sortingOrder = 9;
  auto ctl = std::make_shared<AnimatorController>();
  ctl->name = "energyball";
  ctl->AddState("energyball", "energyball");
  ctl->AddState("energyball_spent", "energyball_spent");
  o.AddComponent<Animator>()->controller = std::move(ctl);
  auto* b = o.AddComponent<Body>();
  b->SetGravityScale(0.0f);
  auto* c = o.AddComponent<Collider>();
  c->SetCircle(0.2f);
  c->isTrigger = true;
  auto* e = o.AddComponent<EnergyBall_CS>();
  e->speed = 0.9f;
  e->rotateSpeed = 300.0f;
  e->heathPoint = 100;
  e->smokesmall = Templates::Find(kSmoke);
}

struct Registrar {
  Registrar() {
    Templates::Register({std::string(kGus), BuildGus});
    Templates::Register({std::string(kDestructor), BuildDestructor});
    Templates::Register({std::string(kMissile), BuildMissile});
    Templates::Register({std::string(kCrosshair), BuildCrosshair});
    Templates::Register({std::string(kPsychosquid), BuildSquid});
    Templates::Register({std::string(kRegenAlert), BuildRegenAlert});
    Templates::Register({std::string(kBilaterus), BuildBilaterus});
    Templates::Register({std::string(kCyrax), BuildCyrax});
    Templates::Register({std::string(kEnergyBall), BuildEnergyBall});
  }
} g_registrar;

}  // namespace
}  // namespace aq
