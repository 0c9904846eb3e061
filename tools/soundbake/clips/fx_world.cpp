// Effects of the tank itself: creatures eating and growing, food, shots and aliens.
#include <algorithm>
#include <cmath>

#include "clips/sketch.h"
#include "clips/sound_effects.h"
#include "synth/voice.h"

namespace aq::soundbake {

namespace {

using Mode = Svf::Mode;

Mono Tap() {
  // Glass rings at a few inharmonic partials for a moment; the knuckle adds a dull thump.
  Sketch s;
  // The partials land near 1870, 4338, 7630 and 11781 Hz. None is a whole multiple of the first,
  // so the ear hears glass rather than a tuned note.
  s.Add(0.0, Bell({.hz = 1870, .seconds = 0.22, .tau = 0.05, .ratios = {1.0, 2.32, 4.08, 6.3},
                   .levels = {1.0f, 0.5f, 0.25f, 0.1f}}));
  s.Add(0.0, Tone({.seconds = 0.08, .hz = 190, .endHz = 120, .tau = 0.018}), 0.7f);
  s.Add(0.0, Noise({.seconds = 0.02, .mode = Mode::High, .hz = 3500, .tau = 0.003}), 0.5f);
  return s.Take();
}

// The noise starts at once, the falling triangle 25 ms in and the low noise at 30 ms. Layers are
// summed, so raising one gain leaves the others alone but can raise the clip's peak.
Mono Chomp() {
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.06, .mode = Mode::Band, .hz = 2400, .q = 1.5f, .tau = 0.018}));
  s.Add(0.025, Tone({.wave = Wave::Triangle, .seconds = 0.16, .hz = 280, .endHz = 105,
                     .glide = 0.09, .tau = 0.05, .filterHz = 1400}), 1.2f);
  s.Add(0.03, Noise({.seconds = 0.09, .mode = Mode::Low, .hz = 900, .tau = 0.03, .seed = 2}),
        0.8f);
  return s.Take();
}

Mono Eat() {
  // An upward gulp with a little bubble after it: contented, not aggressive.
  Sketch s;
  s.Add(0.0, Tone({.seconds = 0.16, .hz = 190, .endHz = 430, .glide = 0.12,
                   .env = {0.01f, 0.05f, 0.8f, 0.06f}}));
  // Starts at 0.13 s, before the 0.16 s gulp has ended, so the two join without a gap.
  s.Add(0.13, Bubble(620, 0.07, 1.8), 0.6f);
  s.Add(0.0, Noise({.seconds = 0.05, .mode = Mode::Low, .hz = 1200, .tau = 0.015}), 0.4f);
  return s.Take();
}

// Two narrow noise clicks read as teeth closing twice: the second starts at 0.05 s, where the
// first ends, and is both lower and quieter.
Mono Bite() {
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.05, .mode = Mode::Band, .hz = 3400, .q = 2.0f, .tau = 0.012}));
  s.Add(0.0, Tone({.wave = Wave::Square, .seconds = 0.1, .hz = 230, .endHz = 90, .tau = 0.03,
                   .filterHz = 1600}), 0.7f);
  s.Add(0.05, Noise({.seconds = 0.05, .mode = Mode::Band, .hz = 2600, .q = 2.0f, .tau = 0.01,
                     .seed = 3}), 0.6f);
  return s.Take();
}

Mono Splash() {
  Sketch s;
  s.Add(0.0, Bubble(480, 0.1, 2.6));
  s.Add(0.01, Noise({.seconds = 0.25, .mode = Mode::Band, .hz = 1500, .endHz = 500, .q = 0.8f,
                     .tau = 0.07}), 0.55f);
  // The two late bubbles are shorter, quieter and higher than the first: 480 Hz, then 900 and 1150
  // Hz.
  s.Add(0.14, Bubble(900, 0.05, 1.7), 0.35f);
  s.Add(0.22, Bubble(1150, 0.04, 1.6), 0.25f);
  return s.Take();
}

