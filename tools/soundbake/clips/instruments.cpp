/*
 * Synthesises single notes and drum hits as mono buffers. PlayNote and PlayDrum choose a voice in
 * a switch, build its samples, then scale the result once by velocity or accent. The voices
 * written out here share one scheme: size the buffer to hold the note and its release, compute a
 * waveform per sample, and multiply it by the envelope at that time. Oscillators and filters carry
 * state between samples, so each note creates its own and runs its loop in order.
 */
#include "clips/instruments.h"

#include <algorithm>
#include <cmath>

#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/mixer.h"
#include "synth/voice.h"

namespace aq::soundbake {

namespace {

using Mode = Svf::Mode;

// Pitch wobble that fades in after the attack, as a player would add it.
double Vibrato(double t, double rateHz, double cents, double delay) {
  // With a delay of 0.18 s the depth is zero up to then and full at 0.43 s.
  double depth = std::clamp((t - delay) / 0.25, 0.0, 1.0) * cents;
  // An octave is 1200 cents, so 18 cents moves the factor about 1% either way: 440 Hz peaks at
  // 444.6 Hz.
  return std::pow(2.0, std::sin(kTwoPi * rateHz * t) * depth / 1200.0);
}

// Percussive voices ring on past the hold, up to `ring` seconds, then fade.
double Ringing(double hold, double ring) { return std::max(hold, 0.08) + ring; }

Mono Pluck(double hz, double hold, bool bass) {
  // The release takes 0.1 s, so the fade finishes inside the buffer with 20 ms to spare.
  double seconds = hold + 0.12;
  int n = Frames(seconds);
  Mono out(n, 0.0f);
  Oscillator saw(Wave::Saw), sq(Wave::Square), sub(Wave::Sine);
  Svf lp(Mode::Low, bass ? 1.1f : 0.8f);
  Adsr env{0.003f, bass ? 0.3f : 0.4f, bass ? 0.55f : 0.25f, 0.1f};
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double bright = bass ? (1.8 + 7.0 * std::exp(-t / 0.05)) : (1.5 + 11.0 * std::exp(-t / 0.07));
    float x = 0.6f * saw.Next(hz) + 0.4f * sq.Next(hz);
    // The cutoff follows the pitch, so notes keep a similar brightness across the range. For a 440
    // Hz pluck without bass it falls from 5500 towards 660 Hz; above 960 Hz the 12 kHz cap already
    // applies at the attack.
    x = lp.Next(x, static_cast<float>(std::min(hz * bright, 12000.0)));
    // Added after the filter, so the closing cutoff does not weaken the fundamental.
    if (bass) x += 0.6f * sub.Next(hz);
    out[i] = x * env.At(t, hold);
  }
  return out;
}

Mono Lead(double hz, double hold, Wave a, Wave b, float cutoff, double vibratoCents) {
  Adsr env{0.01f, 0.15f, 0.7f, 0.1f};
  int n = Frames(env.Length(hold));
  Mono out(n, 0.0f);
  Oscillator oa(a), ob(b);
  Svf lp(Mode::Low, 0.8f);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double f = hz * Vibrato(t, 5.5, vibratoCents, 0.18);
    // The 0.4% offset makes the pair beat slowly, 1.76 times a second at 440 Hz, which thickens
    // the tone even when both waves are saws.
    float x = 0.6f * oa.Next(f) + 0.4f * ob.Next(f * 1.004);
    // Unlike the cutoff in Pluck, this one ignores pitch: a cutoff of 3000 Hz opens at 4200 and
    // settles towards 1800.
    float fc = cutoff * static_cast<float>(0.6 + 0.8 * std::exp(-t / 0.15));
    out[i] = lp.Next(x, fc) * env.At(t, hold);
  }
  return out;
}

Mono Flute(double hz, double hold) {
  Adsr env{0.05f, 0.1f, 0.85f, 0.12f};
  int n = Frames(env.Length(hold));
  Mono out(n, 0.0f);
  // Seeded from the pitch, so a repeated note gets the same breath noise.
  Rng rng(static_cast<uint64_t>(hz * 100));
  Svf breath(Mode::Band, 3.0f);
  double phase = 0.0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Phase is summed step by step because vibrato keeps changing the frequency; multiplying the
    // current frequency by t would bend the pitch more and more as the note goes on.
    phase += hz * Vibrato(t, 5.0, 14.0, 0.2) / kSampleRate;
    double p = kTwoPi * phase;
    float x = static_cast<float>(std::sin(p) + 0.22 * std::sin(2 * p) + 0.07 * std::sin(3 * p));
    x += 0.12f * breath.Next(rng.Bipolar(), static_cast<float>(hz * 2));
    out[i] = x * env.At(t, hold);
  }
  return out;
}

