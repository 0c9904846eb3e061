/*
 * Sums rendered voices into buffers, then folds, levels and cleans the result in place. The stereo
 * forms work by applying the mono ones to each side.
 */
#include "synth/mixer.h"

#include <algorithm>
#include <cmath>

#include "synth/filter.h"

namespace aq::soundbake {

void MixInto(Mono& dst, const Mono& src, int offset, float gain) {
  // Frame i of src lands on i + offset, so an offset of -3 starts reading at src frame 3.
  int begin = std::max(0, -offset);
  int end = std::min(static_cast<int>(src.size()), static_cast<int>(dst.size()) - offset);
  for (int i = begin; i < end; ++i) dst[i + offset] += src[i] * gain;
}

void MixInto(Stereo& dst, const Mono& src, int offset, float gain, float pan) {
  // Centre gives pi/4, where both gains come to 1; hard left gives sqrt(2) and 0.
  double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
  MixInto(dst.left, src, offset, gain * static_cast<float>(std::cos(angle) * std::sqrt(2.0)));
  MixInto(dst.right, src, offset, gain * static_cast<float>(std::sin(angle) * std::sqrt(2.0)));
}

void WrapTail(Mono& buffer, int loopFrames) {
  if (loopFrames <= 0) return;
  // The modulo lets a tail longer than the loop wrap more than once: with 100 frames, 250 adds
  // onto 50.
  for (size_t i = loopFrames; i < buffer.size(); ++i) buffer[i % loopFrames] += buffer[i];
  buffer.resize(loopFrames, 0.0f);
}

float Peak(const Mono& buffer) {
  float p = 0.0f;
  for (float x : buffer) p = std::max(p, std::abs(x));
  return p;
}

float Rms(const Mono& buffer) {
  if (buffer.empty()) return 0.0f;
  double sum = 0.0;
  for (float x : buffer) sum += static_cast<double>(x) * x;
  return static_cast<float>(std::sqrt(sum / buffer.size()));
}

void Scale(Mono& buffer, float gain) {
  for (float& x : buffer) x *= gain;
}

void NormalisePeak(Mono& buffer, float db) {
  float p = Peak(buffer);
  if (p > 0.0f) Scale(buffer, DbToGain(db) / p);
}

void NormalisePeak(Stereo& buffer, float db) {
  // One gain for both sides, taken from the louder, keeps the stereo balance.
  float p = std::max(Peak(buffer.left), Peak(buffer.right));
  if (p <= 0.0f) return;
  Scale(buffer.left, DbToGain(db) / p);
  Scale(buffer.right, DbToGain(db) / p);
}

void FadeEdges(Mono& buffer, double inSeconds, double outSeconds) {
  int n = static_cast<int>(buffer.size());
  int in = std::min(Frames(inSeconds), n);
  int out = std::min(Frames(outSeconds), n);
  for (int i = 0; i < in; ++i) buffer[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
  for (int i = 0; i < out; ++i) {
    buffer[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / out));
  }
}

void SoftClip(Mono& buffer, float drive) {
  // Makes an input of 1 come out as 1; drive must not be 0, which would divide by zero.
  float norm = 1.0f / std::tanh(drive);
  for (float& x : buffer) x = std::tanh(x * drive) * norm;
}

void RemoveDc(Mono& buffer, float cutoffHz) {
  OnePole pole(cutoffHz);
  for (float& x : buffer) x = pole.NextHigh(x);
}

}  // namespace aq::soundbake
