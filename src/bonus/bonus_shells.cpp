#include "bonus/bonus_shells.h"

#include <array>
#include <string>

#include "bonus/shells_cs.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace aq {
namespace {

// Shells drift down through the water rather than drop like stones, so a finger can follow
// them: from the top to the sand takes about a second and a half.
constexpr float kSinkGravity = 0.3f;

// A round of 15 s brings about 34 shells, some 1300 with a steady hand; the first bonus pet
// takes a run of such rounds (and the run's end bonus) to save for.
constexpr std::array<BonusShellKind, 4> kKinds = {{
    {"bonusshell_scallop", 10, 0.22f, 4},
    {"bonusshell_whelk", 25, 0.22f, 3},
    {"bonusshell_cowrie", 50, 0.2f, 2},
    {"bonusshell_pearl", 100, 0.22f, 1},
}};

void BuildShell(SceneObject& o, const BonusShellKind& k) {
  auto* sprite = o.AddComponent<SpriteRenderer>();
  sprite->SetSprite(k.name);
  sprite->SetSortingLayer("Money");
  auto* body = o.AddComponent<Body>();
  body->SetGravityScale(kSinkGravity);
  body->fixedRotation = true;
  body->mass = 0.2f;
  o.AddComponent<Collider>()->SetCircle(k.radius);
  o.AddComponent<AudioSource>()->SetClip(k.value >= 50 ? "fx_bonus_pick_big" : "fx_bonus_pick");
  o.AddComponent<Shells_CS>()->ShellValue = k.value;
}

struct Registrar {
  Registrar() {
    for (const BonusShellKind& k : kKinds)
      Templates::Register({std::string(k.name), [&k](SceneObject& o) { BuildShell(o, k); }});
  }
} g_registrar;

}  // namespace

std::span<const BonusShellKind> BonusShellKinds() { return kKinds; }

}  // namespace aq
