#pragma once
// The pose every alien is drawn in and the four clips each one gets (grow, swim, hurt, die), so
// the variants share the plain aliens' motion and hit flash.
#include <cairo.h>

#include <string>

#include "color.h"
#include "sheet.h"

namespace aq {

struct AlienPose {
  double scale = 1;
  double squash = 0;  // + wide and flat, - tall and thin
  double wave = 0;    // tentacle / spike phase
  double flash = 0;   // white hit flash 0..1
  double dead = 0;    // 0 alive .. 1 grey
  double squint = 0;
  double alpha = 1;
  double dx = 0, dy = 0;
  double mouth = 0;   // 0 shut .. 1 wide open (eating, firing)
  double glow = 0;    // 0 .. 1 an aura (regenerating, charging)
};

inline Color Dim(Color c, double dead) { return Mix(c, Hex(0x8a8a96), dead * 0.8); }

// Draws into a group so the flash and fade apply to the whole creature at once.
template <typename F>
void Composite(cairo_t* cr, const AlienPose& p, F&& body) {
  cairo_push_group(cr);
  body();
  if (p.flash > 0) {
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75 * p.flash);
    cairo_paint(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, p.alpha);
}

using AlienFn = void (*)(cairo_t*, double, double, const AlienPose&);

// "<name>_grow", "_swim", "_hurt", "_die" of one creature drawn centred in w x h px.
void AddAlien(Sheet& s, const std::string& name, AlienFn draw, int w, int h, int bakePpu);

}  // namespace aq
