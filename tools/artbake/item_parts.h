#pragma once
// The still pictures of coins, collectibles and food pieces, centred on (cx, cy) with r about their radius.
// Shared with the UI sheet, whose coin and shell icons reuse them.

#include <cairo.h>

namespace aq {

void DrawSilverCoin(cairo_t* cr, double cx, double cy, double r);
void DrawGoldCoin(cairo_t* cr, double cx, double cy, double r);
void DrawDiamond(cairo_t* cr, double cx, double cy, double r);
void DrawStarCoin(cairo_t* cr, double cx, double cy, double r);
void DrawMoneyStar(cairo_t* cr, double cx, double cy, double r);
void DrawTreasureChest(cairo_t* cr, double cx, double cy, double r);
void DrawGoldenBeetle(cairo_t* cr, double cx, double cy, double r);
void DrawBeetle(cairo_t* cr, double cx, double cy, double r);
void DrawPearl(cairo_t* cr, double cx, double cy, double r);
void DrawShellPink(cairo_t* cr, double cx, double cy, double r);
void DrawShellGold(cairo_t* cr, double cx, double cy, double r);
void DrawShellPearl(cairo_t* cr, double cx, double cy, double r);
void DrawShellRainbow(cairo_t* cr, double cx, double cy, double r);

// Food piece kind 0..4 (pellet, flake, premium, star potion, bun) with radius r.
void DrawFood(cairo_t* cr, int kind, double cx, double cy, double r);

}  // namespace aq
