// Buttons, panels and form widgets. Every stretchable piece is drawn at its natural size and
// carries a 9-slice border wide enough to hold its rounded corners.

#include "art.h"
#include "paint.h"
#include "ui_kit.h"

namespace aq {

namespace {

const Color kButton = Hex(0xffb22e);
const Color kButtonInk = Hex(0x6b3206);
const Color kAqua = Hex(0x2fb8e6);
const Color kNavy = Hex(0x173a63);

// A raised pill: a darker lip under the face, the face with gloss, outline round both.
void RaisedButton(cairo_t* cr, double x, double y, double w, double h, double r, Color face, Color ink, double lip,
                  double gloss) {
  // Lip and face are equally tall (h - lip) and set lip px apart, so the lower shape shows only as
  // a strip under the face. The face must come second, or the lip would cover its bottom edge.
  Shade lipShade{.outline = 3, .shadow = 0, .highlight = 0, .ink = ink};
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, x, y + lip, w, h - lip, r); }, Darker(face, 0.32), lipShade);
  Shade faceShade{.outline = 3, .shadow = 0.06, .shadowTone = 0.12, .highlight = 0, .gloss = gloss, .ink = ink};
  DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, x, y, w, h - lip, r); }, face, faceShade);
}

void Button(Sheet& s, const char* name, Color face, Color ink, bool pressed) {
  const int w = 240, h = 80;
  s.Add({name, w, h, 0.5, 0.5, kUiPpu, [=](cairo_t* cr) {
           // Pressing moves the face without resizing it: released it spans y 1.5 to 69.5 over a 9
           // px lip, pressed 7.5 to 75.5 over a 3 px one. Both lips end at 78.5, so swapping the
           // sprites reads as a 6 px push. Keep lip + top equal (10.5) in both states.
           double lip = pressed ? 3 : 9, top = pressed ? 7.5 : 1.5;
           RaisedButton(cr, 1.5, top, w - 3, h - top - 1.5, 28, face, ink, lip, pressed ? 0.25 : 0.55);
         }});
  // A corner ends 1.5 + 28 = 29.5 px in from the side, within the 34 px border, so widening the
  // button leaves it round.
  s.AddBorder(name, 34, 34, 34, 34);
}

// A framed board: outer rim, inner bevel and a face; the corners carry bolts.
void Panel(Sheet& s, const char* name, Color rim, Color face, double faceAlpha) {
  const int n = 256;
  s.Add({name, n, n, 0.5, 0.5, kUiPpu, [=](cairo_t* cr) {
           DrawShaded(cr, [&](cairo_t* c) { RoundedRectPath(c, 1.5, 1.5, n - 3, n - 3, 40); }, rim,
                      {.outline = 3, .shadow = 0.03, .shadowTone = 0.2, .highlight = 0});
           // Light top edge of the rim, a bevel read from afar.
           cairo_save(cr);
           RoundedRectPath(cr, 6, 5, n - 12, n - 14, 36);
           cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
           cairo_set_line_width(cr, 3);
           cairo_stroke(cr);
           cairo_restore(cr);
           Color f = WithAlpha(face, faceAlpha);
           cairo_save(cr);
           RoundedRectPath(cr, 20, 20, n - 40, n - 40, 24);
           cairo_pattern_t* g = cairo_pattern_create_linear(0, 20, 0, n - 20);
           Color lt = Lighter(face, 0.25);
           // Both stops carry the same alpha, so only the colour changes down the face. With
           // faceAlpha below 1, the rim painted underneath shows through.
           cairo_pattern_add_color_stop_rgba(g, 0, lt.r, lt.g, lt.b, faceAlpha);
           cairo_pattern_add_color_stop_rgba(g, 1, f.r, f.g, f.b, faceAlpha);
           cairo_set_source(cr, g);
           cairo_fill_preserve(cr);
           // The context keeps its own reference once the pattern is its source; this releases
           // ours, which would otherwise leak.
           cairo_pattern_destroy(g);
           SetColor(cr, Ink(rim));
           cairo_set_line_width(cr, 3);
           cairo_stroke(cr);
           // Inner shadow along the top of the face.
           RoundedRectPath(cr, 20, 20, n - 40, n - 40, 24);
           cairo_clip(cr);
           // The shadow is a stroked outline set 6 px lower than the face and cut by the clip. Its
           // top edge covers y 23 to 29; its bottom edge, 239 to 245, falls outside the face,
           // which ends at 236, and just 1 px remains at each side.
           RoundedRectPath(cr, 18, 26, n - 36, n - 40, 24);
           cairo_set_source_rgba(cr, 0, 0.05, 0.15, 0.25);
           cairo_set_line_width(cr, 6);
           cairo_stroke(cr);
           // This also lifts the clip to the face; under it the corner bolts, centred 11 px in,
           // would be cut away.
           cairo_restore(cr);
           for (double bx : {11.0, n - 11.0})
             for (double by : {11.0, n - 11.0})
               DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, bx, by, 5, 5); }, Hex(0xe9d9a8),
                          {.outline = 2, .shadow = 0.2, .highlight = 0.6});
         }});
  // Wide enough for the rim corner (1.5 + 40 = 41.5 px), the face corner (20 + 24 = 44 px) and the
  // bolts, so none of them is stretched.
  s.AddBorder(name, 56, 56, 56, 56);
}

