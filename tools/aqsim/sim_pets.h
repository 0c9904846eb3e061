#pragma once
// --pets: the simulator puts chosen pets into the tank it opens, as the pet selection would.
#include <string>
#include <vector>

namespace aq::sim {

// "a,b,c" into names; false with an error for an empty name or more than seven.
bool ParsePetList(const std::string& text, std::vector<std::string>& out, std::string& error);
// Creates each named pet in the tank just opened (its creation hook places it). Unknown names
// and scenes without a tank do nothing.
void PlacePets(const std::vector<std::string>& pets);

}  // namespace aq::sim
