// Title art and the studio splash mark.

#include <cmath>

#include "art.h"
#include "paint.h"
#include "stroke_font.h"
#include "ui_kit.h"

namespace aq {

namespace {

// A round little fish facing left, for the title and the studio mark.
void LogoFish(cairo_t* cr, double cx, double cy, double r, Color c) {
  // The tail goes first so the body covers its root, which starts at 0.7 r, inside the body.
  // Positions scale with r but line widths do not, so a much smaller fish would look heavier in
  // outline.
  DrawShaded(cr, [&](cairo_t* k) {
    cairo_move_to(k, cx + r * 0.7, cy);
    cairo_curve_to(k, cx + r * 1.2, cy - r * 0.6, cx + r * 1.5, cy - r * 0.7, cx + r * 1.55, cy - r * 0.55);
    cairo_curve_to(k, cx + r * 1.35, cy, cx + r * 1.35, cy, cx + r * 1.55, cy + r * 0.55);
    cairo_curve_to(k, cx + r * 1.5, cy + r * 0.7, cx + r * 1.2, cy + r * 0.6, cx + r * 0.7, cy);
    cairo_close_path(k);
  }, Darker(c, 0.1), {.outline = 3, .shadow = 0.1, .highlight = 0});
  DrawShaded(cr, [&](cairo_t* k) { EllipsePath(k, cx, cy, r, r * 0.8); }, c, {.outline = 3, .shadow = 0.14, .highlight = 0.6});
  DrawEye(cr, cx - r * 0.4, cy - r * 0.15, r * 0.28, -0.5, 0);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // From 36 to 162 degrees with y downward this is the lower part of a circle, which gives a
  // smile.
  cairo_arc(cr, cx - r * 0.62, cy + r * 0.22, r * 0.16, 0.2 * kPi, 0.9 * kPi);
  SetColor(cr, Ink(c));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Title(cairo_t* cr) {
  // Repeats the frame size given for ui_logo in AddUiLogos; change both together.
  const double w = 820, h = 260;
  // A soft aqua cloud behind the letters lifts them off any backdrop; it fades out inside the
  // frame, so no edge of it shows as a box.
  constexpr double kFlat = 0.3;  // the cloud's height over its width
  cairo_save(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h * 0.5, 20, w / 2, h * 0.5, w * 0.5);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.6, 0.95, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 0.4, 0.85, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.4, 0.85, 1, 0);
  cairo_set_source(cr, g);
  cairo_scale(cr, 1, kFlat);
  // The centre is divided by kFlat because the scale multiplies it back: 130 / 0.3 is about 433,
  // which lands at 130 again. The result is 410 px wide and 123 px high each way from the centre,
  // so it spans y 7 to 253.
  cairo_arc(cr, w / 2, h * 0.5 / kFlat, w * 0.5, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  BubbleTextStyle st;
  st.size = 86;
  st.weight = 0.24;
  st.outline = 7;
  st.bounce = 0.05;
  DrawBubbleText(cr, "AQUARIUM", w / 2 - 14, 88, st);
  // Spans x 715 to 791.5, since the tail reaches 1.55 r behind the centre, and is painted over the
  // letters.
  LogoFish(cr, 745, 42, 30, Hex(0xff8a2e));
  // Each row is x, y and size.
  const double bubbles[][3] = {{690, 30, 8}, {706, 12, 5}, {40, 200, 10}, {22, 172, 6}, {50, 150, 4}};
  for (const auto& b : bubbles) DrawBubble(cr, b[0], b[1], b[2]);
}

void Studio(cairo_t* cr) {
  const double c = 128;
  DrawShaded(cr, [&](cairo_t* k) { EllipsePath(k, c, 112, 100, 100); }, Hex(0xffc531),
             {.outline = 4, .shadow = 0.05, .highlight = 0.4, .ink = Hex(0x5a3200)});
  cairo_save(cr);
  EllipsePath(cr, c, 112, 86, 86);
  // Keeps the circle as the current path, so the fill below reuses it; that fill then clears it
  // before the wave begins.
  cairo_clip_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 26, 0, 198);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.85, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.3, 0.6);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A wave across the lower half.
  cairo_move_to(cr, 20, 150);
  // Each pass adds one 40 px ripple that starts and ends at y = 150, so they join without a step.
  // The last ends at x = 260, past the circle's right edge at 214.
  for (int i = 0; i < 6; ++i) cairo_curve_to(cr, 40 + i * 40, 136, 50 + i * 40, 164, 60 + i * 40, 150);
  cairo_line_to(cr, 240, 220);
  cairo_line_to(cr, 20, 220);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.1, 0.55, 0.8, 0.9);
  // Keeps the wave's path for the white stroke. Its sides and base lie outside the circular clip,
  // so only the crest shows as a line.
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
  LogoFish(cr, c - 8, 100, 34, Hex(0xff8a2e));
  DrawBubble(cr, c - 60, 70, 9);
  DrawBubble(cr, c - 48, 52, 6);
  // Drawn after the restore so the clip does not cut off the outer half of the ring; it also
  // covers the edge where water and wave end.
  EllipsePath(cr, c, 112, 86, 86);
  SetColor(cr, Hex(0x5a3200));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  BubbleTextStyle st;
  st.size = 30;
  st.weight = 0.26;
  st.outline = 3.5;
  st.top = Hex(0xffffff);
  st.bottom = Hex(0xbfeeff);
  st.ink = Hex(0x173a63);
  DrawBubbleText(cr, "STUDIO", c, 210, st);
}

}  // namespace

void AddUiLogos(Sheet& s) {
  // Title and Studio draw with fixed coordinates, so these sizes cannot change alone.
  s.Add({"ui_logo", 820, 260, 0.5, 0.5, kUiPpu, Title});
  s.Add({"ui_studio_logo", 256, 256, 0.5, 0.5, kUiPpu, Studio});
}

// Runs each group declared in ui_kit.h; a new group has to be called here to reach the sheet.
void BuildUiSheet(Sheet& s) {
  AddUiWidgets(s);
  AddUiShopParts(s);
  AddUiIcons(s);
  AddUiShopIcons(s);
  AddUiLogos(s);
  AddUiTrophies(s);
  AddUiStore(s);
}

}  // namespace aq