void Capsule(cairo_t* cr, double x, double y, double w, double h, Color c, bool recessed) {
  // A radius of half the height makes the ends semicircles. The lambda captures the parameters by
  // reference, so it must not outlive this call.
  PathFn p = [&](cairo_t* k) { RoundedRectPath(k, x, y, w, h, h / 2); };
  if (!recessed) {
    DrawShaded(cr, p, c, {.outline = 3, .shadow = 0.08, .shadowTone = 0.2, .highlight = 0, .gloss = 0.5});
    return;
  }
  DrawFlat(cr, p, c, Ink(c), 3);
  cairo_save(cr);
  p(cr);
  cairo_clip(cr);
  // Clipped-stroke shadow as in Panel: moved down 4 px, its top edge covers y + 1 to y + 7 while
  // its bottom edge starts 1 px below the capsule.
  RoundedRectPath(cr, x - 2, y + 4, w + 4, h, h / 2);
  cairo_set_source_rgba(cr, 0, 0, 0.1, 0.4);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Toggle(Sheet& s, const char* name, bool on) {
  const int w = 104, h = 56;
  s.Add({name, w, h, 0.5, 0.5, kUiPpu, [=](cairo_t* cr) {
           Capsule(cr, 2, 6, w - 4, h - 12, on ? Hex(0x47c84e) : Hex(0x8d97a8), true);
           // The knob centres, 76 and 28, mirror each other across the 104 px width. With radius
           // 24 the knob overlaps the track's top and bottom by 2 px.
           double kx = on ? w - 28 : 28;
           DrawShaded(cr, [&](cairo_t* c) { EllipsePath(c, kx, h / 2.0, 24, 24); }, on ? Hex(0xffffff) : Hex(0xe3e7ee),
                      {.outline = 3, .shadow = 0.1, .highlight = 0.7, .ink = kNavy});
           if (on) {
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             SetColor(cr, Hex(0x47c84e));
             cairo_set_line_width(cr, 4);
             // The points are relative to kx, so the tick follows the knob if that is moved.
             cairo_move_to(cr, kx - 8, h / 2.0);
             cairo_line_to(cr, kx - 2, h / 2.0 + 6);
             cairo_line_to(cr, kx + 9, h / 2.0 - 7);
             cairo_stroke(cr);
           }
         }});
}

}  // namespace