Mono Pad(double hz, double hold, bool warm) {
  Adsr env{0.35f, 0.4f, 0.8f, 0.7f};
  int n = Frames(env.Length(hold));
  Mono out(n, 0.0f);
  // Start phases spread so stacked chord notes do not all click in together.
  Oscillator o1(warm ? Wave::Saw : Wave::Triangle, 0.13), o2(warm ? Wave::Saw : Wave::Sine, 0.57),
      o3(warm ? Wave::Saw : Wave::Triangle, 0.81);
  Svf lp(Mode::Low, 0.7f);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    float x;
    if (warm) {
      // The outer saws sit about 10 cents below and above the middle one; dividing by three keeps
      // the sum in the range of one voice.
      x = (o1.Next(hz * 0.9942) + o2.Next(hz) + o3.Next(hz * 1.0058)) / 3.0f;
      x = lp.Next(x, static_cast<float>(1100.0 + 350.0 * std::sin(kTwoPi * 0.25 * t)));
    } else {
      x = 0.5f * o1.Next(hz * 0.997) + 0.3f * o2.Next(hz * 2.0) + 0.5f * o3.Next(hz * 1.003);
      // The tremolo only lowers the level, between 1.0 and 0.85, so it adds no extra peak.
      x *= static_cast<float>(1.0 - 0.15 * (0.5 + 0.5 * std::sin(kTwoPi * 3.5 * t)));
    }
    out[i] = x * env.At(t, hold);
  }
  return out;
}

Mono SubBass(double hz, double hold) {
  Adsr env{0.006f, 0.1f, 0.85f, 0.08f};
  int n = Frames(env.Length(hold));
  Mono out(n, 0.0f);
  Oscillator s(Wave::Sine), tri(Wave::Triangle);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    float x = s.Next(hz) + 0.2f * tri.Next(hz * 2.0);
    // Saturating before the envelope keeps the tone colour steady during the fade; saturating
    // after it would thin the harmonics as the level drops.
    out[i] = std::tanh(1.4f * x) * env.At(t, hold);
  }
  return out;
}

Mono SynthBass(double hz, double hold) {
  Adsr env{0.003f, 0.15f, 0.7f, 0.05f};
  int n = Frames(env.Length(hold));
  Mono out(n, 0.0f);
  Oscillator saw(Wave::Saw), sq(Wave::Square, 0.0), sub(Wave::Sine);
  Svf lp(Mode::Low, 2.2f);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    float x = 0.5f * saw.Next(hz) + 0.5f * sq.Next(hz);
    x = lp.Next(x, static_cast<float>(std::min(hz * (2.5 + 9.0 * std::exp(-t / 0.07)), 9000.0)));
    out[i] = (0.7f * x + 0.5f * sub.Next(hz)) * env.At(t, hold);
  }
  return out;
}

}  // namespace

// `hz` must be above zero, since the marimba divides by it. A new Instrument needs a case here, or
// its notes come back empty.
Mono PlayNote(Instrument instrument, double hz, double hold, float velocity) {
  Mono m;
  switch (instrument) {
    case Instrument::Marimba:
      // Higher bars die away sooner: tau is 0.3 at 440 Hz and about 0.24 at 880 Hz. The fourth
      // partial has level 0 and adds nothing.
      m = Bell({.hz = hz, .seconds = Ringing(hold, 0.5), .tau = 0.3 * std::pow(440.0 / hz, 0.3),
                .ratios = {1.0, 3.93, 9.2, 0.0}, .levels = {1.0f, 0.3f, 0.05f, 0.0f}});
      break;
    case Instrument::Glock:
      m = Bell({.hz = hz, .seconds = Ringing(hold, 0.8), .tau = 0.45,
                .levels = {1.0f, 0.3f, 0.12f, 0.05f}});
      break;
    case Instrument::EPiano: {
      FmDef d{.hz = hz, .seconds = hold + 0.3, .ratio = 1.0, .indexStart = 1.6, .indexEnd = 0.25,
              .indexTau = 0.25, .env = {0.002f, 1.2f, 0.35f, 0.3f}};
      m = Fm(d);
      // Takes its length from `d` so both parts match. Its index falls to zero quickly, so it
      // brightens mainly the attack.
      Mono tine = Fm({.hz = hz, .seconds = d.seconds, .ratio = 7.0, .indexStart = 0.6,
                      .indexEnd = 0.0, .indexTau = 0.05, .tau = 0.06});
      MixInto(m, tine, 0, 0.15f);
      break;
    }
    case Instrument::Pluck: m = Pluck(hz, hold, false); break;
    case Instrument::PluckBass: m = Pluck(hz, hold, true); break;
    case Instrument::SquareLead: m = Lead(hz, hold, Wave::Pulse25, Wave::Square, 3400.0f, 18.0); break;
    case Instrument::SawLead: m = Lead(hz, hold, Wave::Saw, Wave::Saw, 3000.0f, 14.0); break;
    case Instrument::Flute: m = Flute(hz, hold); break;
    case Instrument::SubBass: m = SubBass(hz, hold); break;
    case Instrument::SynthBass: m = SynthBass(hz, hold); break;
    case Instrument::WarmPad: m = Pad(hz, hold, true); break;
    case Instrument::GlassPad: m = Pad(hz, hold, false); break;
  }
  Scale(m, velocity);
  return m;
}

