// The tank's shop furniture: the money box, the bar along the top, slot frames, the price tag and
// the dialogue bubble.

#include <cmath>

#include "art.h"
#include "paint.h"
#include "ui_kit.h"

namespace aq {

namespace {

// Paints the tank shop's frames and registers them, with border widths for those meant to stretch.
// AddUiShopParts adds each frame with a lambda that draws it from back to front; where a frame has
// borders, AddBorder follows under the same name. Both solid slots go through SlotFrame and differ
// in colours and the padlock, while the highlight is a separate ring to lay on top. Stretching
// keeps only the border areas intact, so corners and one-off details must fit inside them.
const Color kNavy = Hex(0x173a63);
const Color kGold = Hex(0xffc531);
const Color kTeal = Hex(0x1f7fa8);

void Bolt(cairo_t* cr, double x, double y, double r) {
  DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, x, y, r, r); }, Hex(0xffd86a),
             {.outline = 2, .shadow = 0.2, .highlight = 0.7, .ink = Hex(0x6b4300)});
}

// The recessed well of a slot; the frame colour changes between the slot kinds.
void SlotFrame(cairo_t* cr, double w, double h, Color rim, Color well) {
  // The rim is a full plate, and the well painted over its middle leaves about 9 px of it visible
  // as the frame.
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, 2, 2, w - 4, h - 4, 20); }, rim,
             {.outline = 3, .shadow = 0.05, .shadowTone = 0.2, .highlight = 0, .gloss = 0.3, .ink = kNavy});
  cairo_save(cr);
  RoundedRectPath(cr, 11, 11, w - 22, h - 22, 13);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 11, 0, h - 11);
  // Dark at the top and lighter at the bottom makes the well look sunken; swapping the two would
  // make it bulge.
  Color a = Darker(well, 0.25), b = Lighter(well, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // The inner line takes its ink from the rim colour, so it follows the slot kind without another
  // parameter.
  SetColor(cr, Ink(rim));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

// The shackle's ends stop 0.02 s below the body's top edge, so the body must be drawn second to
// cover them. Start with no path pending, or the arc will be joined to it by a line. With s = 48
// and cy = 30 the shape spans about y 8 to 58 before outlines.
void DrawLockGlyph(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_arc(cr, cx, cy - s * 0.1, s * 0.3, kPi, 2 * kPi);
  StrokeOutlined(cr, s * 0.12, Hex(0xc7ced9), Hex(0x2a3342), 2.5);
  cairo_restore(cr);
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, cx - s * 0.45, cy - s * 0.12, s * 0.9, s * 0.7, s * 0.12); },
             Hex(0xffc531), {.outline = 3, .shadow = 0.12, .highlight = 0.5, .ink = Hex(0x5a3a00)});
  SetColor(cr, Hex(0x5a3a00));
  EllipsePath(cr, cx, cy + s * 0.16, s * 0.09, s * 0.09);
  cairo_fill(cr);
  // The slot starts inside the round hole above it, so the two fills merge into one keyhole.
  cairo_rectangle(cr, cx - s * 0.04, cy + s * 0.18, s * 0.08, s * 0.2);
  cairo_fill(cr);
}

