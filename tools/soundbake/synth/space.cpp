#include "synth/space.h"

#include <algorithm>

#include "synth/dsp.h"

namespace aq::soundbake {

DelayLine::DelayLine(int frames) : buffer(std::max(frames, 1), 0.0f) {}

void DelayLine::Write(float x) {
  buffer[pos] = x;
  if (++pos == buffer.size()) pos = 0;
}

PingPong::PingPong(double seconds, float feedback, float dampHz)
    : lineL(Frames(seconds)), lineR(Frames(seconds)), toneL(dampHz), toneR(dampHz),
      feedback(feedback) {}

void PingPong::Next(float in, float& left, float& right) {
  left = lineL.Read();
  right = lineR.Read();
  lineL.Write(in + feedback * toneR.Next(right));
  lineR.Write(feedback * toneL.Next(left));
}

namespace {

// Mutually prime-ish lengths in frames; the right side is offset so the two decorrelate.
constexpr std::array<int, 8> kCombFrames = {1123, 1187, 1279, 1361, 1423, 1493, 1559, 1621};
constexpr std::array<int, 4> kAllpassFrames = {557, 443, 337, 227};
constexpr int kStereoSpread = 29;
constexpr float kInputGain = 0.02f;
constexpr float kAllpassGain = 0.5f;

}  // namespace

Reverb::Reverb(float size, float damping)
    : feedback(0.70f + 0.28f * std::clamp(size, 0.0f, 1.0f)),
      damp(0.05f + 0.5f * std::clamp(damping, 0.0f, 1.0f)) {
  for (int s = 0; s < 2; ++s) {
    int offset = s * kStereoSpread;
    for (int n : kCombFrames) sides[s].combs.push_back(Comb{DelayLine(n + offset)});
    for (int n : kAllpassFrames) sides[s].allpasses.emplace_back(n + offset);
  }
}

float Reverb::Process(Side& side, float in) {
  float out = 0.0f;
  for (Comb& c : side.combs) {
    float y = c.line.Read();
    c.store = y * (1.0f - damp) + c.store * damp;
    c.line.Write(in + c.store * feedback);
    out += y;
  }
  for (DelayLine& a : side.allpasses) {
    float buffered = a.Read();
    a.Write(out + buffered * kAllpassGain);
    out = buffered - out;
  }
  return out;
}

void Reverb::Next(float in, float& left, float& right) {
  float x = in * kInputGain;
  left = Process(sides[0], x);
  right = Process(sides[1], x);
}

}  // namespace aq::soundbake
