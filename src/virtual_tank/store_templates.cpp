// The store's own fish: colour morphs of the guppy and the carnivore, the Santa guppy and the
// pre-named fish. Each is a virtual fish of its class with a tint of its own, or wearing one of
// the prepared skins, so it swims in the colours it showed in the store.
#include <string>

#include "fish/colored_fish_sprite_manager_skins.h"
#include "platform/world.h"
#include "platform/render.h"

namespace aq {
namespace {

struct Morph {
  const char* name;
  const char* base;
  Color tint;
  const char* skinKind = "";  // "guppy" or "oscar" when it wears a skin instead of a tint
  int skinNr = -1;
};

const Morph kMorphs[] = {
    {"Santa Guppy", "virtual_guppy", Color::Bytes(255, 120, 110, 255)},
    {"vt_guppy_gold", "virtual_guppy", Color::Bytes(255, 215, 90, 255)},
    {"vt_guppy_blue", "virtual_guppy", Color::White(), "guppy", 0},
    {"vt_guppy_rose", "virtual_guppy", Color::White(), "guppy", 2},
    {"vt_guppy_mint", "virtual_guppy", Color::White(), "guppy", 1},
    {"vt_oscar_crimson", "virtual_oscar", Color::White(), "oscar", 0},
    {"vt_oscar_slate", "virtual_oscar", Color::White(), "oscar", 1},
    {"Cookie", "virtual_guppy", Color::Bytes(230, 180, 120, 255)},
    {"Johnny V", "virtual_oscar", Color::Bytes(255, 255, 255, 255)},
    {"Kilgore", "virtual_oscar", Color::Bytes(170, 200, 170, 255)},
    {"Ludwig", "virtual_guppy", Color::Bytes(200, 200, 255, 255)},
    {"Rocky", "virtual_guppy", Color::Bytes(190, 190, 190, 255)},
};

void BuildMorph(SceneObject& o, const Morph& m) {
  const Template* base = Templates::Find(m.base);
  if (!base) return;
  base->build(o);
  if (m.skinNr >= 0) {
    fish_skins::GiveSkin(o, m.skinKind, m.skinNr);
    return;
  }
  if (auto* r = o.GetComponent<SpriteRenderer>()) r->color = m.tint;
}

struct Registrar {
  Registrar() {
    for (const Morph& m : kMorphs) Templates::Register({m.name, [&m](SceneObject& o) { BuildMorph(o, m); }});
  }
} g_registrar;

}  // namespace
}  // namespace aq
