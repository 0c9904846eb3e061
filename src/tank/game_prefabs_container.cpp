/*
 * Maps a coin kind's name to its template pointer; a known kind whose field is unset gives null,
 * just like an unknown name.
 */
#include "tank/game_prefabs_container.h"

namespace aq {

const Template* GamePrefabsContainer::GetMoneyType(std::string_view money) const {
  if (money == "silver") return money_silver;
  if (money == "gold") return money_gold;
  if (money == "diamond") return money_diamond;
  if (money == "star") return money_star;
  if (money == "treasurechest") return money_treasurechest;
  if (money == "goldenbeatle") return money_goldenbeatle;
  return nullptr;
}

}  // namespace aq
