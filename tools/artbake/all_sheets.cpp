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
  BuildUiSheet(NewSheet(sheets, "ui", {}, 2048));
  BuildItemSheet(NewSheet(sheets, "items", {}, 1024));
  BuildFxSheet(NewSheet(sheets, "fx", {}, 1024));
  BuildBackdropSheets(sheets);
  BuildFishSheets(sheets);
  BuildAlienSheets(sheets);
  BuildPetSheets(sheets);
  BuildMinigameSheets(sheets);
  BuildCreatureSheets(sheets);
  return sheets;
}

}  // namespace aq
