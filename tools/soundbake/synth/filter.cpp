/*
 * Two recursive filters that work one sample at a time and carry their state between calls, so one
 * instance serves one signal, fed in order. Svf::Next reuses its coefficients until the cutoff
 * changes.
 */
#include "synth/filter.h"

#include <algorithm>
#include <cmath>

#include "synth/dsp.h"

namespace aq::soundbake {

Svf::Svf(Mode mode, float q) : mode_(mode), k_(1.0f / std::max(q, 0.05f)) {}

float Svf::Next(float x, float cutoffHz) {
  if (cutoffHz != lastCutoff_) {
    // Staying at or below 0.45 of the sample rate keeps tan away from its pole at half the rate.
    float fc = std::clamp(cutoffHz, 10.0f, 0.45f * kSampleRate);
    g_ = static_cast<float>(std::tan(kPi * fc / kSampleRate));
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
    lastCutoff_ = cutoffHz;
  }
  float v3 = x - ic2_;
  float v1 = a1_ * ic1_ + a2_ * v3;
  float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  switch (mode_) {
    case Mode::Low: return v2;
    case Mode::Band: return v1;
    case Mode::High: return x - k_ * v1 - v2;
    case Mode::Notch: return x - k_ * v1;
  }
  return v2;
}

OnePole::OnePole(float cutoffHz)
    : coeff_(1.0f - static_cast<float>(std::exp(-kTwoPi * cutoffHz / kSampleRate))) {}

float OnePole::Next(float x) {
  state_ += coeff_ * (x - state_);
  return state_;
}

}  // namespace aq::soundbake
