#pragma once
// Ready-made single voices, described by small structs with usable defaults, that sound effects
// and instruments stack up.
#include <cstdint>

#include "synth/dsp.h"
#include "synth/envelope.h"
#include "synth/filter.h"

namespace aq::soundbake {

// One pitched tone with a pitch path, an envelope and an optional filter.
struct ToneDef {
  Wave wave = Wave::Sine;
  double seconds = 0.2;
  double hz = 440.0;
  // 0 keeps the pitch; otherwise an exponential glide to it over `glide` seconds (0: whole tone).
  double endHz = 0.0;
  double glide = 0.0;
  // Used when tau is 0; the release ends exactly at `seconds`.
  Adsr env{0.005f, 0.05f, 0.8f, 0.05f};
  // > 0: percussive decay with this time constant instead of the ADSR.
  double tau = 0.0;
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
  // 0: no filter. The low pass may sweep to filterEndHz over the tone.
  float filterHz = 0.0f;
  float filterEndHz = 0.0f;
  Svf::Mode filterMode = Svf::Mode::Low;
  float q = 0.707f;
  float gain = 1.0f;
  uint64_t seed = 1;
};

Mono Tone(const ToneDef& d);

// Filtered white noise with a moving cutoff; whooshes, splashes, hats.
struct NoiseDef {
  double seconds = 0.2;
  Svf::Mode mode = Svf::Mode::Band;
  float hz = 1000.0f;
  float endHz = 0.0f;  // 0 keeps the cutoff
  float q = 1.0f;
  Adsr env{0.005f, 0.05f, 0.6f, 0.1f};
  double tau = 0.0;  // > 0: percussive decay instead of the ADSR
  float gain = 1.0f;
  uint64_t seed = 1;
};

Mono Noise(const NoiseDef& d);

// An air bubble: a sine whose pitch climbs as it rings out.
Mono Bubble(double hz, double seconds, double rise = 1.6);

// A struck bar or bell: a few partials at `ratios` of the pitch, higher ones dying faster.
struct BellDef {
  double hz = 1000.0;
  double seconds = 0.6;
  double tau = 0.25;
  // Partial ratios and levels; a glockenspiel by default.
  double ratios[4] = {1.0, 2.76, 5.40, 8.93};
  float levels[4] = {1.0f, 0.45f, 0.22f, 0.1f};
  float gain = 1.0f;
};

Mono Bell(const BellDef& d);

// Two-operator FM: a carrier bent by a modulator whose depth decays; electric piano, metal.
struct FmDef {
  double hz = 440.0;
  double seconds = 0.5;
  double ratio = 1.0;
  double indexStart = 2.0;
  double indexEnd = 0.3;
  double indexTau = 0.2;
  Adsr env{0.003f, 0.3f, 0.5f, 0.2f};
  double tau = 0.0;  // > 0: percussive decay instead of the ADSR
  float gain = 1.0f;
};

Mono Fm(const FmDef& d);

}  // namespace aq::soundbake
