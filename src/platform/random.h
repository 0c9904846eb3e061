#pragma once
// Random numbers with our own generator (PCG32) and our own mapping to ranges, so one seed gives
// the same run on every compiler and standard library.
#include <cstdint>

namespace aq {

// An independent stream; the global Random functions use one of these.
class Rng {
 public:
  // The reference seeding: one step, add the seed, one more step. constexpr so the global
  // generator is ready before any static initialiser draws from it.
  constexpr explicit Rng(uint64_t seed) {
    Step();
    state_ += seed;
    Step();
  }
  uint32_t NextU32();
  // Uniform in [0, 1], both ends included.
  float Value();
  // Uniform between a and b, both ends included; a > b is fine.
  float Range(float a, float b);
  // Uniform integer in [a, b); a when b <= a.
  int Range(int a, int b);

  // Top 24 bits of a draw mapped onto [0, 1]: 0 -> 0.0, all ones -> exactly 1.0.
  static float ToUnit(uint32_t bits);
  // The point t in [0, 1] of the way from a to b; t = 0 and t = 1 give a and b exactly.
  static float Lerp(float a, float b, float t);

 private:
  static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
  // Stream 54 of the PCG reference demo, so our first numbers can be checked against its output.
  static constexpr uint64_t kIncrement = (54ULL << 1) | 1ULL;
  constexpr void Step() { state_ = state_ * kMultiplier + kIncrement; }
  uint64_t state_ = 0;
};

// The one seeded generator of a run (seed 0 until Seed is called).
namespace Random {
void Seed(uint64_t seed);
float Range(float a, float b);
int Range(int a, int b);
float Value();
uint32_t NextU32();
}  // namespace Random

}  // namespace aq
