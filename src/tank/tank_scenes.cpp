// Registers the 21 tank scenes at build indices 1 to 21, one per row of the tank table.
#include "platform/scene.h"
#include "tank/tank_scene_builder.h"
#include "tank/tank_table.h"

namespace aq {
namespace {

struct Registrar {
  Registrar() {
    for (const TankRow& row : TankTable())
      Scenes::Register({std::string(row.scene), row.buildIndex, [&row](Scene& s) { BuildTankScene(s, row); }});
  }
} g_registrar;

}  // namespace
}  // namespace aq
