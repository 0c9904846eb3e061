/*
 * Echo and reverb built from circular delay lines, run one sample at a time. Each Next returns
 * only the delayed signal, so the caller mixes in the dry one.
 */
#include "synth/space.h"

#include <algorithm>

#include "synth/dsp.h"

namespace aq::soundbake {

DelayLine::DelayLine(int frames) : buffer_(std::max(frames, 1), 0.0f) {}

void DelayLine::Write(float x) {
  buffer_[pos_] = x;
  if (++pos_ == buffer_.size()) pos_ = 0;
}

PingPong::PingPong(double seconds, float feedback, float dampHz)
    : lineL_(Frames(seconds)), lineR_(Frames(seconds)), toneL_(dampHz), toneR_(dampHz),
      feedback_(feedback) {}

void PingPong::Next(float in, float& left, float& right) {
  // Both reads come first because Write overwrites the very slot that Read returns.
  left = lineL_.Read();
  right = lineR_.Read();
  // The input enters only the left line, so a click is heard left after one delay and right after
  // two.
  lineL_.Write(in + feedback_ * toneR_.Next(right));
  lineR_.Write(feedback_ * toneL_.Next(left));
}

namespace {

// Mutually prime-ish lengths in frames; the right side is offset so the two decorrelate.
constexpr std::array<int, 8> kCombFrames = {1123, 1187, 1279, 1361, 1423, 1493, 1559, 1621};
constexpr std::array<int, 4> kAllpassFrames = {557, 443, 337, 227};
constexpr int kStereoSpread = 29;
constexpr float kInputGain = 0.02f;
constexpr float kAllpassGain = 0.5f;

}  // namespace

// Feedback spans 0.70 to 0.98; staying below 1 is what makes the tail die out.
Reverb::Reverb(float size, float damping)
    : feedback_(0.70f + 0.28f * std::clamp(size, 0.0f, 1.0f)),
      damp_(0.05f + 0.5f * std::clamp(damping, 0.0f, 1.0f)) {
  for (int s = 0; s < 2; ++s) {
    int offset = s * kStereoSpread;
    for (int n : kCombFrames) sides_[s].combs.push_back(Comb{DelayLine(n + offset)});
    for (int n : kAllpassFrames) sides_[s].allpasses.emplace_back(n + offset);
  }
}

float Reverb::Process(Side& side, float in) {
  float out = 0.0f;
  for (Comb& c : side.combs) {
    float y = c.line.Read();
    // The low-passed value goes only into the loop, so highs fade faster with each pass.
    c.store = y * (1.0f - damp_) + c.store * damp_;
    c.line.Write(in + c.store * feedback_);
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
  left = Process(sides_[0], x);
  right = Process(sides_[1], x);
}

}  // namespace aq::soundbake
