#pragma once
// The kinds of shell that rain in the bonus round: template and sprite name, value, size.
#include <span>
#include <string_view>

namespace aq {

struct BonusShellKind {
  std::string_view name;  // template and sprite
  int value;
  float radius;
  int weight;  // copies in the controller's template list: commoner kinds fall more often
};

// Cheapest first.
std::span<const BonusShellKind> BonusShellKinds();

}  // namespace aq
