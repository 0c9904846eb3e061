#pragma once
// Finds drawings cut off by their frame: a frame whose outermost row or column holds an opaque
// pixel was drawn past its edge, and the game would show the cut as a straight line.

#include <set>
#include <string>
#include <vector>

#include "image.h"
#include "sheet.h"

namespace aq {

// The sides of img (left, right, top, bottom) that carry a pixel more opaque than minAlpha.
std::string TouchedEdges(const Image& img, int minAlpha = 24);

// One line per frame of the sheets that touches an edge, naming the frame and its sides. Frames
// meant to tile or stretch edge to edge are named in seamless; whole sheets by their name.
std::vector<std::string> CheckFrameEdges(const std::vector<Sheet>& sheets, const std::set<std::string>& seamless);

}  // namespace aq
