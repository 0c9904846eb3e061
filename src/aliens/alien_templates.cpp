// The plain aliens, their smoke puff and the body every alien template shares.
#include "aliens/alien_templates.h"

#include <memory>
#include <string>
#include <utility>

#include "aliens/alien_cs.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace aq {
namespace {

using namespace alien_templates;

// Hits at gun level 1 (10 each, one per 0.15 s of holding): 10, 25 and 60. The brute needs the
// gun upgrades of the later worlds; the coins make a kill worth the fish it would have eaten.
// All of them outswim a guppy (0.2 to 0.5), so an alien left alone always gets its fish.
const std::vector<AlienKind> kKinds = {
    {kSmallSylv, "alien1", 0.8f, 100, 0.6f, "diamond", 0.32f},
    {kSylv, "alien1", 1.0f, 250, 0.8f, "diamond", 0.40f},
    {kBrute, "alien2", 1.0f, 600, 0.9f, "treasurechest", 0.46f},
};

constexpr float kBarHeight = 0.44f;  // of the art's height above its centre: just over the head

Vec2 ArtSize(const AlienKind& kind) {
  const Sprite* s = Assets::GetSprite(std::string(kind.art) + "_swim_0");
  const Vec2 own = s ? s->WorldSize() : Vec2{1.0f, 1.1f};
  return own * kind.drawScale;
}

void HealthBar(SceneObject& o, float artHeight) {
  SceneObject& bar = o.AddChild("CanvasHeathBar");
  bar.transform.localPosition = {0.0f, artHeight * kBarHeight, 0.0f};
  auto* back = bar.AddComponent<SpriteRenderer>();
  back->SetSprite("health_bar_bg");
  back->SetSortingLayer("Aliens");
  back->sortingOrder = 5;
  bar.AddComponent<Slider>()->SetValueWithoutNotify(1.0f);
  SceneObject& fill = bar.AddChild("Fill");
  auto* f = fill.AddComponent<SpriteRenderer>();
  f->SetSprite("health_bar_fill");
  f->SetSortingLayer("Aliens");
  f->sortingOrder = 6;
  bar.SetActive(false);  // shown only while Blip helps
}

void BuildPlain(SceneObject& o, const AlienKind& kind) {
  BuildAlienBody(o, kind);
  AddAlienBehaviour(o, kind);
}

void BuildSmoke(SceneObject& o) {
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite("smoke_0");
  r->SetSortingLayer("Effects");
  r->color = {0.75f, 0.72f, 0.8f, 0.85f};
  auto c = std::make_shared<AnimatorController>();
  c->name = "smoke";
  c->AddState("smoke", "smoke", false);
  o.AddComponent<Animator>()->controller = std::move(c);
}

struct Registrar {
  Registrar() {
    for (const AlienKind& kind : kKinds)
      Templates::Register({std::string(kind.name), [&kind](SceneObject& o) { BuildPlain(o, kind); }});
    Templates::Register({std::string(kSmoke), BuildSmoke});
  }
} g_registrar;

}  // namespace

// One controller per key, remade if it was first built before the art was loaded.
std::shared_ptr<const AnimatorController> AlienController(std::string_view art, std::string_view key,
                                                          void (*extra)(AnimatorController&)) {
  static std::vector<std::pair<std::string, std::shared_ptr<AnimatorController>>> cache;
  static uint64_t generation = Assets::Generation();
  if (generation != Assets::Generation()) {  // the clips were freed: build again
    cache.clear();
    generation = Assets::Generation();
  }
  const std::string a(art), k = key.empty() ? a : std::string(key);
  for (auto& [name, c] : cache)
    if (name == k && (c->states[0].clip || !Assets::GetClip(a + "_grow"))) return c;
  auto c = std::make_shared<AnimatorController>();
  c->name = k;
  c->AddState("alien_grow", a + "_grow", false);
  c->AddState("alien_swim", a + "_swim");
  c->AddState("alien_hurt", a + "_hurt", false);
  c->AddState("alien_die", a + "_die", false);
  c->defaultState = "alien_grow";
  c->AddTransition("alien_grow", "alien_swim").hasExitTime = true;
  c->AddTransition("alien_hurt", "alien_swim").hasExitTime = true;
  if (extra) extra(*c);
  std::erase_if(cache, [&](auto& e) { return e.first == k; });
  cache.emplace_back(k, c);
  return c;
}

const std::vector<AlienKind>& AlienKinds() { return kKinds; }

const AlienKind* FindAlienKind(std::string_view name) {
  for (const AlienKind& k : kKinds)
    if (k.name == name) return &k;
  return nullptr;
}

void BuildAlienBody(SceneObject& o, const AlienKind& kind) {
  o.SetTag("Enemy");
  const Vec2 size = ArtSize(kind);
  auto* r = o.AddComponent<SpriteRenderer>();
  r->SetSprite(std::string(kind.art) + "_grow_0");
  r->SetSortingLayer("Aliens");
  if (kind.drawScale != 1.0f) r->drawSize = size;
  o.AddComponent<Animator>()->controller = AlienController(kind.art);
  o.AddComponent<AudioSource>();
  // A trigger: aliens swim through food, coins and fish instead of shoving them.
  auto* hit = o.AddComponent<Collider>();
  hit->SetCircle(kind.hitRadius);
  hit->isTrigger = true;
  HealthBar(o, size.y);
}

Alien_CS& AddAlienBehaviour(SceneObject& o, const AlienKind& kind) {
  auto* a = o.AddComponent<Alien_CS>();
  a->heathPoint = kind.health;
  a->speed = kind.speed;
  a->isBottomEnemy = kind.bottom;
  a->smokesmall = Templates::Find(kSmoke);
  a->diamondPrefab = kind.reward.empty() ? nullptr : Templates::Find(kind.reward);
  if (SceneObject* bar = o.transform.Find("CanvasHeathBar")) {
    a->CanvasHeathBar = bar;
    a->HeathBarSlider = bar->GetComponent<Slider>();
  }
  return *a;
}

}  // namespace aq
