#pragma once
// The food pieces as content: one row per template, the one place for food points and sinking.
#include <string_view>
#include <vector>

namespace aq {

struct FoodRow {
  std::string_view name;    // template name; copies are "food_0(Clone)"...
  std::string_view sprite;
  int foodPoint = 0;        // growth points a fish gains
  int foodPrice = 0;        // template data; nothing reads it
  float gravityScale = 0;   // with the damping below, sets the sinking speed
  float radius = 0;         // collider
};

// "food_0".."food_2" the three food levels, "food_3" the star potion, "food_4" Zorf's food.
const std::vector<FoodRow>& FoodTable();

inline constexpr float kFoodDamping = 2.4f;  // terminal speed = 9.81 x gravity scale / damping

}  // namespace aq
