// What aqsim prints of the names the owned virtual fish carry ("1=Bubbles|3=Goldie"), so a rename
// shows in a run's figures and a replay must type it again to print the same.
#include <optional>
#include <string>

#include "platform/prefs.h"
#include "platform/sim_hooks.h"
#include "shell/pref_keys.h"
#include "virtual_tank/scene_manager_virtual_tank.h"

namespace aq {
namespace {

sim::FigureDef g_names{"vt.names", []() -> std::optional<std::string> {
  if (!FindVirtualTankController()) return std::nullopt;
  std::string out;
  for (int n = 1; n <= SceneManager_VirtualTank::kRecords; ++n)
    if (SceneManager_VirtualTank::IsRecordInUse(n))
      out += (out.empty() ? "" : "|") + std::to_string(n) + "=" + Prefs::GetString(VirtualFishKey(n, "name"));
  return out;
}};

}  // namespace
}  // namespace aq
