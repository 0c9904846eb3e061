#pragma once
// Reduces a sheet to a palette of at most 256 RGBA colours so it can be written as an 8-bit
// indexed PNG: a quarter of the bytes per pixel before deflate, and flat cartoon fills repeat far
// more often once near-equal shades share one entry.

#include "image.h"

namespace aq {

struct QuantizeOptions {
  int colours = 256;      // entries in all, at most 256
  int clearColours = 12;  // of those, entries with alpha 0 that keep the edge bleed's colour
  int iterations = 12;    // refinement passes after the median cut
  double dither = 0;      // share of each pixel's error passed on to its neighbours, 0..1
};

// Picks the palette by median cut refined with k-means in premultiplied colour, so faint edge
// pixels count for little and opaque fills get most entries. Fully transparent pixels only ever
// map to alpha-0 entries and opaque ones to opaque entries, so nothing turns see-through or shows
// up in the padding. Deterministic for a given image.
IndexedImage Quantize(const Image& img, const QuantizeOptions& opt = {});

// The straight RGBA picture an indexed image stands for.
Image Expand(const IndexedImage& img);

}  // namespace aq
