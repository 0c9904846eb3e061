/*
 * Sums mono layers into one buffer that grows to fit whichever ends last, and can add a reverb
 * tail.
 */
#include "clips/sketch.h"

#include "synth/mixer.h"
#include "synth/sequencer.h"
#include "synth/space.h"

namespace aq::soundbake {

void Sketch::Add(double at, const Mono& m, float gain) {
  int offset = Frames(at);
  if (buffer_.size() < offset + m.size()) buffer_.resize(offset + m.size(), 0.0f);
  MixInto(buffer_, m, offset, gain);
}

void Sketch::Room(float wet, double tailSeconds, float size, float damping) {
  // The silence must be in place before the reverb runs, or its tail would have nowhere to ring.
  buffer_.resize(buffer_.size() + Frames(tailSeconds), 0.0f);
  Reverb reverb(size, damping);
  for (float& x : buffer_) {
    float l = 0.0f, r = 0.0f;
    reverb.Next(x, l, r);
    x += wet * 0.5f * (l + r);
  }
}

double Hz(const char* note) { return MidiToHz(ParseNote(note)); }

}  // namespace aq::soundbake
