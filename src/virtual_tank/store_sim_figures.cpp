// What aqsim prints about the fish store of the open virtual tank: the day's stock, what is sold
// today and the shells the owned fish and upgrades cost, so runs on later days and runs cut short
// can be checked against each other.
#include <string>

#include "platform/prefs.h"
#include "platform/sim_hooks.h"
#include "shell/pref_keys.h"
#include "virtual_tank/scene_manager_virtual_tank.h"
#include "virtual_tank/store_model.h"

namespace aq {
namespace {

// "C=1 D=0 E=2 F=3/0 G=1/0 H=5/0": the day's draw as stored.
sim::FigureDef g_stock{"store.stock", []() -> std::optional<std::string> {
  if (!FindVirtualTankController() || Prefs::GetString(keys::kVtStoreLastInitDate).empty()) return std::nullopt;
  std::string out;
  for (char c : {'C', 'D', 'E'}) out += std::string(1, c) + "=" + std::to_string(Prefs::GetInt(StoreRandomKey(c))) + " ";
  for (char c : {'F', 'G', 'H'})
    out += std::string(1, c) + "=" + std::to_string(Prefs::GetInt(StoreRandomKey(c))) + "/" +
           std::to_string(Prefs::GetInt(StoreRandomIdKey(c))) + (c == 'H' ? "" : " ");
  return out;
}};

sim::FigureDef g_day{"store.day", []() -> std::optional<std::string> {
  if (!FindVirtualTankController()) return std::nullopt;
  return Prefs::GetString(keys::kVtStoreLastInitDate);
}};

// The letters of the slots sold today ("ABC"), "-" for none.
sim::FigureDef g_sold{"store.sold", []() -> std::optional<std::string> {
  if (!FindVirtualTankController()) return std::nullopt;
  std::string out;
  for (char c : std::string_view("ABCDEFGH"))
    if (Prefs::GetInt(StoreSlotSoldKey(c)) == 1) out += c;
  return out.empty() ? "-" : out;
}};

// Shells paid for what the tank owns: every record's price, the bubbulator, backdrops past the first.
sim::FigureDef g_spent{"store.spent", []() -> std::optional<std::string> {
  if (!FindVirtualTankController()) return std::nullopt;
  long long spent = 0;
  for (int n = 1; n <= SceneManager_VirtualTank::kRecords; ++n)
    if (SceneManager_VirtualTank::IsRecordInUse(n)) spent += Prefs::GetInt(VirtualFishKey(n, "purchasedPrice"));
  if (Prefs::GetInt(keys::kHasBubbulator) == 1) spent += FishStore::kBubbulatorPrice;
  spent += static_cast<long long>(FishStore::kBackdropPrice) * std::max(0, Prefs::GetInt(keys::kVtBackgroundUnlocked, 1) - 1);
  return std::to_string(spent);
}};

// "1:Bubbles 2:Santa": every owned fish's record and name.
sim::FigureDef g_names{"vt.names", []() -> std::optional<std::string> {
  if (!FindVirtualTankController()) return std::nullopt;
  std::string out;
  for (int n = 1; n <= SceneManager_VirtualTank::kRecords; ++n)
    if (SceneManager_VirtualTank::IsRecordInUse(n))
      out += (out.empty() ? "" : " ") + std::to_string(n) + ":" + Prefs::GetString(VirtualFishKey(n, "name"));
  return out;
}};

// Records in use that lack one of their fields: a purchase cut short would leave one.
sim::FigureDef g_partial{"vt.records_partial", []() -> std::optional<std::string> {
  if (!FindVirtualTankController()) return std::nullopt;
  int partial = 0;
  for (int n = 1; n <= SceneManager_VirtualTank::kRecords; ++n) {
    if (!SceneManager_VirtualTank::IsRecordInUse(n)) continue;
    for (std::string_view field : {"home", "dob", "notes", "type", "prefab", "hidden", "purchasedPrice"})
      if (!Prefs::HasKey(VirtualFishKey(n, field))) {
        ++partial;
        break;
      }
  }
  return std::to_string(partial);
}};

}  // namespace
}  // namespace aq
