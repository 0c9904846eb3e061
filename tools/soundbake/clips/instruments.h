#pragma once
// The band: pitched instruments and drums the songs are scored for.
#include <cstdint>

#include "synth/dsp.h"

namespace aq::soundbake {

enum class Instrument {
  Marimba,     // wooden, warm, short
  Pluck,       // bright plucked string
  SquareLead,  // rounded chip-like lead with vibrato
  Flute,       // breathy sine with vibrato
  Glock,       // glockenspiel
  EPiano,      // FM electric piano
  SawLead,     // fat two-saw lead for the fights
  PluckBass,   // round plucked bass
  SubBass,     // soft sine bass
  SynthBass,   // resonant, driving bass
  WarmPad,     // detuned saws behind a slow filter
  GlassPad,    // soft triangle pad with shimmer
};

enum class Drum { Kick, Snare, Clap, HatClosed, HatOpen, Shaker, Bongo, Tom, Crash, Bubble };

// One note of `holdSeconds` (release comes after), full scale before gain.
Mono PlayNote(Instrument instrument, double hz, double holdSeconds, float velocity);

// One hit. `symbol` comes from the pattern: 'X' accent, 'o' ghost; toms and bongos read
// 'h', 'm', 'l' as high, middle, low. `seed` varies noisy hits so a groove does not sound looped.
Mono PlayDrum(Drum drum, char symbol, uint64_t seed);

}  // namespace aq::soundbake