void AddUiWidgets(Sheet& s) {
  Button(s, "ui_button", kButton, kButtonInk, false);
  Button(s, "ui_button_pressed", Darker(kButton, 0.1), kButtonInk, true);
  Button(s, "ui_button_disabled", Hex(0xaab2bf), Hex(0x4a5261), false);
  s.Add({"ui_button_round", 96, 96, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 48, 52, 44.5, 42.5); }, Darker(kAqua, 0.35),
                      {.outline = 3, .shadow = 0, .highlight = 0, .ink = kNavy});
           DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 48, 46, 44.5, 42.5); }, kAqua,
                      {.outline = 3, .shadow = 0.06, .shadowTone = 0.15, .highlight = 0.7, .ink = kNavy});
         }});

  Panel(s, "ui_panel", Hex(0xc9833f), Hex(0xbfeeff), 1.0);
  Panel(s, "ui_panel_dark", Hex(0x2b4f7e), Hex(0x0f2442), 0.88);

  // Track and fill use the same canvas and capsule geometry, so the fill lies exactly over the
  // track. The round ends take 1.5 + 13 = 14.5 px, within the 16 px borders.
  s.Add({"ui_slider_track", 320, 32, 0.5, 0.5, kUiPpu,
         [](cairo_t* cr) { Capsule(cr, 1.5, 3, 317, 26, Hex(0x1d4a70), true); }});
  s.AddBorder("ui_slider_track", 16, 12, 16, 12);
  s.Add({"ui_slider_fill", 320, 32, 0.5, 0.5, kUiPpu,
         [](cairo_t* cr) { Capsule(cr, 1.5, 3, 317, 26, Hex(0x5fd8ff), false); }});
  s.AddBorder("ui_slider_fill", 16, 12, 16, 12);
  s.Add({"ui_slider_knob", 56, 56, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           DrawShaded(cr, [](cairo_t* c) { EllipsePath(c, 28, 28, 25, 25); }, kButton,
                      {.outline = 3, .shadow = 0.12, .highlight = 0.7, .ink = kButtonInk});
           DrawFlat(cr, [](cairo_t* c) { EllipsePath(c, 28, 28, 9, 9); }, Lighter(kButton, 0.4), kButtonInk, 2);
         }});
  Toggle(s, "ui_toggle_on", true);
  Toggle(s, "ui_toggle_off", false);
  s.Add({"ui_checkbox", 60, 60, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           DrawFlat(cr, [](cairo_t* c) { RoundedRectPath(c, 4, 4, 52, 52, 12); }, kWhite, kNavy, 3);
           cairo_save(cr);
           RoundedRectPath(cr, 4, 4, 52, 52, 12);
           cairo_clip(cr);
           // The bottom of this stroke starts at y 57, past the box's edge at 56, so the shade
           // stays at the top and in 1 px at the sides.
           RoundedRectPath(cr, 2, 8, 56, 52, 12);
           cairo_set_source_rgba(cr, 0.1, 0.2, 0.4, 0.25);
           cairo_set_line_width(cr, 6);
           cairo_stroke(cr);
           cairo_restore(cr);
         }});
  s.Add({"ui_checkmark", 60, 60, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           // The tick uses the checkbox's canvas size and stays within its 4 to 56 px square, so
           // it can be laid over the box without an offset.
           cairo_move_to(cr, 12, 31);
           cairo_line_to(cr, 25, 45);
           cairo_line_to(cr, 49, 13);
           StrokeOutlined(cr, 9, Hex(0x47c84e), Hex(0x1d5a22), 3);
         }});
  s.Add({"ui_textfield", 320, 70, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           DrawFlat(cr, [](cairo_t* c) { RoundedRectPath(c, 2, 2, 316, 66, 22); }, Hex(0xfdfcf5), kNavy, 3);
           cairo_save(cr);
           RoundedRectPath(cr, 2, 2, 316, 66, 22);
           cairo_clip(cr);
           RoundedRectPath(cr, 0, 7, 320, 66, 22);
           cairo_set_source_rgba(cr, 0.1, 0.2, 0.4, 0.2);
           cairo_set_line_width(cr, 7);
           cairo_stroke(cr);
           cairo_restore(cr);
         }});
  s.AddBorder("ui_textfield", 26, 26, 26, 26);
  // A fat arrow pointing up, for hints that show where to tap.
  s.Add({"ui_arrow_up", 64, 80, 0.5, 0.5, kUiPpu, [](cairo_t* cr) {
           DrawShaded(cr, [](cairo_t* c) {
             // The arrow is mirrored about x = 32, the canvas middle: 5 pairs with 59 and 21 with
             // 43. Move such points together.
             cairo_move_to(c, 32, 5);
             cairo_line_to(c, 59, 38);
             cairo_line_to(c, 43, 38);
             cairo_line_to(c, 43, 74);
             cairo_line_to(c, 21, 74);
             cairo_line_to(c, 21, 38);
             cairo_line_to(c, 5, 38);
             cairo_close_path(c);
           }, Hex(0xffd23a), {.outline = 3.5, .shadow = 0.1, .highlight = 0.5, .ink = kButtonInk});
         }});
}

}  // namespace aq
