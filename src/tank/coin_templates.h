#pragma once
// The coins as content: one row per coin template, the one place for values, tags, sounds and
// sinking speeds. Fish, pets and aliens create copies of these by name.
#include <string_view>
#include <vector>

namespace aq {

struct CoinRow {
  std::string_view name;   // template name; also its art: frames name_0..5 and clip name
  std::string_view tag;    // "Money", or "Beetle" for the kinds the gekko eats
  int value = 0;           // MoneyValue (shells in the virtual tank)
  float gravityScale = 0;
  std::string_view sound;  // collect sound
  float radius = 0;        // collider, a little larger than the art for fingers
};

// The six standard kinds ("silver", "gold", "diamond", "star", "treasurechest", "goldenbeatle")
// and the other coins of the game ("money_star", "beetle", "pearl", "shell_1".."shell_4").
const std::vector<CoinRow>& CoinTable();
const CoinRow* FindCoin(std::string_view name);

inline constexpr float kCoinDamping = 2.4f;

}  // namespace aq
