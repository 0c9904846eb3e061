#pragma once
// Scratch pad for layering voices at times, growing as layers land later.
#include "synth/dsp.h"

namespace aq::soundbake {

class Sketch {
 public:
  // Adds `m` × gain starting `at` seconds in.
  void Add(double at, const Mono& m, float gain = 1.0f);
  // Appends a mono reverb tail of `tailSeconds`, `wet` of the reverb mixed with the dry sound.
  void Room(float wet, double tailSeconds, float size = 0.5f, float damping = 0.4f);
  Mono& Samples() { return buffer_; }
  Mono Take() { return std::move(buffer_); }

 private:
  Mono buffer_;
};

// Frequency of a note name such as "E6".
double Hz(const char* note);

}  // namespace aq::soundbake
