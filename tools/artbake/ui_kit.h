#pragma once
// Pieces of the UI sheet, split by kind; each adds its frames (and borders) to the sheet.

#include <cairo.h>

#include "sheet.h"

namespace aq {

void AddUiWidgets(Sheet& s);  // buttons, panels, slider, toggles, checkbox, text field
void AddUiShopParts(Sheet& s);  // money box, shop bar, slots, price tag, dialog bubble
void AddUiIcons(Sheet& s);    // the 64 px icons
void AddUiShopIcons(Sheet& s);  // food, gun, egg and food-limit upgrade pictures
void AddUiLogos(Sheet& s);    // game title and studio mark
void AddUiTrophies(Sheet& s);  // silver and gold cups for a finished adventure
void AddUiStore(Sheet& s);     // the fish store: awning, shop front, sold stamp, bubbulator

// A padlock centred on (cx, cy), about s px tall; used by locked slots and the lock icon.
void DrawLockGlyph(cairo_t* cr, double cx, double cy, double s);

// UI sprites are sized in pixels of the 1280 x 720 canvas.
inline constexpr int kUiPpu = 100;

}  // namespace aq
