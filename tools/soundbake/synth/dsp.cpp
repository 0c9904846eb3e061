/*
 * Converts between seconds, pitches, decibels and the units the synthesis works in, and generates
 * noise, waveforms and glides. Rng steps a 64-bit state that its float helpers scale into ranges.
 * Oscillator reads its wave at the current phase and then advances that phase, so its output
 * depends on the calls before it.
 */
#include "synth/dsp.h"

#include <algorithm>
#include <cmath>

namespace aq::soundbake {

int Frames(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

// The floor keeps silence finite, at -180 dB.
float GainToDb(float gain) { return 20.0f * std::log10(std::max(gain, 1e-9f)); }

Rng::Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
  // Xorshift can never leave a zero state.
  if (state_ == 0) state_ = 1;
  for (int i = 0; i < 4; ++i) Next();
}

uint64_t Rng::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float Rng::Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

float Rng::Range(float a, float b) { return a + (b - a) * Uniform(); }

float Rng::Bipolar() { return Uniform() * 2.0f - 1.0f; }

namespace {

// Correction for a unit step at phase 0 spread over one sample on each side.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double PulseAt(double phase, double dt, double width) {
  double v = phase < width ? 1.0 : -1.0;
  v += PolyBlep(phase, dt);
  // Shifting by width moves the falling edge to phase 0, where PolyBlep applies.
  double shifted = phase - width;
  if (shifted < 0.0) shifted += 1.0;
  v -= PolyBlep(shifted, dt);
  return v;
}

}  // namespace

Oscillator::Oscillator(Wave wave, double startPhase, uint64_t seed)
    : wave_(wave), phase_(startPhase - std::floor(startPhase)), rng_(seed) {}

float Oscillator::Next(double hz) {
  // The cap at half the sample rate also means one subtraction is enough to wrap the phase.
  double dt = std::clamp(hz / kSampleRate, 0.0, 0.5);
  double v = 0.0;
  switch (wave_) {
    case Wave::Sine: v = std::sin(kTwoPi * phase_); break;
    case Wave::Triangle: {
      // Offset a quarter cycle so phase 0 starts at zero going up, like the sine.
      double p = phase_ + 0.25;
      if (p >= 1.0) p -= 1.0;
      v = 1.0 - 4.0 * std::abs(p - 0.5);
      break;
    }
    case Wave::Saw: v = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt); break;
    case Wave::Square: v = PulseAt(phase_, dt, 0.5); break;
    case Wave::Pulse25: v = PulseAt(phase_, dt, 0.25) + 0.5; break;  // re-centred: mean of a 25 % pulse
    case Wave::Noise: v = rng_.Bipolar(); break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(v);
}

double Glide(double from, double to, double t, double time) {
  if (t >= time || time <= 0.0) return to;
  // Equal times give equal ratios: 400 to 100 Hz passes 200 Hz halfway.
  return from * std::pow(to / from, t / time);
}

}  // namespace aq::soundbake
