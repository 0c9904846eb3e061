#pragma once
// Basic building blocks every voice is made of: sample rate, pitch maths, seeded noise, oscillators.
#include <cstdint>
#include <vector>

namespace aq::soundbake {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// One channel of samples at kSampleRate, nominally in [-1, 1].
using Mono = std::vector<float>;

// Whole frames covering `seconds` (rounded to nearest).
int Frames(double seconds);
// Equal-tempered pitch: MIDI 69 is A4 at 440 Hz.
double MidiToHz(double midi);
float DbToGain(float db);
float GainToDb(float gain);

// Xorshift64* generator: each clip seeds its own so a bake is bit-for-bit repeatable.
class Rng {
 public:
  explicit Rng(uint64_t seed);
  uint64_t Next();
  // Uniform in [0, 1).
  float Uniform();
  // Uniform in [a, b).
  float Range(float a, float b);
  // Uniform in [-1, 1): white noise.
  float Bipolar();

 private:
  uint64_t state_ = 1;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse25, Noise };

// Oscillator whose frequency may change on every sample (sweeps, vibrato). Saw and pulse edges are
// smoothed with polyBLEP so high notes do not alias into harsh whistles.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double startPhase = 0.0, uint64_t seed = 1);
  float Next(double hz);

 private:
  Wave wave_ = Wave::Sine;
  double phase_ = 0.0;
  Rng rng_{1};
};

// Exponential glide from `from` to `to` reaching it at `time` seconds, flat after.
double Glide(double from, double to, double t, double time);

}  // namespace aq::soundbake
