#pragma once
// Putting voices together: mixing at offsets, panning, loop wrapping and final levels.
#include "synth/dsp.h"

namespace aq::soundbake {

struct Stereo {
  Mono left, right;
  explicit Stereo(int frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
  int Frames() const { return static_cast<int>(left.size()); }
};

// Adds src × gain into dst from frame `offset`; what falls outside dst is dropped.
void MixInto(Mono& dst, const Mono& src, int offset, float gain = 1.0f);
// Same into a stereo bus with equal-power pan (−1 left, 0 centre, 1 right).
void MixInto(Stereo& dst, const Mono& src, int offset, float gain, float pan);

// Folds everything past `loopFrames` back onto the start and makes the buffer exactly that long,
// so a note still ringing at the loop's end is heard over the start of the next pass.
void WrapTail(Mono& buffer, int loopFrames);

float Peak(const Mono& buffer);
float Rms(const Mono& buffer);
void Scale(Mono& buffer, float gain);
// Scales so the loudest sample sits at `db` dBFS; a silent buffer is left alone.
void NormalisePeak(Mono& buffer, float db);
void NormalisePeak(Stereo& buffer, float db);

// Raised-cosine fades at both ends so a clip starts and stops on zero.
void FadeEdges(Mono& buffer, double inSeconds, double outSeconds);
// Gentle saturation that rounds peaks; `drive` 1 is nearly clean.
void SoftClip(Mono& buffer, float drive);
// Removes DC and sub-audio rumble that a pitch-dropping voice leaves behind.
void RemoveDc(Mono& buffer, float cutoffHz = 25.0f);

}  // namespace aq::soundbake
