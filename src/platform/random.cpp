#include "platform/random.h"

#include <algorithm>

namespace aq {
namespace {
constinit Rng g_random(0);
}  // namespace

uint32_t Rng::NextU32() {
  uint64_t old = state_;
  Step();
  auto xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
  auto rot = static_cast<uint32_t>(old >> 59);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float Rng::ToUnit(uint32_t bits) {
  // 24 bits fit a float mantissa exactly, so every step is representable and 1.0 is reachable.
  return static_cast<float>(bits >> 8) / 16777215.0f;
}

float Rng::Lerp(float a, float b, float t) {
  if (t <= 0.0f) return a;
  if (t >= 1.0f) return b;
  double v = static_cast<double>(a) + (static_cast<double>(b) - a) * t;
  // Rounding to float must not step outside the pair.
  return std::clamp(static_cast<float>(v), std::min(a, b), std::max(a, b));
}

float Rng::Value() { return ToUnit(NextU32()); }

float Rng::Range(float a, float b) { return Lerp(a, b, Value()); }

int Rng::Range(int a, int b) {
  if (b <= a) return a;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  // Multiply-shift with rejection of the short tail (Lemire), so every value is equally likely.
  uint64_t m = static_cast<uint64_t>(NextU32()) * span;
  auto low = static_cast<uint32_t>(m);
  if (low < span) {
    uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      m = static_cast<uint64_t>(NextU32()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(m >> 32));
}

namespace Random {
void Seed(uint64_t seed) { g_random = Rng(seed); }
float Range(float a, float b) { return g_random.Range(a, b); }
int Range(int a, int b) { return g_random.Range(a, b); }
float Value() { return g_random.Value(); }
uint32_t NextU32() { return g_random.NextU32(); }
}  // namespace Random

}  // namespace aq
