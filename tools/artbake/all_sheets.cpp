#include "art.h"

namespace aq {

Sheet& NewSheet(std::vector<Sheet>& out, std::string name, SheetLook look, int maxWidth) {
  Sheet& s = out.emplace_back(std::move(name), maxWidth);
  // Sprite sheets go out as 256-colour palettes with light dithering, a third of the bytes of
  // true colour; backdrops keep true colour, since wide smooth water would band or turn to noise.
  if (look.palette)
    s.SetPalette(256, 0.6);
  else
    s.SetTrueColour(4);
  s.SetTrimClips(look.trim);
  return s;
}

std::vector<Sheet> AllSheets() {
  std::vector<Sheet> sheets;
  // Full true colour: stretched panels and dialogs magnify their gradients, where dithering shows
  // as dotted stripes and rounded channels as steps.
  Sheet& ui = NewSheet(sheets, "ui", {.palette = false}, 2048);
  ui.SetTrueColour(1);
  BuildUiSheet(ui);
  BuildItemSheet(NewSheet(sheets, "items", {}, 1024));
  BuildFxSheet(NewSheet(sheets, "fx", {}, 1024));
  BuildBackdropSheets(sheets);
  BuildFishSheets(sheets);
  BuildAlienSheets(sheets);
  BuildAlienVariantSheets(sheets);
  BuildPetSheets(sheets);
  BuildBonusSheets(sheets);
  BuildMinigameSheets(sheets);
  BuildCreatureSheets(sheets);
  BuildVirtualCreatureSheets(sheets);
  BuildVirtualTankSheets(sheets);
  BuildHatchSheet(NewSheet(sheets, "hatch", {}));
  // Drawings that reach past their frame: room around them, so no edge is cut straight.
  const std::pair<const char*, int> margins[] = {
      {"halo_", 12},   {"smoke_", 16},         {"ultraeat_", 24},    {"shell_", 4},    {"ui_button_round", 4},
      {"ui_gun_", 8},  {"ui_slot", 3},         {"ui_toggle_", 3},    {"flappyswim_", 12}, {"flappydie_", 12},
      {"mg_column", 4}};
  for (Sheet& s : sheets)
    for (const auto& [prefix, px] : margins) s.Pad(prefix, px);
  return sheets;
}

}  // namespace aq
