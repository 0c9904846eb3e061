#pragma once
// The tank's registry of the six standard coin kinds, looked up by name by the basic fish
// behaviour. Other creatures hold their own coin templates.
#include <string_view>

#include "platform/behaviour.h"
#include "platform/scene.h"

namespace aq {

class GamePrefabsContainer final : public Behaviour {
 public:
  const Template* money_silver = nullptr;
  const Template* money_gold = nullptr;
  const Template* money_diamond = nullptr;
  const Template* money_star = nullptr;
  const Template* money_treasurechest = nullptr;
  const Template* money_goldenbeatle = nullptr;

  // The template of a kind ("silver", "gold", "diamond", "star", "treasurechest",
  // "goldenbeatle"), compared exactly; null for any other name.
  const Template* GetMoneyType(std::string_view money) const;
};

}  // namespace aq
