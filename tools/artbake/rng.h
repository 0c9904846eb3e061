#pragma once
// Small seeded generator so scattered details (bubbles, sand, pebbles) land the same on every bake.

#include <cstdint>

namespace aq {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

  uint32_t Next() {
    // splitmix64: tiny and well mixed.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }

  // Uniform in [a, b).
  double Range(double a, double b) { return a + (b - a) * (Next() / 4294967296.0); }

 private:
  uint64_t state_;
};

}  // namespace aq
