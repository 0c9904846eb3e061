/*
 * Draws the cartoon look on a cairo context: path builders lay down geometry, and the Draw
 * functions fill, shade and stroke it. cairo_save and cairo_restore do not cover the current path,
 * so a Draw function discards any pending path before adding its own, while StrokeOutlined
 * consumes the one its caller has built. DrawShaded runs its shape callback up to three times, so
 * the callback must give the same path on each run. Angles grow clockwise, as y points down.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace aq {

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius above half the shorter side would make the corner arcs overlap, so it is capped: for
  // w 20, h 10, r 8 it becomes 5 and the short ends turn into half circles.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A zero scale cannot be inverted and would put the context into an error state, hence the tiny
  // floor.
  cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // The path keeps its shape after the restore, so a later stroke has an even width instead of
  // being stretched with the unit circle.
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rot) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Vertices alternate between the two radii: 5 points give 10 vertices 36 degrees apart. The
    // quarter turn back puts the first tip straight up when rot is 0.
    double a = rot - kPi / 2 + i * kPi / points;
    double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void DrawShaded(cairo_t* cr, const PathFn& path, Color base, const Shade& s) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  double w = x1 - x0, h = y1 - y0;
  cairo_clip(cr);

  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  Color top = Lighter(base, 0.28), bottom = Darker(base, 0.06);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, base.a);
  cairo_pattern_add_color_stop_rgba(g, 0.55, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, base.a);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);

  if (s.shadow > 0) {
    // The crescent is the shape minus itself shifted toward the light.
    cairo_push_group(cr);
    SetColor(cr, Darker(base, s.shadowTone));
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // With the default shadow, a 100 by 100 shape is erased 9.8 to the left and 14 up, so a sliver
    // at the right and bottom survives. The group keeps the erasing off the gradient already
    // painted, and popping it also undoes the operator and the shift.
    cairo_translate(cr, -w * s.shadow * 0.7, -h * s.shadow);
    cairo_new_path(cr);
    path(cr);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
  if (s.gloss > 0) {
    cairo_pattern_t* gl = cairo_pattern_create_linear(0, y0, 0, y0 + h * 0.5);
    cairo_pattern_add_color_stop_rgba(gl, 0, 1, 1, 1, s.gloss);
    cairo_pattern_add_color_stop_rgba(gl, 1, 1, 1, 1, s.gloss * 0.25);
    cairo_set_source(cr, gl);
    RoundedRectPath(cr, x0 + w * 0.06, y0 + h * 0.06, w * 0.88, h * 0.42, h * 0.2);
    cairo_fill(cr);
    cairo_pattern_destroy(gl);
  }
  if (s.highlight > 0) {
    double hx = x0 + w * 0.32, hy = y0 + h * 0.25;
    double rx = std::max(w * 0.2, 1.0), ry = std::max(h * 0.13, 1.0);
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, -0.45);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* hl = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(hl, 0, 1, 1, 1, s.highlight);
    cairo_pattern_add_color_stop_rgba(hl, 0.6, 1, 1, 1, s.highlight * 0.6);
    cairo_pattern_add_color_stop_rgba(hl, 1, 1, 1, 1, 0);
    cairo_set_source(cr, hl);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(hl);
    cairo_restore(cr);
  }
  // This drops the clip, which would otherwise cut away the outer half of the outline.
  cairo_restore(cr);

  if (s.outlineOn && s.outline > 0) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    // The derived ink takes the fill's alpha, so a translucent shape gets an equally translucent
    // outline; an explicit ink keeps its own.
    SetColor(cr, s.ink.r < 0 ? WithAlpha(Ink(base), base.a) : s.ink);
    cairo_set_line_width(cr, s.outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
}

void DrawFlat(cairo_t* cr, const PathFn& path, Color fill, Color ink, double outline) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, fill);
  if (outline > 0) {
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawFlat(cairo_t* cr, const PathFn& path, Color fill, double outline) {
  DrawFlat(cr, path, fill, Ink(fill), outline);
}

void DrawEye(cairo_t* cr, double cx, double cy, double r, double lookX, double lookY, double lid, Color iris) {
  cairo_save(cr);
  cairo_new_path(cr);
  EllipsePath(cr, cx, cy, r, r * 1.08);
  cairo_clip_preserve(cr);
  SetColor(cr, kWhite);
  cairo_fill(cr);
  // A faint shadow under the brow gives the eyeball depth.
  SetColor(cr, Hex(0xc9d6f0));
  EllipsePath(cr, cx + r * 0.15, cy + r * 0.25, r * 0.95, r * 0.95);
  EllipsePath(cr, cx - r * 0.05, cy - r * 0.05, r * 0.9, r * 0.92);
  // With the even-odd rule the two overlapping ellipses paint just where one covers and the other
  // does not. The winding rule is put back for the fills that follow.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // A full look shifts the iris by 0.35 r, so for r 10 and lookX -0.5 it moves 1.75 left. The
  // glints are placed from the same centre and travel with it.
  double px = cx + lookX * r * 0.35, py = cy + lookY * r * 0.35;
  SetColor(cr, iris);
  EllipsePath(cr, px, py, r * 0.58, r * 0.64);
  cairo_fill(cr);
  SetColor(cr, Hex(0x05060f));
  EllipsePath(cr, px, py, r * 0.32, r * 0.36);
  cairo_fill(cr);
  SetColor(cr, kWhite);
  EllipsePath(cr, px - r * 0.22, py - r * 0.26, r * 0.2, r * 0.2);
  cairo_fill(cr);
  EllipsePath(cr, px + r * 0.2, py + r * 0.22, r * 0.09, r * 0.09);
  cairo_fill(cr);
  if (lid > 0) {
    SetColor(cr, Hex(0x6b7bb0));
    cairo_rectangle(cr, cx - r * 1.2, cy - r * 1.2, r * 2.4, r * 2.4 * lid);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  EllipsePath(cr, cx, cy, r, r * 1.08);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, std::max(1.5, r * 0.16));
  cairo_stroke(cr);
  if (lid > 0.05) {
    double ly = cy - r * 1.08 + r * 2.16 * lid;
    double half = std::sqrt(std::max(0.0, 1 - std::pow((ly - cy) / (r * 1.08), 2))) * r;
    cairo_move_to(cr, cx - half, ly);
    cairo_line_to(cr, cx + half, ly);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawDeadEye(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, std::max(2.0, r * 0.35));
  cairo_move_to(cr, cx - r * 0.7, cy - r * 0.7);
  cairo_line_to(cr, cx + r * 0.7, cy + r * 0.7);
  cairo_move_to(cr, cx + r * 0.7, cy - r * 0.7);
  cairo_line_to(cr, cx - r * 0.7, cy + r * 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawTwinkle(cairo_t* cr, double cx, double cy, double size, double alpha) {
  if (alpha <= 0 || size <= 0) return;
  cairo_save(cr);
  cairo_new_path(cr);
  // The halo goes first so that the star lies on top, and because DrawGlow would discard a path
  // already begun.
  DrawGlow(cr, cx, cy, size * 0.9, Color{1, 1, 0.85, alpha * 0.6});
  cairo_new_path(cr);
  double s = size, t = size * 0.16;
  cairo_move_to(cr, cx, cy - s);
  cairo_curve_to(cr, cx + t * 0.3, cy - t, cx + t, cy - t * 0.3, cx + s, cy);
  cairo_curve_to(cr, cx + t, cy + t * 0.3, cx + t * 0.3, cy + t, cx, cy + s);
  cairo_curve_to(cr, cx - t * 0.3, cy + t, cx - t, cy + t * 0.3, cx - s, cy);
  cairo_curve_to(cr, cx - t, cy - t * 0.3, cx - t * 0.3, cy - t, cx, cy - s);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawGlow(cairo_t* cr, double cx, double cy, double radius, Color c) {
  if (radius <= 0) return;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
  // An even ramp would still have 0.55 of the alpha here; 0.45 makes the glow fall off faster near
  // the middle.
  cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, c.a * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void DrawBubble(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.10 * alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.75, 0.75, 0.95, 1, 0.22 * alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 1, 1, 0.55 * alpha);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgba(cr, 0.93, 1, 1, 0.85 * alpha);
  cairo_set_line_width(cr, std::max(1.0, r * 0.1));
  cairo_arc(cr, cx, cy, r - std::max(0.5, r * 0.05), 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9 * alpha);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::max(1.0, r * 0.16));
  cairo_arc(cr, cx, cy, r * 0.62, kPi * 1.08, kPi * 1.42);
  cairo_stroke(cr);
  EllipsePath(cr, cx + r * 0.35, cy + r * 0.4, r * 0.08, r * 0.08);
  cairo_fill(cr);
  cairo_restore(cr);
}

void StrokeOutlined(cairo_t* cr, double width, Color fill, Color ink, double outline) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, ink);
  cairo_set_line_width(cr, width + 2 * outline);
  // Preserve keeps the path for the second stroke. Width 9 with outline 3 lays 15 of ink under 9
  // of fill, leaving 3 showing on each side.
  cairo_stroke_preserve(cr);
  SetColor(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace aq
