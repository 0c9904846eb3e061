// The egg of the level-completed screen, drawn at the size it is shown, as the three shards it
// bursts into: two halves of its cap and the cup below. Laid over each other they are the whole
// egg, so the screen shows the shards from the start.

#include <span>

#include "art.h"
#include "paint.h"
#include "ui_kit.h"

namespace aq {
namespace {

constexpr double kCx = 80, kCy = 98, kW = 124, kH = 164;
constexpr int kFrameW = 160, kFrameH = 192;
constexpr Color kShell = Hex(0xfff0d6), kSpot = Hex(0xb48cff), kShellInk = Hex(0x6b4a8c);

struct P {
  double x, y;
};
// The crack around the egg, left to right; the cap's split runs from the top down to kJoin.
constexpr P kAround[] = {{0, 102}, {18, 96}, {34, 110}, {50, 97}, {64, 109}, {78, 100},
                         {94, 111}, {110, 97}, {126, 109}, {142, 98}, {160, 104}};
constexpr size_t kJoin = 5;
constexpr P kDown[] = {{86, 0}, {84, 16}, {92, 30}, {78, 46}, {90, 62}, {76, 78}, {86, 90}, {78, 100}};

void EggOutline(cairo_t* cr) {
  cairo_move_to(cr, kCx, kCy - kH / 2);
  cairo_curve_to(cr, kCx + kW * 0.42, kCy - kH / 2, kCx + kW / 2, kCy + kH * 0.08, kCx + kW / 2, kCy + kH * 0.14);
  cairo_curve_to(cr, kCx + kW / 2, kCy + kH * 0.4, kCx + kW * 0.28, kCy + kH / 2, kCx, kCy + kH / 2);
  cairo_curve_to(cr, kCx - kW * 0.28, kCy + kH / 2, kCx - kW / 2, kCy + kH * 0.4, kCx - kW / 2, kCy + kH * 0.14);
  cairo_curve_to(cr, kCx - kW / 2, kCy + kH * 0.08, kCx - kW * 0.42, kCy - kH / 2, kCx, kCy - kH / 2);
  cairo_close_path(cr);
}

void LineThrough(cairo_t* cr, std::span<const P> points, bool reverse) {
  for (size_t i = 0; i < points.size(); ++i) {
    const P& p = points[reverse ? points.size() - 1 - i : i];
    cairo_line_to(cr, p.x, p.y);
  }
}

// The part of the frame a shard covers: 0 the cap's left half, 1 its right half, 2 the cup.
void Region(cairo_t* cr, int shard) {
  const std::span<const P> around(kAround), down(kDown);
  cairo_new_path(cr);
  if (shard == 0) {
    cairo_move_to(cr, 0, 0);
    LineThrough(cr, down, false);
    LineThrough(cr, around.first(kJoin + 1), true);
  } else if (shard == 1) {
    cairo_move_to(cr, kFrameW, 0);
    cairo_line_to(cr, kFrameW, kAround[std::size(kAround) - 1].y);
    LineThrough(cr, around.subspan(kJoin), true);
    LineThrough(cr, down, true);
  } else {
    cairo_move_to(cr, 0, kFrameH);
    LineThrough(cr, around, false);
    cairo_line_to(cr, kFrameW, kFrameH);
  }
  cairo_close_path(cr);
}

void Shard(cairo_t* cr, int shard) {
  cairo_save(cr);
  Region(cr, shard);
  cairo_clip(cr);
  DrawShaded(cr, EggOutline, kShell, {.outline = 4, .shadow = 0.12, .shadowTone = 0.16, .highlight = 0.7, .ink = kShellInk});
  EggOutline(cr);
  cairo_clip(cr);
  SetColor(cr, kSpot);
  const double spots[][3] = {{52, 138, 12}, {100, 154, 10}, {108, 114, 14}, {60, 88, 10}, {94, 64, 12}, {68, 42, 8}};
  for (const auto& s : spots) {
    EllipsePath(cr, s[0], s[1], s[2], s[2] * 0.85);
    cairo_fill(cr);
  }
  // The broken edge: the shell's thickness as a pale rim inside the crack line.
  Region(cr, shard);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  SetColor(cr, kShellInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void BuildHatchSheet(Sheet& s) {
  // Shown about 1.9 units tall; baked at the density of a 1080-line screen.
  for (int i = 0; i < 3; ++i)
    s.Add({"hatch_shard_" + std::to_string(i), kFrameW, kFrameH, 0.5, 0.5, kUiPpu,
           [i](cairo_t* cr) { Shard(cr, i); }, 150});
}

}  // namespace aq
