#pragma once
// Filters for shaping voices; cutoffs may move on every sample for sweeps.

namespace aq::soundbake {

// State-variable filter (topology-preserving transform): stays stable while its cutoff sweeps.
class Svf {
 public:
  enum class Mode { Low, High, Band, Notch };
  explicit Svf(Mode mode, float q = 0.707f);
  float Next(float x, float cutoffHz);

 private:
  Mode mode_ = Mode::Low;
  float k_ = 1.414f;
  float lastCutoff_ = -1.0f;
  float g_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

// One-pole low pass, cheap smoothing (damping inside delays, tone controls).
class OnePole {
 public:
  explicit OnePole(float cutoffHz);
  float Next(float x);
  // High-pass output of the same pole: removes DC and rumble.
  float NextHigh(float x) { return x - Next(x); }

 private:
  float coeff_ = 1.0f;
  float state_ = 0.0f;
};

}  // namespace aq::soundbake