void AddUiShopParts(Sheet& s) {
  s.Add({"ui_money_counter", 220, 70, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 2, 2, 216, 66, 24); }, kGold,
                      {.outline = 3, .shadow = 0.06, .shadowTone = 0.2, .highlight = 0, .gloss = 0.35,
                       .ink = Hex(0x6b3a00)});
           DrawFlat(cr, [](cairo_t* c) { RoundedRectPath(c, 9, 9, 202, 52, 18); }, Hex(0x0f2a48), Hex(0x6b3a00), 2.5);
           cairo_save(cr);
           RoundedRectPath(cr, 9, 9, 202, 52, 18);
           cairo_clip(cr);
           // An inner shadow: this outline sits 5 px lower than the well, and the clip hides its
           // bottom and nearly all of its sides, leaving a dark band under the top edge.
           RoundedRectPath(cr, 7, 14, 206, 52, 18);
           cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
           cairo_set_line_width(cr, 5);
           cairo_stroke(cr);
           cairo_restore(cr);
         }});
  // The outer corners end 26 px in, so 30 px borders keep them from being stretched.
  s.AddBorder("ui_money_counter", 30, 30, 30, 30);

  s.Add({"ui_shopbar", 1280, 110, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           const double w = 1280, h = 110;
           // Bar body hangs from the top edge: square top, rounded bottom corners.
           PathFn body = [&](cairo_t* c) {
             cairo_move_to(c, 1.5, 0);
             cairo_line_to(c, w - 1.5, 0);
             cairo_line_to(c, w - 1.5, h - 34);
             // Cairo first draws a line to an arc's start, which closes the half pixel between the
             // side's end at 76 and the arc at 76.5.
             cairo_arc(c, w - 33.5, h - 33.5, 32, 0, kPi / 2);
             cairo_line_to(c, 33.5, h - 1.5);
             cairo_arc(c, 33.5, h - 33.5, 32, kPi / 2, kPi);
             cairo_close_path(c);
           };
           DrawShaded(cr, body, kTeal, {.outline = 3, .shadow = 0.04, .shadowTone = 0.25, .highlight = 0, .gloss = 0.2,
                                        .ink = kNavy});
           cairo_save(cr);
           body(cr);
           cairo_clip(cr);
           // Wavy light band near the top, water seen through glass.
           cairo_move_to(cr, 0, 14);
           // Each 40 px ripple begins and ends at y = 14, so they join smoothly. The last one runs
           // on to x = 1320 and is cut by the clip. The lines after the loop close the shape along
           // the top, so the fill covers the band above the wave.
           for (int x = 0; x <= 1280; x += 40) cairo_curve_to(cr, x + 13, 8, x + 27, 20, x + 40, 14);
           cairo_line_to(cr, w, 0);
           cairo_line_to(cr, 0, 0);
           cairo_close_path(cr);
           cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
           cairo_fill(cr);
           cairo_restore(cr);
           // Gold trim along the lower edge.
           cairo_save(cr);
           cairo_move_to(cr, 6, h - 40);
           // The corners are traced from left to right along the bottom, against cairo's usual
           // direction. A plain cairo_arc from pi to pi / 2 would go the long way round, 270
           // degrees.
           cairo_arc_negative(cr, 34, h - 40, 28, kPi, kPi / 2);
           cairo_line_to(cr, w - 34, h - 12);
           cairo_arc_negative(cr, w - 34, h - 40, 28, kPi / 2, 0);
           StrokeOutlined(cr, 5, kGold, Hex(0x6b3a00), 2);
           cairo_restore(cr);
           // Nine bolts, from x = 20 to 1260, so the first and last are equally far from the ends.
           for (double x = 20; x < w; x += 155) Bolt(cr, x, 14, 5);
         }});
  s.AddBorder("ui_shopbar", 48, 48, 48, 20);

  // The size is given twice, to the frame and to SlotFrame, and the two must agree.
  s.Add({"ui_slot", 130, 100, 0.5, 0.5, kUiPpu, [](cairo_t* cr) { SlotFrame(cr, 130, 100, Hex(0x5fc9ef), Hex(0x0e3f66)); }});
  s.Add({"ui_slot_locked", 130, 100, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           SlotFrame(cr, 130, 100, Hex(0x8f99a8), Hex(0x2b3340));
           DrawLockGlyph(cr, 65, 48, 44);
         }});
  s.Add({"ui_slot_highlight", 130, 100, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           // An overlay ring: glow outside, bright rim, empty centre.
           cairo_save(cr);
           // Widths shrink from 12 to 2.4 px over the same outline. Near the line all five layers
           // add up to about 47% cover, while the outer edge gets only one at 12%, so the glow
           // fades outward. The widest reaches 6 px, exactly to the frame's edge; a wider one
           // would be cut off.
           for (int i = 5; i >= 1; --i) {
             RoundedRectPath(cr, 6, 6, 118, 88, 20);
             cairo_set_source_rgba(cr, 1, 0.95, 0.45, 0.12);
             cairo_set_line_width(cr, i * 2.4);
             cairo_stroke(cr);
           }
           // A stroke uses up its path, so the outline is laid down again for the solid rim.
           RoundedRectPath(cr, 6, 6, 118, 88, 20);
           StrokeOutlined(cr, 4, Hex(0xfff27a), Hex(0xd68a00), 1.5);
           cairo_restore(cr);
         }});
  s.Add({"ui_price_tag", 110, 40, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 2, 2, 106, 36, 14); }, Hex(0xfff3c4),
                      {.outline = 3, .shadow = 0.05, .shadowTone = 0.12, .highlight = 0, .gloss = 0.4, .ink = Hex(0x7a4a10)});
           DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, 13, 20, 4, 4); }, Hex(0x7a4a10), 0);
         }});
  // The dot ends at x = 17, so the 18 px left border keeps it round when the tag stretches.
  s.AddBorder("ui_price_tag", 18, 16, 16, 16);

  s.Add({"ui_dialog_bubble", 360, 180, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           // The tail points down-left from inside the bottom-left corner, so 9-slice keeps it whole.
           PathFn bubble = [](cairo_t* c) {
             double x = 2, y = 2, w = 356, h = 146, r = 34;
             // Stops cairo from joining the first arc to a point left over from an earlier path.
             cairo_new_sub_path(c);
             cairo_arc(c, x + w - r, y + r, r, -kPi / 2, 0);
             cairo_arc(c, x + w - r, y + h - r, r, 0, kPi / 2);
             cairo_line_to(c, 96, y + h);
             // The outline runs clockwise, so the bottom edge is drawn right to left: it leaves
             // the body at x = 96, curves to the tip at (30, 176) and returns at x = 52.
             cairo_curve_to(c, 80, y + h + 14, 56, y + h + 26, 30, 176);
             cairo_curve_to(c, 44, y + h + 16, 50, y + h + 6, 52, y + h);
             cairo_arc(c, x + r, y + h - r, r, kPi / 2, kPi);
             cairo_arc(c, x + r, y + r, r, kPi, 3 * kPi / 2);
             cairo_close_path(c);
           };
           DrawShaded(cr, bubble, kWhite, {.outline = 3.5, .shadow = 0.03, .shadowTone = 0.08, .highlight = 0,
                                           .ink = kNavy});
         }});
  // The tail joins the body up to x = 96, inside the 100 px left border, and hangs from y = 148,
  // inside the bottom 40 px. Moving or widening it means checking these numbers.
  s.AddBorder("ui_dialog_bubble", 100, 40, 40, 40);
}

}  // namespace aq
