// The 64 px icons: white glyphs with a navy rim so they read on any button, and the money icons
// in their own colours.

#include <cmath>

#include "art.h"
#include "item_parts.h"
#include "paint.h"
#include "ui_kit.h"

namespace aq {

namespace {

// Paints the square button icons and hands them to the sheet by name. AddUiIcons pairs each name
// with a function that takes a cairo context and draws in 64 by 64 pixel coordinates, y growing
// downward. Plain shapes go through two helpers that share one rim: Glyph for filled paths, and
// Line for strokes of a path the caller has already laid down. Icons that need other colours or a
// highlight call DrawShaded themselves, and the shell, coin and lock come from shared drawers.
const Color kInkBlue = Hex(0x173a63);
const Color kGlyph = Hex(0xffffff);

// Takes the path as a function, and lets the caller change only the fill; rim, shadow and the
// missing highlight stay the same for each glyph.
void Glyph(cairo_t* cr, const PathFn& p, Color c = kGlyph) {
  DrawShaded(cr, p, c, {.outline = 3, .shadow = 0.1, .shadowTone = 0.14, .highlight = 0, .ink = kInkBlue});
}

// Strokes the path currently on the context, so build it first. Sound relies on the stroke using
// that path up: otherwise its second arc would be joined to the first by a straight line.
void Line(cairo_t* cr, double w) { StrokeOutlined(cr, w, kGlyph, kInkBlue, 3); }

void Pause(cairo_t* cr) {
  // Both bars sit in one path, mirrored about x = 32: 15 to 28 and 36 to 49.
  Glyph(cr, [](cairo_t* c) {
    RoundedRectPath(c, 15, 12, 13, 40, 5);
    RoundedRectPath(c, 36, 12, 13, 40, 5);
  });
}

void Play(cairo_t* cr) {
  Glyph(cr, [](cairo_t* c) {
    // The three corners are rounded with curves. The right tip reaches about 54, which looks
    // off-centre, but the corners average (20 + 20 + 54) / 3, about 31, so the weight of the
    // triangle sits mid-frame.
    cairo_move_to(c, 20, 10);
    cairo_curve_to(c, 20, 8, 22, 7, 24, 8);
    cairo_line_to(c, 52, 29);
    cairo_curve_to(c, 54, 31, 54, 33, 52, 35);
    cairo_line_to(c, 24, 56);
    cairo_curve_to(c, 22, 57, 20, 56, 20, 54);
    cairo_close_path(c);
  });
}

void Restart(cairo_t* cr) {
  // Runs from -63 to 243 degrees, clockwise on screen, leaving a 54 degree gap centred on the top.
  // The arrowhead is drawn afterwards so that it covers the arc's start, near (40, 19).
  cairo_arc(cr, 32, 34, 17, -kPi * 0.35, kPi * 1.35);
  Line(cr, 8);
  Glyph(cr, [](cairo_t* c) {
    cairo_move_to(c, 37, 6);
    cairo_line_to(c, 54, 17);
    cairo_line_to(c, 35, 27);
    cairo_close_path(c);
  });
}

void Home(cairo_t* cr) {
  Glyph(cr, [](cairo_t* c) {
    // One outline holds roof, walls and door; the door is a notch from x 26 to 38, not a separate
    // shape painted on top.
    cairo_move_to(c, 32, 8);
    cairo_line_to(c, 57, 31);
    cairo_line_to(c, 50, 31);
    cairo_line_to(c, 50, 55);
    cairo_line_to(c, 38, 55);
    cairo_line_to(c, 38, 41);
    cairo_line_to(c, 26, 41);
    cairo_line_to(c, 26, 55);
    cairo_line_to(c, 14, 55);
    cairo_line_to(c, 14, 31);
    cairo_line_to(c, 7, 31);
    cairo_close_path(c);
  });
}

void Music(cairo_t* cr) {
  Glyph(cr, [](cairo_t* c) {
    cairo_move_to(c, 22, 16);
    cairo_line_to(c, 52, 9);
    cairo_line_to(c, 52, 18);
    cairo_line_to(c, 22, 25);
    cairo_close_path(c);
    // The stems start inside the sloping beam and wind the same way as it does, so under cairo's
    // default fill rule the overlaps stay solid instead of becoming holes.
    cairo_rectangle(c, 22, 18, 5, 28);
    cairo_rectangle(c, 47, 12, 5, 28);
    EllipsePath(c, 18, 47, 8.5, 7);
    EllipsePath(c, 43, 41, 8.5, 7);
  });
}

void Sound(cairo_t* cr) {
  Glyph(cr, [](cairo_t* c) {
    cairo_move_to(c, 7, 24);
    cairo_line_to(c, 17, 24);
    cairo_line_to(c, 31, 11);
    cairo_line_to(c, 31, 53);
    cairo_line_to(c, 17, 40);
    cairo_line_to(c, 7, 40);
    cairo_close_path(c);
  });
  // Both waves share a centre on the speaker's front edge and span 54 degrees either side of
  // horizontal; only the radius differs.
  cairo_arc(cr, 31, 32, 12, -kPi * 0.3, kPi * 0.3);
  Line(cr, 5);
  cairo_arc(cr, 31, 32, 23, -kPi * 0.3, kPi * 0.3);
  Line(cr, 5);
}

void Close(cairo_t* cr) {
  // Both diagonals go into one path for a single Line call. Two calls would lay the second bar's
  // rim across the first.
  cairo_move_to(cr, 17, 17);
  cairo_line_to(cr, 47, 47);
  cairo_move_to(cr, 47, 17);
  cairo_line_to(cr, 17, 47);
  Line(cr, 10);
}

void Language(cairo_t* cr) {
  Glyph(cr, [](cairo_t* c) { EllipsePath(c, 32, 32, 25, 25); }, Hex(0x7fd8ff));
  // A clip can only shrink until a restore, so the save is what lets the rim below be drawn in
  // full.
  cairo_save(cr);
  EllipsePath(cr, 32, 32, 25, 25);
  cairo_clip(cr);
  SetColor(cr, Hex(0x5fcf6a));
  // Two soft continents.
  cairo_move_to(cr, 14, 20);
  cairo_curve_to(cr, 22, 12, 30, 18, 27, 27);
  cairo_curve_to(cr, 25, 34, 16, 34, 12, 30);
  cairo_close_path(cr);
  cairo_move_to(cr, 36, 34);
  cairo_curve_to(cr, 46, 30, 54, 38, 48, 48);
  cairo_curve_to(cr, 42, 56, 34, 48, 36, 34);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetColor(cr, WithAlpha(kInkBlue, 0.8));
  cairo_set_line_width(cr, 2.2);
  EllipsePath(cr, 32, 32, 11, 25);
  cairo_stroke(cr);
  cairo_move_to(cr, 7, 32);
  cairo_line_to(cr, 57, 32);
  cairo_move_to(cr, 32, 7);
  cairo_line_to(cr, 32, 57);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The map details have painted over the inner half of the disc's edge, so the rim is drawn
  // again. It must follow the restore: a 3 px line at radius 25 reaches 26.5, and the clip would
  // cut it at 25.
  EllipsePath(cr, 32, 32, 25, 25);
  SetColor(cr, kInkBlue);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void StarIcon(cairo_t* cr) {
  // Bypasses Glyph, which would force the navy ink and no highlight.
  DrawShaded(cr, [](cairo_t* c) { StarPath(c, 32, 34, 27, 12, 5, 0); }, Hex(0xffd23a),
             {.outline = 3, .shadow = 0.12, .highlight = 0.6, .ink = Hex(0x6b4300)});
}

void Back(cairo_t* cr) {
  // The shaft runs 6 px past the head's base at x = 28, and the head drawn over it hides that end.
  cairo_move_to(cr, 52, 32);
  cairo_line_to(cr, 22, 32);
  Line(cr, 10);
  Glyph(cr, [](cairo_t* c) {
    cairo_move_to(c, 6, 32);
    cairo_line_to(c, 28, 12);
    cairo_line_to(c, 28, 52);
    cairo_close_path(c);
  });
}

void Pencil(cairo_t* cr) {
  // The pencil is laid out along the x axis, tip at -28 and eraser end at 30, then turned 45
  // degrees so the tip lands lower left, near (12, 52). The parts meet at x = -14, 16 and 21;
  // moving one joint means changing both neighbours.
  cairo_save(cr);
  cairo_translate(cr, 32, 32);
  cairo_rotate(cr, -kPi / 4);
  DrawShaded(cr, [](cairo_t* c) {
    cairo_move_to(c, -14, -8);
    cairo_line_to(c, -14, 8);
    cairo_line_to(c, -28, 0);
    cairo_close_path(c);
  }, Hex(0xf3d2a2), {.outline = 3, .shadow = 0, .highlight = 0, .ink = kInkBlue});
  DrawFlat(cr, [](cairo_t* c) {
    cairo_move_to(c, -23, -3);
    cairo_line_to(c, -23, 3);
    cairo_line_to(c, -28, 0);
    cairo_close_path(c);
  }, Hex(0x3a3f55), 0);
  DrawShaded(cr, [](cairo_t* c) { cairo_rectangle(c, -14, -8, 30, 16); }, Hex(0xffc531),
             {.outline = 3, .shadow = 0.12, .highlight = 0, .ink = kInkBlue});
  DrawShaded(cr, [](cairo_t* c) { cairo_rectangle(c, 16, -8, 5, 16); }, Hex(0xc7ced9),
             {.outline = 3, .shadow = 0, .highlight = 0, .ink = kInkBlue});
  DrawShaded(cr, [](cairo_t* c) { RoundedRectPath(c, 21, -8, 9, 16, 4); }, Hex(0xff8fa8),
             {.outline = 3, .shadow = 0.1, .highlight = 0, .ink = kInkBlue});
  cairo_restore(cr);
}

void Link(cairo_t* cr) {
  // Centres the links at (24, 40) and (40, 24), so they overlap along the diagonal with the second
  // on top. Saving per pass keeps the first link's shift and turn out of the second.
  for (int k = 0; k < 2; ++k) {
    cairo_save(cr);
    cairo_translate(cr, 32 + (k ? 8 : -8), 32 + (k ? -8 : 8));
    cairo_rotate(cr, -kPi / 4);
    RoundedRectPath(cr, -16, -8, 32, 16, 8);
    Line(cr, 6);
    cairo_restore(cr);
  }
}

}  // namespace

void AddUiIcons(Sheet& s) {
  struct Icon {
    const char* name;
    void (*draw)(cairo_t*);
  };
  // The draw field is a plain function pointer, so a lambda in this table may not capture
  // anything.
  const Icon icons[] = {
      {"icon_pause", Pause},
      {"icon_play", Play},
      {"icon_restart", Restart},
      {"icon_home", Home},
      {"icon_music", Music},
      {"icon_sound", Sound},
      {"icon_close", Close},
      {"icon_language", Language},
      {"icon_shell", [](cairo_t* cr) { DrawShellPink(cr, 32, 30, 25); }},
      {"icon_coin", [](cairo_t* cr) { DrawGoldCoin(cr, 32, 32, 27); }},
      {"icon_lock", [](cairo_t* cr) { DrawLockGlyph(cr, 32, 30, 48); }},
      {"icon_star", StarIcon},
      {"icon_back", Back},
      {"icon_pencil", Pencil},
      {"icon_link", Link},
  };
  for (const auto& i : icons) s.Add({i.name, 64, 64, 0.5, 0.5, kUiPpu, i.draw});
}

}  // namespace aq