Mono Drop() {
  Sketch s;
  s.Add(0.0, Bubble(880, 0.06, 1.9));
  s.Add(0.0, Noise({.seconds = 0.015, .mode = Mode::High, .hz = 4000, .tau = 0.003}), 0.3f);
  return s.Take();
}

// A falling zap; stronger guns stack more voices and a deeper punch.
Mono Zap(int level) {
  // The callers here pass levels 0 to 2. The starting pitch is 2300 − 250 × level, so a level of
  // 10 or more would make it negative.
  Sketch s;
  double seconds = 0.18 + 0.06 * level;
  for (int v = 0; v <= level; ++v) {
    double detune = 1.0 + 0.013 * v;
    // Detune multiplies the start and divides the end, so the voices spread both ways. At level 2
    // a saw, a square and a saw start at 1800, 1823 and 1847 Hz and end at 260, 257 and 253 Hz.
    s.Add(0.0, Tone({.wave = v % 2 ? Wave::Square : Wave::Saw, .seconds = seconds,
                     .hz = (2300.0 - 250 * level) * detune, .endHz = 260.0 / detune,
                     .glide = seconds * 0.8, .env = {0.002f, 0.05f, 0.6f, static_cast<float>(seconds * 0.5)},
                     .filterHz = 7000, .filterEndHz = 1200}), 0.5f);
  }
  // Level 0 has no noise burst; levels 1 and 2 get it at gains of 0.3 and 0.6.
  if (level > 0) {
    s.Add(0.0, Noise({.seconds = 0.06, .mode = Mode::Band, .hz = 3000, .q = 1.2f, .tau = 0.015}),
          0.3f * level);
  }
  if (level > 1) s.Add(0.0, Tone({.seconds = 0.2, .hz = 170, .endHz = 50, .tau = 0.06}), 0.9f);
  return s.Take();
}

// The recipe table takes functions without arguments, so each wrapper fixes a level. The voices
// last 0.18, 0.24 and 0.30 s.
Mono Laser() { return Zap(0); }
Mono Laser2() { return Zap(1); }
Mono Laser3() { return Zap(2); }

Mono AlienWarning() {
  // Two rise-and-fall siren sweeps, rounded so it alarms without hurting.
  const double seconds = 1.6;
  // Rendered sample by sample instead of through Sketch, since the pitch has to rise and fall
  // twice within one continuous tone.
  int n = Frames(seconds);
  Mono out(n, 0.0f);
  Oscillator tri(Wave::Triangle), sq(Wave::Square);
  Svf lp(Mode::Low, 0.9f);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The cosine makes two cycles in 1.6 s: pitch starts at 560 Hz, peaks at 890 Hz at 0.4 s and
    // is back at 0.8 s. Both sweeps meet at the bottom of the curve, so there is no jump between
    // them.
    double hz = 560.0 + 330.0 * (0.5 - 0.5 * std::cos(kTwoPi * t * 2.0 / seconds));
    float x = 0.7f * tri.Next(hz) + 0.3f * sq.Next(hz);
    // Each sweep swells as it climbs, so the alarm pulses instead of droning.
    double swell = 0.6 + 0.4 * std::sin(kPi * std::fmod(t * 2.0 / seconds, 1.0));
    // The smallest term wins: a 30 ms fade-in, full level, or a 100 ms fade-out. At 0.015 s the
    // fade gives 0.5. Swell never drops below 0.6, so without the fades the clip would click at
    // both ends.
    float env = static_cast<float>(swell * std::min({1.0, t / 0.03, (seconds - t) / 0.1}));
    out[i] = lp.Next(x, 2600.0f) * env;
  }
  return out;
}

Mono AlienSpawn() {
  Sketch s;
  s.Add(0.0, Noise({.seconds = 1.2, .mode = Mode::Band, .hz = 220, .endHz = 3600, .q = 2.5f,
                    .env = {0.55f, 0.2f, 0.8f, 0.45f}}));
  s.Add(0.1, Tone({.seconds = 1.0, .hz = 180, .endHz = 760, .env = {0.4f, 0.1f, 0.8f, 0.4f},
                   .vibratoHz = 7.0, .vibratoCents = 70.0}), 0.35f);
  // Lands at 1.0 s, while the rising noise and tone are still sounding, so the arrival is not cut
  // off from the build-up.
  s.Add(1.0, Bubble(300, 0.12, 3.0), 0.5f);
  return s.Take();
}

