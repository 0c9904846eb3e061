#pragma once
// Room and echo: what makes dry voices sound like they are under water rather than in a box.
#include <array>
#include <cstddef>
#include <vector>

#include "synth/filter.h"

namespace aq::soundbake {

// Circular delay line of a fixed length in frames.
class DelayLine {
 public:
  explicit DelayLine(int frames);
  // The sample written `frames` calls ago.
  float Read() const { return buffer_[pos_]; }
  void Write(float x);

 private:
  std::vector<float> buffer_;
  size_t pos_ = 0;
};

// Stereo echo that bounces between left and right, darker on every repeat.
class PingPong {
 public:
  PingPong(double seconds, float feedback, float dampHz = 3500.0f);
  void Next(float in, float& left, float& right);

 private:
  DelayLine lineL_, lineR_;
  OnePole toneL_, toneR_;
  float feedback_ = 0.0f;
};

// Small diffuse reverb: parallel damped combs into series allpasses, per side with offset lengths
// so left and right decorrelate.
class Reverb {
 public:
  // size 0..1 sets the decay, damping 0..1 darkens the tail.
  Reverb(float size, float damping);
  void Next(float in, float& left, float& right);

 private:
  struct Comb {
    DelayLine line;
    float store = 0.0f;
  };
  struct Side {
    std::vector<Comb> combs;
    std::vector<DelayLine> allpasses;
  };
  float Process(Side& side, float in);

  std::array<Side, 2> sides_;
  float feedback_ = 0.0f;
  float damp_ = 0.0f;
};

}  // namespace aq::soundbake
