/*
 * Measures how loud a rendered clip is and how smoothly its last sample leads back to its first.
 * Measure walks the channels, keeps the largest edge and seam values, and sums power so that the
 * decibel figures cover all channels together. The first channel's length sets the ranges, so the
 * others must be just as long.
 */
#include "clip_stats.h"

#include <algorithm>
#include <cmath>

#include "synth/mixer.h"

namespace aq::soundbake {

namespace {

float MaxAbs(const Mono& m, size_t from, size_t to) {
  float v = 0.0f;
  for (size_t i = from; i < to && i < m.size(); ++i) v = std::max(v, std::abs(m[i]));
  return v;
}

double MeanSquare(const Mono& m, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(m[i]) * m[i];
  return to > from ? sum / (to - from) : 0.0;
}

}  // namespace

ClipStats Measure(const std::vector<Mono>& channels) {
  ClipStats s;
  if (channels.empty() || channels[0].empty()) return s;
  const size_t n = channels[0].size();
  const size_t edge = std::min<size_t>(4, n);
  const size_t window = std::min<size_t>(Frames(0.25), n);
  // A clip of n samples has n - 1 steps between them. With one sample the loop below is skipped
  // and seamLocalStep becomes 0 instead of dividing by zero.
  const size_t near = std::min<size_t>(64, n - 1);
  const size_t wide = std::min<size_t>(512, n - 1);
  float peak = 0.0f;
  double power = 0.0, head = 0.0, tail = 0.0, stepSum = 0.0;
  for (const Mono& c : channels) {
    peak = std::max(peak, Peak(c));
    power += static_cast<double>(Rms(c)) * Rms(c);
    s.headLevel = std::max(s.headLevel, MaxAbs(c, 0, edge));
    s.tailLevel = std::max(s.tailLevel, MaxAbs(c, n - edge, n));
    s.seamJump = std::max(s.seamJump, std::abs(c[0] - c[n - 1]));
    for (size_t i = 1; i <= wide; ++i) {
      float a = std::abs(c[i] - c[i - 1]), b = std::abs(c[n - i] - c[n - i - 1]);
      if (i <= near) stepSum += a + b;
      s.seamLocalMax = std::max({s.seamLocalMax, a, b});
    }
    head += MeanSquare(c, 0, window);
    tail += MeanSquare(c, n - window, n);
  }
  s.peakDb = GainToDb(peak);
  s.rmsDb = GainToDb(static_cast<float>(std::sqrt(power / channels.size())));
  s.seamLocalStep = near > 0 ? static_cast<float>(stepSum / (2.0 * near * channels.size())) : 0.0f;
  // The floor of 1e-12 keeps zero out of the logarithm and the division; two silent ends give 0
  // dB.
  s.seamLevelDb = static_cast<float>(10.0 * std::log10(std::max(tail, 1e-12) / std::max(head, 1e-12)));
  return s;
}

}  // namespace aq::soundbake
