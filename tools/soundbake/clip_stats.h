#pragma once
// Listening by numbers: levels and edges of a clip, measured the same way before and after
// encoding.
#include <vector>

#include "synth/dsp.h"

namespace aq::soundbake {

struct ClipStats {
  float peakDb = -200.0f;
  float rmsDb = -200.0f;
  // Largest |sample| among the first and last four: a click if far from zero.
  float headLevel = 0.0f;
  float tailLevel = 0.0f;
  // For loops: the step from the last sample back to the first, against the steps between
  // neighbours within a few milliseconds either side of the seam (their mean and their largest).
  float seamJump = 0.0f;
  float seamLocalStep = 0.0f;
  float seamLocalMax = 0.0f;
  // Loudness of the last quarter second against the first, in dB.
  float seamLevelDb = 0.0f;
};

ClipStats Measure(const std::vector<Mono>& channels);

}  // namespace aq::soundbake
