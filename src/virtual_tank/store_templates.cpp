// The store's own fish: colour morphs of the guppy and the carnivore, the Santa guppy and the
// pre-named fish. Each is a virtual fish of its class with a tint of its own.
#include <string>

#include "platform/world.h"
#include "platform/render.h"

namespace aq {
namespace {

struct Morph {
  const char* name;
  const char* base;
  Color tint;
};

const Morph kMorphs[] = {
    {"Santa Guppy", "virtual_guppy", Color::Bytes(255, 120, 110, 255)},
    {"vt_guppy_gold", "virtual_guppy", Color::Bytes(255, 215, 90, 255)},
    {"vt_guppy_blue", "virtual_guppy", Color::Bytes(120, 180, 255, 255)},
    {"vt_guppy_rose", "virtual_guppy", Color::Bytes(255, 150, 200, 255)},
    {"vt_guppy_mint", "virtual_guppy", Color::Bytes(150, 255, 190, 255)},
    {"vt_oscar_violet", "virtual_oscar", Color::Bytes(190, 150, 255, 255)},
    {"vt_oscar_amber", "virtual_oscar", Color::Bytes(255, 190, 110, 255)},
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
  if (auto* r = o.GetComponent<SpriteRenderer>()) r->color = m.tint;
}

struct Registrar {
  Registrar() {
    for (const Morph& m : kMorphs) Templates::Register({m.name, [&m](SceneObject& o) { BuildMorph(o, m); }});
  }
} g_registrar;

}  // namespace
}  // namespace aq
