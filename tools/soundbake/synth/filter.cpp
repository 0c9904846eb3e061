#include "synth/filter.h"

#include <algorithm>
#include <cmath>

#include "synth/dsp.h"

namespace aq::soundbake {

Svf::Svf(Mode mode, float q) : mode(mode), k(1.0f / std::max(q, 0.05f)) {}

float Svf::Next(float x, float cutoffHz) {
  if (cutoffHz != lastCutoff) {
    float fc = std::clamp(cutoffHz, 10.0f, 0.45f * kSampleRate);
    g = static_cast<float>(std::tan(kPi * fc / kSampleRate));
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
    lastCutoff = cutoffHz;
  }
  float v3 = x - ic2;
  float v1 = a1 * ic1 + a2 * v3;
  float v2 = ic2 + a2 * ic1 + a3 * v3;
  ic1 = 2.0f * v1 - ic1;
  ic2 = 2.0f * v2 - ic2;
  switch (mode) {
    case Mode::Low: return v2;
    case Mode::Band: return v1;
    case Mode::High: return x - k * v1 - v2;
    case Mode::Notch: return x - k * v1;
  }
  return v2;
}

OnePole::OnePole(float cutoffHz)
    : coeff(1.0f - static_cast<float>(std::exp(-kTwoPi * cutoffHz / kSampleRate))) {}

float OnePole::Next(float x) {
  state += coeff * (x - state);
  return state;
}

}  // namespace aq::soundbake
