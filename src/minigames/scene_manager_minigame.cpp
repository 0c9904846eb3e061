/*
 * Keeps the stored balance and its label in step: UpdateShells adds through AddStoredShells and
 * shows the balance that call returns.
 */
#include "minigames/scene_manager_minigame.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/prefs.h"
#include "shell/pref_keys.h"

namespace aq {

int AddStoredShells(int value) {
  // Summed in 64 bits: 2147483647 + 3 would overflow an int, but here it is clamped back to
  // 2147483647.
  const long long sum = static_cast<long long>(Prefs::GetInt(keys::kShells)) + value;
  const int stored = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  Prefs::SetInt(keys::kShells, stored);
  return stored;
}

void SceneManager_Minigame::OnCreate() {
  if (Label* l = TextShells.Get()) l->text = std::to_string(Prefs::GetInt(keys::kShells));
}

void SceneManager_Minigame::UpdateShells(int value) {
  const int stored = AddStoredShells(value);
  if (Label* l = TextShells.Get()) l->text = std::to_string(stored);
}

}  // namespace aq
