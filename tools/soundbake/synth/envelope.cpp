/*
 * Computes a note's level at a given time, either as an attack, decay, sustain and release shape
 * or as a struck, exponentially dying one.
 */
#include "synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace aq::soundbake {

namespace {

// Level before release at time t (held notes, or the level release starts from).
double Held(const Adsr& e, double t) {
  if (t < 0.0) return 0.0;
  if (t < e.attack) return t / e.attack;
  double d = t - e.attack;
  if (d < e.decay) {
    double u = 1.0 - d / e.decay;
    return e.sustain + (1.0 - e.sustain) * u * u;
  }
  return e.sustain;
}

}  // namespace

float Adsr::At(double t, double hold) const {
  if (t < 0.0) return 0.0f;
  if (t < hold) return static_cast<float>(Held(*this, t));
  double r = t - hold;
  if (r >= release) return 0.0f;
  double u = 1.0 - r / release;
  // Release starts from the level reached at hold: halfway through a 0.01 s attack that is 0.5,
  // and halfway through the release a quarter of it remains.
  return static_cast<float>(Held(*this, hold) * u * u);
}

float Strike(double t, double tau, double attack) {
  if (t < 0.0) return 0.0f;
  double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
  return static_cast<float>(rise * std::exp(-t / tau));
}

}  // namespace aq::soundbake
