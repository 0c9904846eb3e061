// Coins: every kind gets six frames of a glint sweeping across plus a twinkle, played at 10 fps.

#include <cmath>

#include "art.h"
#include "item_parts.h"
#include "paint.h"

namespace aq {

namespace {

// Sweeps a diagonal glint over whatever is already drawn (ATOP keeps it on the coin) and pops a
// twinkle at the upper right.
void Shine(cairo_t* cr, double cx, double cy, double r, int i, int n) {
  double t = static_cast<double>(i) / (n - 1);
  double p = (-2.0 + 4.0 * t) * r, w = 0.55 * r;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  // The band runs from lower left to upper right, so its gradient runs along (1, 1).
  cairo_pattern_t* g = cairo_pattern_create_linear(cx + (p - w) / 2, cy + (p - w) / 2, cx + (p + w) / 2, cy + (p + w) / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  static const double kTwinkle[] = {0.0, 0.35, 1.0, 0.7, 0.25, 0.0};
  double k = kTwinkle[i % 6];
  DrawTwinkle(cr, cx + r * 0.55, cy - r * 0.55, r * 0.5 * k, k);
}

struct CoinKind {
  const char* clip;
  int w, h;
  double r;  // shine radius
  void (*draw)(cairo_t*, double cx, double cy, double r);
};

void AddKind(Sheet& s, const CoinKind& k) {
  s.AddAnim(k.clip, 6, k.w, k.h, 200, 10, true, [k](cairo_t* cr, int i, int n) {
    double cx = k.w / 2.0, cy = k.h / 2.0;
    k.draw(cr, cx, cy, k.r);
    Shine(cr, cx, cy, k.r, i, n);
  });
}

}  // namespace

void AddCoins(Sheet& s) {
  // Sizes in px at 200 px a unit: a silver coin is 0.35 units across, richer kinds a little larger.
  const CoinKind kinds[] = {
      {"silver", 84, 84, 35, DrawSilverCoin},
      {"gold", 90, 90, 38, DrawGoldCoin},
      {"diamond", 96, 96, 40, DrawDiamond},
      {"star", 96, 96, 42, DrawStarCoin},
      {"treasurechest", 120, 112, 48, DrawTreasureChest},
      {"goldenbeatle", 104, 92, 42, DrawGoldenBeetle},
      {"beetle", 100, 88, 40, DrawBeetle},
      {"money_star", 124, 124, 50, DrawMoneyStar},
      {"pearl", 72, 72, 28, DrawPearl},
      {"shell_1", 96, 90, 40, DrawShellPink},
      {"shell_2", 96, 90, 40, DrawShellGold},
      {"shell_3", 96, 90, 40, DrawShellPearl},
      {"shell_4", 96, 90, 40, DrawShellRainbow},
  };
  for (const auto& k : kinds) AddKind(s, k);
}

void AddFood(Sheet& s);

void BuildItemSheet(Sheet& s) {
  AddFood(s);
  AddCoins(s);
}

}  // namespace aq
