/*
 * Checks the synthesis building blocks by numbers: pitch and gain conversion, random numbers,
 * oscillators, envelopes, filters, mixing, echo and reverb. Oscillators, filters and effects keep
 * state between calls, so they are fed sample by sample and judged on the collected output. Mixing
 * helpers work in place on short buffers whose results can be worked out by hand. Where the exact
 * samples are not the point, the tests set bounds instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "synth/dsp.h"
#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/mixer.h"
#include "synth/space.h"

namespace aq::soundbake {
namespace {

int UpwardZeroCrossings(const Mono& m) {
  int n = 0;
  // Only a step from below zero to zero or above counts, so a wave that starts at zero does not
  // count its first cycle.
  for (size_t i = 1; i < m.size(); ++i) n += m[i - 1] < 0.0f && m[i] >= 0.0f;
  return n;
}

Mono Sine(double hz, double seconds, float amp = 1.0f) {
  Mono m(Frames(seconds));
  Oscillator o(Wave::Sine);
  for (float& x : m) x = amp * o.Next(hz);
  return m;
}

TEST(Pitch, MidiAndDecibels) {
  // Note 69 is the 440 Hz reference, and twelve notes up doubles it.
  EXPECT_DOUBLE_EQ(MidiToHz(69), 440.0);
  EXPECT_NEAR(MidiToHz(60), 261.6256, 1e-3);
  EXPECT_NEAR(MidiToHz(81), 880.0, 1e-9);
  EXPECT_NEAR(DbToGain(-6.0206f), 0.5f, 1e-4);
  EXPECT_NEAR(GainToDb(DbToGain(-3.0f)), -3.0f, 1e-4);
}

TEST(Rng, SeedsAreRepeatableAndDistinct) {
  Rng a(7), b(7), c(8);
  bool differs = false;
  double sum = 0.0;
  for (int i = 0; i < 10000; ++i) {
    float x = a.Uniform();
    EXPECT_EQ(x, b.Uniform());
    // "|=" does not short-circuit, so the third generator advances on every pass and stays in step
    // with the other two.
    differs |= x != c.Uniform();
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
    sum += x;
  }
  EXPECT_TRUE(differs);
  // The mean of 10000 uniform values strays by about 0.003, so 0.02 leaves ample room.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Oscillator, EveryWaveRunsAtItsPitchWithinRange) {
  for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
    Oscillator o(w);
    // One second of samples makes the number of crossings equal the frequency, give or take the
    // cycle cut at either end.
    Mono m(kSampleRate);
    float lo = 0.0f, hi = 0.0f;
    for (float& x : m) {
      x = o.Next(441.0);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    EXPECT_NEAR(UpwardZeroCrossings(m), 441, 2) << static_cast<int>(w);
    // Edge smoothing may overshoot a touch, never much.
    EXPECT_GT(hi, 0.9f) << static_cast<int>(w);
    EXPECT_LT(hi, 1.15f) << static_cast<int>(w);
    EXPECT_LT(lo, -0.9f) << static_cast<int>(w);
  }
}

TEST(Oscillator, SineAndTriangleStartAtZero) {
  // Voices start from silence; a wave that starts at ±1 would need the envelope to hide it.
  for (Wave w : {Wave::Sine, Wave::Triangle}) {
    Oscillator o(w);
    EXPECT_NEAR(o.Next(440.0), 0.0f, 1e-6) << static_cast<int>(w);
    EXPECT_GT(o.Next(440.0), 0.0f) << static_cast<int>(w);
  }
}

TEST(Adsr, SegmentsMeetWithoutSteps) {
  // The values are attack, decay, sustain level and release. The peak falls at 0.01 s, the sustain
  // level is reached by 0.11 s, and the release runs from 0.3 s to 0.5 s.
  Adsr e{0.01f, 0.1f, 0.5f, 0.2f};
  const double hold = 0.3;
  EXPECT_FLOAT_EQ(e.At(0.0, hold), 0.0f);
  EXPECT_NEAR(e.At(0.01, hold), 1.0f, 1e-3);
  EXPECT_NEAR(e.At(0.2, hold), 0.5f, 1e-6);
  EXPECT_NEAR(e.At(hold + 0.2, hold), 0.0f, 1e-9);
  EXPECT_FLOAT_EQ(e.At(-0.1, hold), 0.0f);
  // Largest change between neighbouring samples over the whole note is tiny: no clicks.
  float worst = 0.0f;
  // The scan runs ten samples past the end, so a jump on the very last step to silence is caught
  // too.
  for (int i = 1; i < Frames(e.Length(hold)) + 10; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    worst = std::max(worst, std::abs(e.At(t, hold) - e.At(t - 1.0 / kSampleRate, hold)));
  }
  EXPECT_LT(worst, 0.003f);
}

TEST(Adsr, ReleaseBeforeTheAttackEndsStartsFromWhereItWas) {
  Adsr e{0.1f, 0.1f, 0.5f, 0.1f};
  const double hold = 0.05;  // let go half way up
  // 0.05 s into a 0.1 s attack the level is 0.5, and the release has to start from there.
  EXPECT_NEAR(e.At(hold, hold), 0.5f, 1e-3);
  EXPECT_LT(e.At(hold + 0.05, hold), 0.5f);
  EXPECT_NEAR(e.At(hold + 0.1, hold), 0.0f, 1e-9);
}

TEST(Svf, EachModePassesAndStopsWhatItShould) {
  struct Case {
    Svf::Mode mode;
    double hz;
    float minGain;
    float maxGain;
  };
  // The cutoff is 1000 Hz throughout. At eight times that, a second-order low-pass leaves about
  // 1/64, or 0.016, which fits under 0.03; a first-order slope would leave about 1/8 and fail.
  const Case cases[] = {
      {Svf::Mode::Low, 100, 0.95f, 1.05f},  {Svf::Mode::Low, 8000, 0.0f, 0.03f},
      {Svf::Mode::High, 100, 0.0f, 0.03f},  {Svf::Mode::High, 8000, 0.95f, 1.05f},
      {Svf::Mode::Band, 1000, 0.6f, 0.75f}, {Svf::Mode::Band, 8000, 0.0f, 0.2f},
      {Svf::Mode::Notch, 1000, 0.0f, 0.05f}, {Svf::Mode::Notch, 8000, 0.9f, 1.05f},
  };
  for (const Case& c : cases) {
    Svf f(c.mode);
    Mono in = Sine(c.hz, 0.5), out(in.size());
    for (size_t i = 0; i < in.size(); ++i) out[i] = f.Next(in[i], 1000.0f);
    out.erase(out.begin(), out.begin() + Frames(0.1));  // settle
    // The input has amplitude 1, so the settled output's peak is the gain itself. Without the cut
    // above, the filter's start-up transient could set the peak.
    float gain = Peak(out);
    EXPECT_GE(gain, c.minGain) << static_cast<int>(c.mode) << " at " << c.hz;
    EXPECT_LE(gain, c.maxGain) << static_cast<int>(c.mode) << " at " << c.hz;
  }
}

TEST(Mixer, MixIntoClipsToTheDestination) {
  Mono dst(4, 0.0f);
  // Samples 1 and 2 land on indexes 2 and 3, doubled, and the third falls off the end. At offset
  // −2 below, only the 3 reaches index 0.
  MixInto(dst, Mono{1, 2, 3}, 2, 2.0f);
  EXPECT_EQ(dst, (Mono{0, 0, 2, 4}));
  MixInto(dst, Mono{1, 2, 3}, -2, 1.0f);
  EXPECT_EQ(dst, (Mono{3, 0, 2, 4}));
  MixInto(dst, Mono{1}, 9, 1.0f);
  EXPECT_EQ(dst, (Mono{3, 0, 2, 4}));
}

TEST(Mixer, PanKeepsPowerAndSides) {
  struct Case {
    float pan;
    float left;
    float right;
  };
  // The squares of the two gains add up to 2 at each position: 1 + 1 in the centre, 1.4142² + 0 at
  // a side.
  const Case cases[] = {{0.0f, 1.0f, 1.0f}, {-1.0f, 1.4142f, 0.0f}, {1.0f, 0.0f, 1.4142f}};
  for (const Case& c : cases) {
    Stereo s(1);
    MixInto(s, Mono{1.0f}, 0, 1.0f, c.pan);
    EXPECT_NEAR(s.left[0], c.left, 1e-3) << c.pan;
    EXPECT_NEAR(s.right[0], c.right, 1e-3) << c.pan;
  }
}

TEST(Mixer, WrapTailFoldsEverythingPastTheLoopOntoItsStart) {
  struct Case {
    Mono in;
    int loop;
    Mono out;
  };
  // Each sample is added at its index modulo the loop length: with loop 3, 4 joins 1 and 5 joins
  // 2.
  const Case cases[] = {
      {{1, 2, 3, 4, 5}, 3, {5, 7, 3}},
      {{1, 1, 1, 1, 1, 1, 1}, 2, {4, 3}},  // a tail longer than the loop wraps again
      {{1, 2}, 4, {1, 2, 0, 0}},           // shorter than the loop: padded with silence
  };
  for (const Case& c : cases) {
    Mono m = c.in;
    WrapTail(m, c.loop);
    EXPECT_EQ(m, c.out);
  }
}

TEST(Mixer, FadeEdgesEndsOnZeroAndNormaliseHitsTheTarget) {
  Mono m(1000, 0.5f);
  FadeEdges(m, 0.001, 0.002);
  EXPECT_FLOAT_EQ(m.front(), 0.0f);
  EXPECT_NEAR(m.back(), 0.0f, 1e-3);
  EXPECT_FLOAT_EQ(m[500], 0.5f);
  NormalisePeak(m, -3.0f);
  EXPECT_NEAR(Peak(m), DbToGain(-3.0f), 1e-6);
  // Silence has no peak to scale up, so it must stay silent instead of turning into infinities or
  // NaN.
  Mono silent(10, 0.0f);
  NormalisePeak(silent, -3.0f);
  EXPECT_EQ(Peak(silent), 0.0f);
}

TEST(Space, PingPongBouncesLeftThenRightAndFades) {
  const double delay = 0.01;
  PingPong echo(delay, 0.5f, 20000.0f);
  const int d = Frames(delay);
  std::vector<float> l, r;
  for (int i = 0; i < 4 * d + 1; ++i) {
    float a = 0.0f, b = 0.0f;
    // A single impulse goes in, so anything heard later is an echo.
    echo.Next(i == 0 ? 1.0f : 0.0f, a, b);
    l.push_back(a);
    r.push_back(b);
  }
  // The first echo returns at full level on the left only. The next comes one delay later on the
  // right, scaled by at most 0.5, and the third is weaker again.
  EXPECT_NEAR(l[d], 1.0f, 1e-6);
  EXPECT_EQ(r[d], 0.0f);
  EXPECT_GT(r[2 * d], 0.3f);
  EXPECT_LT(r[2 * d], 0.5f + 1e-6f);
  EXPECT_LT(l[3 * d], r[2 * d]);
}

TEST(Space, ReverbTailDecaysAndDiffersBetweenSides) {
  Reverb room(0.6f, 0.4f);
  double first = 0.0, last = 0.0, difference = 0.0;
  const int n = Frames(3.0);
  for (int i = 0; i < n; ++i) {
    float l = 0.0f, r = 0.0f;
    room.Next(i == 0 ? 1.0f : 0.0f, l, r);
    // Energy in the first half second is compared with the last half second of three; the limit of
    // 0.01 demands a drop of at least 20 dB.
    if (i < Frames(0.5)) first += l * l;
    if (i >= n - Frames(0.5)) last += l * l;
    difference += std::abs(l - r);
  }
  EXPECT_GT(first, 0.0);
  EXPECT_LT(last, first * 0.01);
  EXPECT_GT(difference, 0.0);
}

}  // namespace
}  // namespace aq::soundbake