// Vibrato at 24 Hz and 160 cents is too fast and wide to hear as a melody; it roughens the low saw
// into a growl while the filter closes from 2200 to 700 Hz.
Mono AlienHurt() {
  Sketch s;
  s.Add(0.0, Tone({.wave = Wave::Saw, .seconds = 0.26, .hz = 160, .endHz = 105,
                   .env = {0.004f, 0.06f, 0.6f, 0.12f}, .vibratoHz = 24.0, .vibratoCents = 160.0,
                   .filterHz = 2200, .filterEndHz = 700}));
  s.Add(0.0, Noise({.seconds = 0.08, .mode = Mode::Band, .hz = 900, .q = 1.0f, .tau = 0.025}),
        0.5f);
  return s.Take();
}

Mono AlienDie() {
  Sketch s;
  s.Add(0.0, Tone({.wave = Wave::Saw, .seconds = 0.95, .hz = 440, .endHz = 52,
                   .env = {0.005f, 0.1f, 0.8f, 0.35f}, .vibratoHz = 11.0, .vibratoCents = 90.0,
                   .filterHz = 3200, .filterEndHz = 280}));
  s.Add(0.0, Noise({.seconds = 0.5, .mode = Mode::Low, .hz = 2500, .endHz = 200, .tau = 0.12}),
        0.6f);
  s.Add(0.0, Tone({.seconds = 0.3, .hz = 120, .endHz = 40, .tau = 0.09}), 0.8f);
  // Room processes what the sketch already holds and appends 0.3 s for the tail, so it must follow
  // the last Add; a later layer would stay dry. Here 0.95 s of layers becomes 1.25 s.
  s.Room(0.25f, 0.3);
  return s.Take();
}

// Rising pentatonic sparkles.
void Sparkles(Sketch& s, double from, int count, double spacing, int startMidi, float gain) {
  // Semitone offsets over two octaves. The 11 in the modulus below is this table's length and must
  // change with it; after offset 24 the run drops back to 0.
  static constexpr int kSteps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
  for (int k = 0; k < count; ++k) {
    // From a start of MIDI 84, the sixth sparkle (k = 5) takes offset 12 and lands on 96, an
    // octave up.
    double hz = MidiToHz(startMidi + kSteps[k % 11]);
    s.Add(from + k * spacing, Bell({.hz = hz, .seconds = 0.3, .tau = 0.07}), gain);
  }
}

Mono Grow() {
  Sketch s;
  // This glide and the next start and end exactly an octave apart (380 and 760 Hz, 1560 and 3120
  // Hz), so they blend into one rising voice.
  s.Add(0.0, Tone({.seconds = 0.5, .hz = 380, .endHz = 1560, .env = {0.02f, 0.1f, 0.8f, 0.15f}}),
        0.6f);
  s.Add(0.0, Tone({.wave = Wave::Triangle, .seconds = 0.5, .hz = 760, .endHz = 3120,
                   .env = {0.02f, 0.1f, 0.8f, 0.15f}}), 0.2f);
  Sparkles(s, 0.15, 6, 0.07, 84, 0.4f);
  s.Room(0.2f, 0.3);
  return s.Take();
}

Mono Crowned() {
  Sketch s;
  const char* arp[] = {"C6", "E6", "G6", "C7"};
  // The bells start at 0, 0.08, 0.16 and 0.24 s and so lead into the chord at 0.3 s.
  for (int k = 0; k < 4; ++k) s.Add(0.08 * k, Bell({.hz = Hz(arp[k]), .seconds = 0.5}), 0.6f);
  // Four saws sound at once, so a gain of 0.25 each keeps their sum near that of one full voice.
  for (const char* n : {"C5", "E5", "G5", "C6"}) {
    s.Add(0.3, Tone({.wave = Wave::Saw, .seconds = 0.8, .hz = Hz(n),
                     .env = {0.03f, 0.2f, 0.7f, 0.4f}, .vibratoHz = 5.0, .vibratoCents = 8.0,
                     .filterHz = 3200, .filterEndHz = 1400}), 0.25f);
  }
  Sparkles(s, 0.4, 5, 0.09, 96, 0.25f);
  s.Room(0.3f, 0.4);
  return s.Take();
}

