#include "art.h"

namespace aq {

std::vector<Sheet> AllSheets() {
  std::vector<Sheet> sheets;
  // Widths keep every sheet within 4096 px a side (backdrops sit two to a row).
  // Creatures animate in many frames, so they take a coarser colour step to keep the bytes down;
  // their outlines and two-tone shading hide it.
  struct Entry {
    const char* name;
    int maxWidth;
    int posterize;
    void (*build)(Sheet&);
  };
  const Entry table[] = {
      {"ui", 2048, 4, BuildUiSheet},   {"backdrops", 3208, 4, BuildBackdropSheet}, {"items", 1024, 4, BuildItemSheet},
      {"fx", 1024, 4, BuildFxSheet},   {"fish", 3072, 6, BuildFishSheet},          {"aliens", 2048, 6, BuildAlienSheet},
  };
  for (const auto& e : table) {
    sheets.emplace_back(e.name, e.maxWidth, e.posterize);
    e.build(sheets.back());
  }
  return sheets;
}

}  // namespace aq