Mono PlayDrum(Drum drum, char symbol, uint64_t seed) {
  // Any symbol other than 'X' and 'o', including 'h', 'm' and 'l', plays at level 1.0.
  float level = symbol == 'X' ? 1.15f : symbol == 'o' ? 0.45f : 1.0f;
  Rng rng(seed);
  Mono m;
  switch (drum) {
    case Drum::Kick: {
      m = Tone({.seconds = 0.42, .hz = 165, .endHz = 48, .glide = 0.09, .tau = 0.16});
      // Only the body is saturated; the click is mixed in afterwards and keeps its edge.
      for (float& x : m) x = std::tanh(1.6f * x);
      MixInto(m, Noise({.seconds = 0.01, .mode = Mode::Low, .hz = 3000, .tau = 0.002}), 0, 0.4f);
      break;
    }
    case Drum::Snare:
      m = Tone({.seconds = 0.28, .hz = 195, .endHz = 165, .tau = 0.045});
      Scale(m, 0.55f);
      MixInto(m, Noise({.seconds = 0.28, .mode = Mode::High, .hz = 1800, .q = 0.6f, .tau = 0.08,
                        .seed = seed}), 0, 0.9f);
      break;
    case Drum::Clap:
      for (int k = 0; k < 3; ++k) {
        // `m` starts empty, so the first pass gives it 0.3 s, enough for the tail that starts at
        // 0.03 s and lasts 0.25 s. Later passes leave the size alone.
        if (m.size() < static_cast<size_t>(Frames(0.3))) m.resize(Frames(0.3), 0.0f);
        // Bursts at 0, 11 and 22 ms with a seed each sound like several hands not quite together.
        MixInto(m, Noise({.seconds = 0.03, .mode = Mode::Band, .hz = 1300, .q = 1.1f,
                          .tau = 0.006, .seed = seed + k}), Frames(0.011 * k), 0.8f);
      }
      MixInto(m, Noise({.seconds = 0.25, .mode = Mode::Band, .hz = 1200, .q = 0.9f, .tau = 0.06,
                        .seed = seed + 7}), Frames(0.03), 0.7f);
      break;
    case Drum::HatClosed:
      m = Noise({.seconds = 0.08, .mode = Mode::High, .hz = 7500, .q = 0.7f, .tau = 0.022,
                 .seed = seed});
      break;
    case Drum::HatOpen:
      m = Noise({.seconds = 0.4, .mode = Mode::High, .hz = 7000, .q = 0.7f, .tau = 0.14,
                 .seed = seed});
      break;
    case Drum::Shaker:
      m = Noise({.seconds = 0.12, .mode = Mode::Band, .hz = 6200, .q = 1.2f,
                 .env = {0.012f, 0.03f, 0.3f, 0.07f}, .seed = seed});
      break;
    case Drum::Bongo: {
      // Only 'l' picks the low drum. The tone starts 15% sharp, 471.5 Hz for the high drum, and
      // drops to pitch in 20 ms like a struck skin.
      double hz = symbol == 'l' ? 290 : 410;
      m = Tone({.seconds = 0.22, .hz = hz * 1.15, .endHz = hz, .glide = 0.02, .tau = 0.07});
      MixInto(m, Noise({.seconds = 0.02, .mode = Mode::Band, .hz = 2500, .tau = 0.003,
                        .seed = seed}), 0, 0.25f);
      break;
    }
    case Drum::Tom: {
      double hz = symbol == 'h' ? 210 : symbol == 'l' ? 110 : 150;
      m = Tone({.seconds = 0.45, .hz = hz * 1.4, .endHz = hz, .glide = 0.08, .tau = 0.17});
      break;
    }
    case Drum::Crash:
      m = Noise({.seconds = 1.6, .mode = Mode::High, .hz = 5200, .q = 0.5f, .tau = 0.55,
                 .seed = seed});
      break;
    case Drum::Bubble:
      m = Bubble(rng.Range(480, 1200), rng.Range(0.05f, 0.09f), rng.Range(1.5f, 2.1f));
      break;
  }
  Scale(m, level);
  return m;
}

}  // namespace aq::soundbake