// Each note starts 10 ms after the one before it ends, which keeps the steps apart. The last is
// longer and sinks from C5 to G4.
Mono Die() {
  Sketch s;
  s.Add(0.0, Tone({.wave = Wave::Triangle, .seconds = 0.13, .hz = Hz("G5")}));
  s.Add(0.14, Tone({.wave = Wave::Triangle, .seconds = 0.13, .hz = Hz("E5")}));
  s.Add(0.28, Tone({.wave = Wave::Triangle, .seconds = 0.42, .hz = Hz("C5"), .endHz = Hz("G4"),
                    .env = {0.005f, 0.1f, 0.8f, 0.2f}, .vibratoHz = 6.0,
                    .vibratoCents = 25.0}));
  return s.Take();
}

Mono Popout() {
  Sketch s;
  s.Add(0.0, Bubble(330, 0.08, 3.2));
  s.Add(0.0, Noise({.seconds = 0.03, .mode = Mode::Band, .hz = 1800, .tau = 0.006}), 0.5f);
  s.Add(0.08, Bell({.hz = Hz("A6"), .seconds = 0.2, .tau = 0.05}), 0.3f);
  return s.Take();
}

Mono Toss() {
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.28, .mode = Mode::Band, .hz = 600, .endHz = 3200, .q = 1.4f,
                    .env = {0.08f, 0.05f, 0.7f, 0.12f}}));
  s.Add(0.0, Tone({.seconds = 0.26, .hz = 300, .endHz = 720, .env = {0.05f, 0.05f, 0.7f, 0.1f}}),
        0.3f);
  return s.Take();
}

Mono Spawn() {
  Sketch s;
  s.Add(0.0, Bubble(420, 0.09, 2.4));
  // Bubbles of 700, 920 and 1140 Hz start at 0.09, 0.16 and 0.23 s; each lasts 0.06 s, leaving 10
  // ms between them.
  for (int k = 0; k < 3; ++k) s.Add(0.09 + 0.07 * k, Bubble(700 + 220 * k, 0.06, 1.7), 0.5f);
  s.Add(0.0, Noise({.seconds = 0.2, .mode = Mode::Low, .hz = 1100, .tau = 0.06}), 0.35f);
  return s.Take();
}

Mono Sneeze() {
  Sketch s;
  // "Ah-": a vowel-like buzz swelling up...
  Mono ah = Tone({.wave = Wave::Saw, .seconds = 0.36, .hz = 250, .endHz = 330,
                  .env = {0.25f, 0.05f, 0.9f, 0.06f}, .filterHz = 850,
                  .filterMode = Mode::Band, .q = 2.5f});
  // The vowel ends at 0.36 s and the burst starts at 0.38 s; the short silence between them makes
  // the burst sudden.
  s.Add(0.0, ah, 1.4f);
  s.Add(0.0, Noise({.seconds = 0.36, .mode = Mode::Band, .hz = 1100, .q = 2.0f,
                    .env = {0.25f, 0.05f, 0.9f, 0.06f}}), 0.3f);
  // ...then a sharp "-choo".
  s.Add(0.38, Noise({.seconds = 0.3, .mode = Mode::Band, .hz = 3800, .endHz = 2000, .q = 0.9f,
                     .tau = 0.08}), 1.2f);
  s.Add(0.38, Tone({.seconds = 0.12, .hz = 220, .endHz = 120, .tau = 0.04}), 0.5f);
  return s.Take();
}

