#include "art.h"

namespace aq {

std::vector<Sheet> AllSheets() {
  std::vector<Sheet> sheets;
  // Widths keep every sheet within 4096 px a side (backdrops sit two to a row). Sprite sheets
  // go out as 256-colour palettes with light dithering, a third of the bytes of true colour;
  // backdrops keep true colour, since wide smooth water would band or turn to noise. Creature
  // clips are cropped to what they draw.
  struct Entry {
    const char* name;
    int maxWidth;
    bool palette;
    bool trim;
    void (*build)(Sheet&);
  };
  const Entry table[] = {
      {"ui", 2048, true, false, BuildUiSheet},    {"backdrops", 3208, false, false, BuildBackdropSheet},
      {"items", 1024, true, false, BuildItemSheet}, {"fx", 1024, true, false, BuildFxSheet},
      {"fish", 3072, true, true, BuildFishSheet},   {"aliens", 2048, true, true, BuildAlienSheet},
      {"pets", 2560, true, true, BuildPetSheet},
  };
  for (const auto& e : table) {
    Sheet& s = sheets.emplace_back(e.name, e.maxWidth);
    if (e.palette)
      s.SetPalette(256, 0.6);
    else
      s.SetTrueColour(4);
    s.SetTrimClips(e.trim);
    e.build(s);
  }
  return sheets;
}

}  // namespace aq
