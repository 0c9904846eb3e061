#pragma once
// Scenery pieces for backdrops, drawn in px with y down. Outlines are thinner than on sprites so
// the backdrop stays behind the creatures.

#include <cairo.h>

#include "color.h"
#include "rng.h"

namespace aq {

void WaterGradient(cairo_t* cr, double w, double h, Color top, Color bottom);
// Fanned light shafts from above the top edge.
void LightRays(cairo_t* cr, double w, double h, int count, double alpha, Color tint, Rng& rng);
// Rolling far hills along baseY, flat colour.
void FarHills(cairo_t* cr, double w, double baseY, double amp, Color c, Rng& rng);
// The sand floor from topY down, with a wavy edge, ripples and pebbles.
void SandFloor(cairo_t* cr, double w, double h, double topY, Color top, Color bottom, Rng& rng);
// A translucent wash of water colour over everything drawn so far, to push it back.
void Haze(cairo_t* cr, double w, double h, Color c, double alpha);
void Vignette(cairo_t* cr, double w, double h, double alpha);

void Seaweed(cairo_t* cr, double x, double baseY, double height, double width, Color c, double phase);
void Kelp(cairo_t* cr, double x, double baseY, double height, Color c, double phase);
void BranchCoral(cairo_t* cr, double x, double baseY, double size, Color c, Rng& rng);
void BrainCoral(cairo_t* cr, double cx, double baseY, double rx, double ry, Color c);
void Rock(cairo_t* cr, double cx, double baseY, double w, double h, Color c, Rng& rng);
void GlowPlant(cairo_t* cr, double x, double baseY, double height, Color stem, Color glow, Rng& rng);
void Column(cairo_t* cr, double cx, double baseY, double w, double h, Color c, bool broken, Rng& rng);
void Arch(cairo_t* cr, double cx, double baseY, double w, double h, Color c);
void SeaStar(cairo_t* cr, double cx, double cy, double r, Color c, double rot);
void BubbleColumn(cairo_t* cr, double x, double bottomY, double topY, Rng& rng);

}  // namespace aq
