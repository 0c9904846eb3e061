#pragma once
// One builder per family of sheets; each adds its frames, clips and borders. The sprite and clip
// names are what the game code asks for, so they stay fixed; which sheet holds them only decides
// what the game keeps in memory together.

#include <string>
#include <vector>

#include "sheet.h"

namespace aq {

// How a sheet is written: 256-colour palette or true colour, clips cropped or not.
struct SheetLook {
  bool palette = true;
  bool trim = false;
};
// Appends an empty sheet with that look; maxWidth 0 packs into the smallest area. The reference
// lasts until the next sheet is added.
Sheet& NewSheet(std::vector<Sheet>& out, std::string name, SheetLook look, int maxWidth = 0);

void BuildUiSheet(Sheet& s);    // ui: buttons, panels, icons, shop parts, logos
void BuildItemSheet(Sheet& s);  // items: food pieces and every coin with its shine clip
void BuildFxSheet(Sheet& s);    // fx: bubbles, smoke, splash, portal, sparkle, shots, health bar
// A tank shows one backdrop, a few kinds of fish, an alien or two and at most four pets, so each
// of those has a sheet of its own and a scene holds only what it shows.
void BuildBackdropSheets(std::vector<Sheet>& out);  // "bg_<picture>": one 16 x 9 unit picture each
void BuildFishSheets(std::vector<Sheet>& out);      // "fish_guppy" (the four grown looks), "fish_star", "fish_oscar", "fish_ultra"
void BuildAlienSheets(std::vector<Sheet>& out);     // "alien1", "alien2": the plain aliens
// "alien_gus", "alien_destructor", "alien_squid", "alien_bilaterus", "alien_cyrax", "alien_shots"
void BuildAlienVariantSheets(std::vector<Sheet>& out);
void BuildPetSheets(std::vector<Sheet>& out);       // "pet_<name>", "portraits", "pet_effects"
void BuildBonusSheets(std::vector<Sheet>& out);  // "bonus" (shells, bucket, clock, plates, panels), "bg_bonus"
void BuildMinigameSheets(std::vector<Sheet>& out);  // "minigames", "bg_flappy", "bg_shellfishing"
void BuildHatchSheet(Sheet& s);  // hatch: the level-completed screen's egg shards
// "fish_breeder" (its three sizes), "fish_gekko", "fish_starcatcher", "fish_grubgrubber"
void BuildCreatureSheets(std::vector<Sheet>& out);
// "virtual_creatures": the small sylvester and its grown form, the musical fish's note.
void BuildVirtualCreatureSheets(std::vector<Sheet>& out);
// "bg_vtank1" to "bg_vtank4" (the virtual tank's backdrops), "vtank_ui" (its boards and the pets icon)
void BuildVirtualTankSheets(std::vector<Sheet>& out);

// Grey-scale layers of the skinned fish as plain PNG grids under dir (no atlas): false on failure.
bool BakeSkinLayers(const std::string& dir, std::string& error);

// Every sheet of the game, built but not yet drawn.
std::vector<Sheet> AllSheets();

}  // namespace aq