Mono GiveBirth() {
  Sketch s;
  s.Add(0.0, Tone({.seconds = 0.16, .hz = Hz("C5"), .env = {0.01f, 0.05f, 0.8f, 0.06f}}), 0.7f);
  s.Add(0.17, Tone({.seconds = 0.3, .hz = Hz("E5"), .endHz = Hz("G5"), .glide = 0.1,
                    .env = {0.01f, 0.05f, 0.8f, 0.15f}, .vibratoHz = 6.0, .vibratoCents = 12.0}),
        0.7f);
  s.Add(0.2, Bell({.hz = Hz("G6"), .seconds = 0.4}), 0.3f);
  for (int k = 0; k < 3; ++k) s.Add(0.3 + 0.08 * k, Bubble(800 + 150 * k, 0.05, 1.7), 0.3f);
  return s.Take();
}

Mono Voracious() {
  Sketch s;
  // The second round comes 0.13 s later with its growl starting at 160 Hz instead of 190, and
  // overlaps the first growl, which runs to 0.16 s.
  for (int k = 0; k < 2; ++k) {
    double at = 0.13 * k;
    // Seeds 10 and 11 give the two snaps different noise, so the second is not a copy of the
    // first.
    s.Add(at, Noise({.seconds = 0.06, .mode = Mode::Band, .hz = 1900, .q = 1.3f, .tau = 0.02,
                     .seed = 10u + k}));
    s.Add(at + 0.02, Tone({.wave = Wave::Saw, .seconds = 0.14, .hz = 190.0 - 30 * k,
                           .endHz = 70, .tau = 0.05, .vibratoHz = 30.0, .vibratoCents = 120.0,
                           .filterHz = 1200}), 1.1f);
  }
  return s.Take();
}

Mono Swim() {
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.4, .mode = Mode::Band, .hz = 350, .endHz = 900, .q = 0.7f,
                    .env = {0.12f, 0.08f, 0.6f, 0.18f}}));
  s.Add(0.18, Bubble(760, 0.05, 1.6), 0.25f);
  s.Add(0.27, Bubble(980, 0.04, 1.6), 0.2f);
  return s.Take();
}

Mono Bubbles() {
  Sketch s;
  // A fixed seed gives the same random spread on every run, so the clip does not change when it is
  // rendered again.
  Rng rng(77);
  double at = 0.0;
  for (int k = 0; k < 8; ++k) {
    s.Add(at, Bubble(rng.Range(420, 1150), rng.Range(0.04f, 0.09f), rng.Range(1.4f, 2.2f)),
          rng.Range(0.4f, 1.0f));
    // Starts are 60 to 130 ms apart and bubbles last 40 to 90 ms, so neighbours may overlap or
    // leave a gap.
    at += rng.Range(0.06f, 0.13f);
  }
  return s.Take();
}

}  // namespace

// The table pairs names with functions, so building it renders no sound. Those functions are
// private to this file, so a new effect needs an entry here to be reached. The table is built on
// the first call and lives until the program ends, which keeps the returned reference valid.
const std::vector<EffectRecipe>& WorldEffects() {
  static const std::vector<EffectRecipe> kRecipes = {
      {"fx_tap", Tap},           {"fx_chomp", Chomp},
      {"fx_eat", Eat},           {"fx_bite", Bite},
      {"fx_splash", Splash},     {"fx_drop", Drop},
      {"fx_laser", Laser},       {"fx_laser2", Laser2},
      {"fx_laser3", Laser3},     {"fx_alien_warning", AlienWarning},
      {"fx_alien_spawn", AlienSpawn}, {"fx_alien_hurt", AlienHurt},
      {"fx_alien_die", AlienDie}, {"fx_grow", Grow},
      {"fx_crowned", Crowned},   {"fx_die", Die},
      {"fx_popout", Popout},     {"fx_toss", Toss},
      {"fx_spawn", Spawn},       {"fx_sneeze", Sneeze},
      {"fx_GiveBirth", GiveBirth}, {"fx_Voracious", Voracious},
      {"fx_swim", Swim},         {"fx_bubbles", Bubbles},
  };
  return kRecipes;
}

}  // namespace aq::soundbake
