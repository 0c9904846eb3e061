/*
 * Turns each row of a constant table into a coin template that other code can create copies of by
 * name. During static initialisation the registrar stores one callback per row, and BuildCoin runs
 * later on the object it is handed, adding art, body, collider, sound and the Money_CS that pays
 * the row's value. Callbacks, FindCoin results and the animation cache all point into the table,
 * so its rows must stay at fixed addresses for the whole run.
 */
#include "tank/coin_templates.h"

#include <memory>
#include <string>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "tank/money_cs.h"
#include "tank/piece_filter.h"

namespace aq {

const std::vector<CoinRow>& CoinTable() {
  // Values set against the shop: two medium guppies pay for Tank 1-1's egg within a few
  // minutes; world 4's eggs need chests, pearls and crowned guppies.
  static const std::vector<CoinRow> rows = {
      {"silver", "Money", 15, 0.10f, "fx_coin", 0.23f},
      {"gold", "Money", 35, 0.10f, "fx_coin", 0.24f},
      {"diamond", "Money", 200, 0.12f, "fx_coin_big", 0.25f},
      {"star", "Money", 40, 0.09f, "fx_coin", 0.25f},
      {"treasurechest", "Money", 2000, 0.16f, "fx_coin_big", 0.30f},
      {"goldenbeatle", "Beetle", 150, 0.12f, "fx_coin_big", 0.26f},
      {"money_star", "Money", 40, 0.08f, "fx_coin", 0.28f},
      {"beetle", "Beetle", 20, 0.12f, "fx_coin", 0.25f},
      {"pearl", "Money", 500, 0.12f, "fx_coin_big", 0.22f},
      {"shell_1", "Money", 1, 0.10f, "fx_coin", 0.25f},
      {"shell_2", "Money", 2, 0.10f, "fx_coin", 0.25f},
      {"shell_3", "Money", 5, 0.10f, "fx_coin", 0.25f},
      {"shell_4", "Money", 10, 0.10f, "fx_coin", 0.25f},
      // Dropped by pets: Shrapnel's bomb coin, Nostradamus's snot coin.
      {"bomb", "Money", 150, 0.12f, "fx_coin_big", 0.26f},
      {"snot", "Money", 60, 0.09f, "fx_coin", 0.24f},
  };
  return rows;
}

// The match is exact, and an unknown name gives null. The pointer refers to the static table, so
// callers may keep it but do not own it.
const CoinRow* FindCoin(std::string_view name) {
  for (const CoinRow& r : CoinTable())
    if (r.name == name) return &r;
  return nullptr;
}

namespace {

// One spinning state per kind, shared by every copy; remade if the art arrived after it.
std::shared_ptr<const AnimatorController> SpinController(const CoinRow& row) {
  // Keyed by the row's address, which works because callers pass rows of the static table and not
  // copies.
  static std::vector<std::pair<const CoinRow*, std::shared_ptr<AnimatorController>>> cache;
  static uint64_t generation = Assets::Generation();
  if (generation != Assets::Generation()) {  // the clips were freed: build again
    cache.clear();
    generation = Assets::Generation();
  }
  // A controller whose first state has no clip was built before its art was there, so it is passed
  // over and rebuilt below. One with no states at all is still reused.
  for (auto& [r, c] : cache)
    if (r == &row && (c->states.empty() || c->states[0].clip)) return c;
  auto c = std::make_shared<AnimatorController>();
  c->name = std::string(row.name);
  c->AddState("spin", row.name);
  // Drops the clipless entry for this row, so the cache holds at most one controller per row.
  // Coins already using the old one keep it alive through their shared pointer.
  std::erase_if(cache, [&](auto& e) { return e.first == &row; });
  cache.emplace_back(&row, c);
  return c;
}

void BuildCoin(SceneObject& o, const CoinRow& row) {
  o.SetTag(row.tag);
  auto* sprite = o.AddComponent<SpriteRenderer>();
  sprite->SetSprite(std::string(row.name) + "_0");
  sprite->SetSortingLayer("Money");
  o.AddComponent<Animator>()->controller = SpinController(row);
  auto* body = o.AddComponent<Body>();
  // With the formula given for food, silver sinks at 9.81 x 0.10 / 2.4, about 0.41 units a second,
  // and treasurechest at about 0.65. Money_CS replaces this scale on creation when seymour is
  // among the pets, except on coins tagged "Beetle".
  body->SetGravityScale(row.gravityScale);
  body->linearDamping = kCoinDamping;
  body->fixedRotation = true;
  body->mass = 0.2f;
  body->continuous = false;
  auto* collider = o.AddComponent<Collider>();
  collider->SetCircle(row.radius);
  collider->category = kCoinCategory;
  collider->mask = kFallingPieceMask;
  o.AddComponent<AudioSource>()->SetClip(row.sound);
  o.AddComponent<Money_CS>()->MoneyValue = row.value;
}

// Capturing the row by reference is sound because CoinTable builds its static vector on the first
// call, whichever file's initialisers run first.
struct Registrar {
  Registrar() {
    for (const CoinRow& row : CoinTable())
      Templates::Register({std::string(row.name), [&row](SceneObject& o) { BuildCoin(o, row); }});
  }
} g_registrar;

}  // namespace
}  // namespace aq
