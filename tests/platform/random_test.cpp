#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace aq {
namespace {

// PCG32 on stream 54 gives these for seed 42, the same as the reference demo's published run
// (recomputed from the recurrence by a separate script). Changing the algorithm or the seeding
// changes every seeded run, so it must be a deliberate edit here.
TEST(Random, MatchesReferenceSequence) {
  Rng rng(42);
  const uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                               0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
  for (uint32_t e : expected) EXPECT_EQ(rng.NextU32(), e);

  Rng zero(0);
  EXPECT_EQ(zero.NextU32(), 0x47c28b93u);
  EXPECT_EQ(zero.NextU32(), 0xb98f6a27u);
}

TEST(Random, RangeMappingIsPinned) {
  // Seed 7 through the multiply-shift mapping and the 24-bit unit mapping.
  Rng ints(7);
  const int expectedInts[] = {6, 4, 0, 7, 7, 4, 8, 7};
  for (int e : expectedInts) EXPECT_EQ(ints.Range(0, 10), e);
  Rng floats(7);
  EXPECT_FLOAT_EQ(floats.Value(), 0.6419178f);
  EXPECT_FLOAT_EQ(floats.Value(), 0.4226455f);
  EXPECT_FLOAT_EQ(floats.Value(), 0.0997889f);
}

TEST(Random, SameSeedSameStream) {
  Rng a(123456789), b(123456789), c(123456790);
  int differ = 0;
  for (int i = 0; i < 1000; ++i) {
    uint32_t x = a.NextU32();
    ASSERT_EQ(x, b.NextU32());
    differ += x != c.NextU32();
  }
  EXPECT_GT(differ, 990);

  // The global generator is the same algorithm, and reseeding restarts it.
  Random::Seed(99);
  std::vector<uint32_t> first;
  for (int i = 0; i < 8; ++i) first.push_back(Random::NextU32());
  Random::Seed(99);
  Rng same(99);
  for (uint32_t x : first) {
    EXPECT_EQ(Random::NextU32(), x);
    EXPECT_EQ(same.NextU32(), x);
  }
}

TEST(Random, IntRangeStaysInsideAndReachesBothEnds) {
  struct Case {
    int a, b;
  };
  const Case cases[] = {
      {0, 3}, {-5, -2}, {-1, 1}, {10, 11}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
  Rng rng(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
    std::vector<int> seen(static_cast<size_t>(static_cast<int64_t>(c.b) - c.a), 0);
    for (int i = 0; i < 2000; ++i) {
      int v = rng.Range(c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LT(v, c.b);
      ++seen[static_cast<size_t>(static_cast<int64_t>(v) - c.a)];
    }
    for (int n : seen) EXPECT_GT(n, 0);
  }
  for (int i = 0; i < 2000; ++i) {
    int v = rng.Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(Random, EmptyOrReversedIntRangeGivesLowerArgument) {
  Rng rng(1);
  EXPECT_EQ(rng.Range(5, 5), 5);
  EXPECT_EQ(rng.Range(5, 3), 5);
  EXPECT_EQ(rng.Range(INT_MAX, INT_MIN), INT_MAX);
  Random::Seed(1);
  EXPECT_EQ(Random::Range(-7, -7), -7);
}

TEST(Random, IntRangeHasNoBiasOnWideSpans) {
  // A span of 3 * 2^30: plain modulo would give the lowest third half the draws, and
  // multiply-shift without rejection would give every third value twice the weight.
  const int64_t span = 3LL << 30;
  const int a = INT_MIN;
  const int b = static_cast<int>(a + span);
  Rng rng(2024);
  const int n = 60000;
  int lowThird = 0, multipleOfThree = 0;
  for (int i = 0; i < n; ++i) {
    int64_t off = static_cast<int64_t>(rng.Range(a, b)) - a;
    ASSERT_GE(off, 0);
    ASSERT_LT(off, span);
    lowThird += off < (1LL << 30);
    multipleOfThree += off % 3 == 0;
  }
  EXPECT_NEAR(lowThird / double(n), 1.0 / 3.0, 0.02);
  EXPECT_NEAR(multipleOfThree / double(n), 1.0 / 3.0, 0.02);
}

TEST(Random, SmallRangesAreRoughlyUniform) {
  Rng rng(77);
  const int bins = 10, n = 100000;
  std::vector<int> counts(bins, 0), floatCounts(bins, 0);
  for (int i = 0; i < n; ++i) {
    ++counts[rng.Range(0, bins)];
    ++floatCounts[std::min(bins - 1, static_cast<int>(rng.Value() * bins))];
  }
  auto chiSquare = [&](const std::vector<int>& c) {
    double expected = double(n) / bins, sum = 0;
    for (int x : c) sum += (x - expected) * (x - expected) / expected;
    return sum;
  };
  // 9 degrees of freedom: 27.9 is the 0.1% tail; a broken mapping lands in the thousands.
  EXPECT_LT(chiSquare(counts), 40.0);
  EXPECT_LT(chiSquare(floatCounts), 40.0);
}

TEST(Random, FloatRangeIsClosedAtBothEnds) {
  EXPECT_EQ(Rng::ToUnit(0u), 0.0f);
  EXPECT_EQ(Rng::ToUnit(0xFFu), 0.0f);  // only the top 24 bits count
  EXPECT_EQ(Rng::ToUnit(0xFFFFFFFFu), 1.0f);
  EXPECT_EQ(Rng::ToUnit(0xFFFFFF00u), 1.0f);
  EXPECT_LT(Rng::ToUnit(0xFFFFFE00u), 1.0f);
  EXPECT_GT(Rng::ToUnit(0x100u), 0.0f);

  // Ends come out exactly, also for values whose difference does not round back.
  const float pairs[][2] = {
      {0.1f, 0.3f}, {-1.0f, 1.0f}, {2.0f, -3.5f}, {1e-7f, 1e7f}, {5.0f, 5.0f}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(std::to_string(p[0]) + ", " + std::to_string(p[1]));
    EXPECT_EQ(Rng::Lerp(p[0], p[1], 0.0f), p[0]);
    EXPECT_EQ(Rng::Lerp(p[0], p[1], 1.0f), p[1]);
    float lo = std::min(p[0], p[1]), hi = std::max(p[0], p[1]);
    for (float t : {1e-7f, 0.25f, 0.5f, 0.9999999f}) {
      float v = Rng::Lerp(p[0], p[1], t);
      EXPECT_GE(v, lo);
      EXPECT_LE(v, hi);
    }
  }
}

TEST(Random, FloatDrawsCoverTheRange) {
  struct Case {
    float a, b;
  };
  const Case cases[] = {{0.0f, 1.0f}, {-2.0f, 3.0f}, {3.0f, -2.0f}, {0.1f, 0.3f}, {4.0f, 4.0f}};
  Rng rng(31337);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    float seenMin = hi, seenMax = lo;
    double sum = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
      float v = rng.Range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      seenMin = std::min(seenMin, v);
      seenMax = std::max(seenMax, v);
      sum += v;
    }
    float width = hi - lo;
    EXPECT_LE(seenMin - lo, width * 1e-4f);
    EXPECT_LE(hi - seenMax, width * 1e-4f);
    EXPECT_NEAR(sum / n, (lo + hi) / 2.0, width * 0.01 + 1e-6);
  }
  Random::Seed(3);
  for (int i = 0; i < 1000; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    float r = Random::Range(10.0f, -10.0f);
    ASSERT_GE(r, -10.0f);
    ASSERT_LE(r, 10.0f);
  }
}

}  // namespace
}  // namespace aq
