/*
 * Renders each voice definition to a mono buffer, sample by sample from fresh oscillator, noise
 * and filter state, so equal definitions start from the same point. Tone, Noise and Fm share
 * Envelope for their level; Bubble and Bell shape their own.
 */
#include "synth/voice.h"

#include <cmath>

#include "synth/mixer.h"

namespace aq::soundbake {

namespace {

float Envelope(const Adsr& env, double tau, double t, double seconds) {
  if (tau > 0.0) {
    // Percussive: decays on its own, with a short fade so it ends on zero.
    double fade = std::min(1.0, (seconds - t) / 0.01);
    return Strike(t, tau) * static_cast<float>(std::max(0.0, fade));
  }
  // Release is taken out of the total: 0.2 s with a 0.05 s release holds for 0.15 s.
  return env.At(t, seconds - env.release);
}

}  // namespace

Mono Tone(const ToneDef& d) {
  int n = Frames(d.seconds);
  Mono out(n, 0.0f);
  Oscillator osc(d.wave, 0.0, d.seed);
  Oscillator lfo(Wave::Sine);
  Svf filter(d.filterMode, d.q);
  double glideTime = d.glide > 0.0 ? d.glide : d.seconds;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double hz = d.endHz > 0.0 ? Glide(d.hz, d.endHz, t, glideTime) : d.hz;
    if (d.vibratoCents > 0.0) {
      // 1200 cents make an octave, so a depth of 50 swings the pitch by a factor of about 1.029
      // each way.
      hz *= std::pow(2.0, lfo.Next(d.vibratoHz) * d.vibratoCents / 1200.0);
    }
    float x = osc.Next(hz);
    if (d.filterHz > 0.0f) {
      float fc = d.filterEndHz > 0.0f
                     ? static_cast<float>(Glide(d.filterHz, d.filterEndHz, t, d.seconds))
                     : d.filterHz;
      x = filter.Next(x, fc);
    }
    out[i] = x * Envelope(d.env, d.tau, t, d.seconds) * d.gain;
  }
  return out;
}

Mono Noise(const NoiseDef& d) {
  int n = Frames(d.seconds);
  Mono out(n, 0.0f);
  Rng rng(d.seed);
  Svf filter(d.mode, d.q);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    float fc = d.endHz > 0.0f ? static_cast<float>(Glide(d.hz, d.endHz, t, d.seconds)) : d.hz;
    out[i] = filter.Next(rng.Bipolar(), fc) * Envelope(d.env, d.tau, t, d.seconds) * d.gain;
  }
  return out;
}

Mono Bubble(double hz, double seconds, double rise) {
  int n = Frames(seconds);
  Mono out(n, 0.0f);
  double phase = 0.0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double u = t / seconds;
    // Summing the phase keeps the wave continuous while the pitch moves; with rise 1.6, 1000 Hz
    // climbs towards 1600.
    phase += hz * (1.0 + (rise - 1.0) * u) / kSampleRate;
    double env = std::min(1.0, t / 0.003) * (1.0 - u) * (1.0 - u);
    out[i] = static_cast<float>(std::sin(kTwoPi * phase) * env);
  }
  return out;
}

Mono Bell(const BellDef& d) {
  int n = Frames(d.seconds);
  Mono out(n, 0.0f);
  for (int p = 0; p < 4; ++p) {
    double hz = d.hz * d.ratios[p];
    // Partials close to or above half the sample rate would fold back as false pitches, so they
    // are left out.
    if (d.levels[p] <= 0.0f || hz >= 0.45 * kSampleRate) continue;
    // With tau 0.25 the four partials decay over 0.25, 0.139, 0.096 and 0.074 s.
    double tau = d.tau / (1.0 + 0.8 * p);
    double step = kTwoPi * hz / kSampleRate;
    for (int i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      double fade = std::min(1.0, (d.seconds - t) / 0.01);
      out[i] += static_cast<float>(std::sin(step * i) * d.levels[p] * Strike(t, tau) * fade);
    }
  }
  Scale(out, d.gain);
  return out;
}

Mono Fm(const FmDef& d) {
  int n = Frames(d.seconds);
  Mono out(n, 0.0f);
  double carrier = 0.0, modulator = 0.0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Falls from indexStart towards indexEnd: with 2.0 and 0.3 it is about 0.93 after one
    // indexTau, which must not be 0.
    double index = d.indexEnd + (d.indexStart - d.indexEnd) * std::exp(-t / d.indexTau);
    double m = std::sin(kTwoPi * modulator) * index;
    out[i] = static_cast<float>(std::sin(kTwoPi * carrier + m)) *
             Envelope(d.env, d.tau, t, d.seconds) * d.gain;
    carrier += d.hz / kSampleRate;
    modulator += d.hz * d.ratio / kSampleRate;
    // One subtraction is enough while the frequency stays below the sample rate.
    if (carrier >= 1.0) carrier -= 1.0;
    if (modulator >= 1.0) modulator -= 1.0;
  }
  return out;
}

}  // namespace aq::soundbake
