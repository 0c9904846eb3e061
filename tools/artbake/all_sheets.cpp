#include "art.h"

namespace aq {

std::vector<Sheet> AllSheets() {
  std::vector<Sheet> sheets;
  // Backdrops sit two to a row: 3208 px keeps the sheet under 4096 on each side.
  struct Entry {
    const char* name;
    int maxWidth;
    void (*build)(Sheet&);
  };
  const Entry table[] = {
      {"ui", 2048, BuildUiSheet},       {"backdrops", 3208, BuildBackdropSheet}, {"items", 1024, BuildItemSheet},
      {"fx", 1024, BuildFxSheet},       {"fish", 2048, BuildFishSheet},          {"aliens", 2048, BuildAlienSheet},
  };
  for (const auto& e : table) {
    sheets.emplace_back(e.name, e.maxWidth);
    e.build(sheets.back());
  }
  return sheets;
}

}  // namespace aq
