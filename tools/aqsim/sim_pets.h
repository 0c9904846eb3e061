#pragma once
// aqsim's --pets: the pets a run takes into its tanks, put in the game manager's slots in the
// order given, the way the pet selection fills them one tap after another.
#include <string>
#include <vector>

namespace aq {
class Engine;
}

namespace aq::sim {

// "stinky,clyde,niko": one to four different pet names. On failure returns false and sets one line.
bool ParsePets(const std::string& list, std::vector<std::string>& out, std::string& error);
// Makes the game manager that outlives the scenes (the menu keeps the first one) and fills its
// slots. Call before the first scene loads.
void FillPetSlots(Engine& engine, const std::vector<std::string>& pets);

}  // namespace aq::sim
