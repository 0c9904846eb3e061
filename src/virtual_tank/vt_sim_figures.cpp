// What aqsim prints about the virtual tank while it is open: its owned and shown fish and each
// owned fish's growth, so runs on later days can be compared.
#include <string>

#include "platform/prefs.h"
#include "platform/sim_hooks.h"
#include "shell/pref_keys.h"
#include "virtual_tank/scene_manager_virtual_tank.h"

namespace aq {
namespace {

sim::FigureDef g_fish{"vt.fish_owned", []() -> std::optional<std::string> {
  if (!FindVirtualTankController()) return std::nullopt;
  int owned = 0;
  for (int n = 1; n <= SceneManager_VirtualTank::kRecords; ++n) owned += SceneManager_VirtualTank::IsRecordInUse(n);
  return std::to_string(owned);
}};

sim::FigureDef g_shown{"vt.fish_shown", []() -> std::optional<std::string> {
  if (auto* vt = FindVirtualTankController()) return std::to_string(vt->CountShownFish());
  return std::nullopt;
}};

// "1:120 2:300": record and growth of every owned fish.
sim::FigureDef g_growth{"vt.growth", []() -> std::optional<std::string> {
  if (!FindVirtualTankController()) return std::nullopt;
  std::string out;
  for (int n = 1; n <= SceneManager_VirtualTank::kRecords; ++n)
    if (SceneManager_VirtualTank::IsRecordInUse(n))
      out += (out.empty() ? "" : " ") + std::to_string(n) + ":" + std::to_string(Prefs::GetInt(VirtualFishKey(n, "growth")));
  return out;
}};

}  // namespace
}  // namespace aq
