#pragma once
// One builder per sheet; each adds its frames, clips and borders. The names are what the game
// code asks for, so they stay fixed.

#include <vector>

#include "sheet.h"

namespace aq {

void BuildUiSheet(Sheet& s);        // ui: buttons, panels, icons, shop parts, logos
void BuildBackdropSheet(Sheet& s);  // backdrops: one 16 x 9 unit picture per world and screen
void BuildItemSheet(Sheet& s);      // items: food pieces and every coin with its shine clip
void BuildFxSheet(Sheet& s);        // fx: bubbles, smoke, splash, portal, sparkle, shots, health bar
void BuildFishSheet(Sheet& s);      // fish: guppies, carnivore, ultravore
void BuildAlienSheet(Sheet& s);     // aliens: the two plain aliens
void BuildPetSheet(Sheet& s);       // pets: every pet's clips and selection portrait, their effects

// Every sheet of the game, built but not yet drawn.
std::vector<Sheet> AllSheets();

}  // namespace aq
