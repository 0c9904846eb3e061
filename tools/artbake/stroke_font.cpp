/*
 * Builds capital letters as cairo strokes and paints them as outlined, gradient-filled title text.
 * GlyphPath supplies both the shape and the advance of a letter: TextAdvance adds the advances up
 * to a line width, and DrawBubbleText uses that width to centre the line, then calls GlyphPath
 * again to measure each letter and to rebuild it for each stroked layer. Glyphs are appended to
 * the context's current path, so a caller must clear or stroke that path between letters.
 */
#include "stroke_font.h"

#include <cmath>

#include "paint.h"

namespace aq {

namespace {

constexpr double kGap = 0.36;  // between letters, as a fraction of the cap height

// Helpers that map glyph space (0..1 tall, y down) into place.
struct Pen {
  cairo_t* cr;
  double x, y, s;
  void M(double a, double b) const { cairo_move_to(cr, x + a * s, y + b * s); }
  void L(double a, double b) const { cairo_line_to(cr, x + a * s, y + b * s); }
  void C(double a, double b, double c, double d, double e, double f) const {
    cairo_curve_to(cr, x + a * s, y + b * s, x + c * s, y + d * s, x + e * s, y + f * s);
  }
  void O(double cx, double cy, double rx, double ry) const { EllipsePath(cr, x + cx * s, y + cy * s, rx * s, ry * s); }
};

}  // namespace

// The advance comes back as a fraction of the cap height, not in pixels, and leaves out the gap,
// so callers multiply by size: 'A' at size 100 returns 0.84, meaning 84 px.
double GlyphPath(cairo_t* cr, char c, double x, double y, double size) {
  Pen p{cr, x, y, size};
  switch (c) {
    case 'A':
      p.M(0, 1), p.L(0.42, 0), p.L(0.84, 1);
      p.M(0.2, 0.64), p.L(0.64, 0.64);
      return 0.84;
    case 'Q':
      p.O(0.45, 0.5, 0.45, 0.5);
      p.M(0.56, 0.72), p.L(0.92, 1.05);
      return 0.92;
    case 'O':
      p.O(0.45, 0.5, 0.45, 0.5);
      return 0.9;
    case 'U':
      p.M(0, 0), p.L(0, 0.58), p.C(0, 1.08, 0.78, 1.08, 0.78, 0.58), p.L(0.78, 0);
      return 0.78;
    case 'R':
      p.M(0, 1), p.L(0, 0), p.L(0.38, 0), p.C(0.82, 0, 0.82, 0.54, 0.38, 0.54), p.L(0, 0.54);
      p.M(0.34, 0.54), p.L(0.74, 1);
      return 0.74;
    case 'I':
      p.M(0, 0), p.L(0, 1);
      return 0.0;
    case 'M':
      p.M(0, 1), p.L(0.02, 0), p.L(0.48, 0.6), p.L(0.94, 0), p.L(0.96, 1);
      return 0.96;
    case 'S':
      p.M(0.7, 0.12), p.C(0.55, -0.05, 0.05, -0.04, 0.06, 0.26), p.C(0.07, 0.52, 0.72, 0.44, 0.72, 0.74);
      p.C(0.72, 1.06, 0.18, 1.06, 0.02, 0.86);
      return 0.74;
    case 'T':
      p.M(0, 0), p.L(0.8, 0);
      p.M(0.4, 0), p.L(0.4, 1);
      return 0.8;
    case 'D':
      p.M(0, 0), p.L(0, 1), p.L(0.3, 1), p.C(0.92, 1, 0.92, 0, 0.3, 0), p.L(0, 0);
      cairo_close_path(cr);
      return 0.76;
    default:
      return 0.5;
  }
}

double TextAdvance(const std::string& text, double size) {
  double w = 0;
  // GlyphPath needs a context to draw into; nothing is stroked on this one, so a single pixel is
  // enough.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  for (size_t i = 0; i < text.size(); ++i) {
    w += GlyphPath(cr, text[i], 0, 0, size) * size;
    // The last letter gets no gap, or centred text would sit too far left: "AI" at size 100 is 84
    // + 36 + 0 = 120.
    if (i + 1 < text.size()) w += size * kGap;
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return w;
}

void DrawBubbleText(cairo_t* cr, const std::string& text, double cx, double topY, const BubbleTextStyle& st) {
  double width = TextAdvance(text, st.size);
  double x = cx - width / 2;
  double lw = st.size * st.weight;
  for (size_t i = 0; i < text.size(); ++i) {
    double adv = GlyphPath(cr, text[i], 0, 0, st.size) * st.size;  // measure only
    cairo_new_path(cr);
    // Even letters rise and odd ones sink, as y grows downward: bounce 0.05 at size 100 moves them
    // 5 px and tilts them 0.0175 radians.
    double bob = (i % 2 ? 1 : -1) * st.bounce * st.size;
    double tilt = (i % 2 ? 1 : -1) * st.bounce * 0.35;
    double gx = x + adv / 2, gy = topY + st.size / 2 + bob;
    // Centres the letter on its own origin so that it tilts about its middle. Cairo keeps path
    // points in device space, so restoring the matrix leaves the letter tilted but not the
    // gradient. A stroke consumes the path, so each layer calls this again.
    auto path = [&] {
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, gx, gy);
      cairo_rotate(cr, tilt);
      GlyphPath(cr, text[i], -adv / 2, -st.size / 2, st.size);
      cairo_restore(cr);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A drop shadow first, then the ink rim, so letters read on any backdrop.
    cairo_save(cr);
    cairo_translate(cr, st.size * 0.03, st.size * 0.06);
    path();
    cairo_set_source_rgba(cr, 0, 0, 0.1, 0.35);
    cairo_set_line_width(cr, lw + st.outline * 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    path();
    SetColor(cr, st.ink);
    cairo_set_line_width(cr, lw + st.outline * 2);
    cairo_stroke(cr);
    // The group starts transparent, so the ATOP gloss lands only on the gradient stroke and not on
    // the rim or the backdrop.
    cairo_push_group(cr);
    path();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, gy - st.size / 2, 0, gy + st.size / 2);
    cairo_pattern_add_color_stop_rgb(g, 0, st.top.r, st.top.g, st.top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, st.bottom.r, st.bottom.g, st.bottom.b);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    // Gloss: the same strokes, thin, nudged up-left and kept inside the letter.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_translate(cr, -lw * 0.16, -lw * 0.2);
    path();
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, lw * 0.3);
    cairo_stroke(cr);
    // Popping also restores the state saved by the push, which ends the ATOP operator and the
    // gloss offset before the paint.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    x += adv + st.size * kGap;
  }
  cairo_new_path(cr);
}

}  // namespace aq
