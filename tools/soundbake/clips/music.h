#pragma once
// Songs as data, and the arranger that turns one into a seamless stereo loop.
#include <cstdint>
#include <string>
#include <vector>

#include "clips/instruments.h"
#include "synth/mixer.h"
#include "synth/sequencer.h"

namespace aq::soundbake {

// How loud a part is and where it sits: pan −1..1, sends to the room and the echo.
struct Placement {
  float gain = 0.5f;
  float pan = 0.0f;
  float reverb = 0.2f;
  float echo = 0.0f;
};

// A written line: melody or counter-melody.
struct MelodyPart {
  Instrument instrument;
  std::string notes;
  Placement place;
  int transpose = 0;
};

// A line that follows the chords: bass, arpeggio, stabs, pads.
struct ChordPart {
  Instrument instrument;
  std::string pattern;
  int baseMidi = 48;
  Placement place;
};

struct DrumPart {
  Drum drum;
  std::string hits;
  Placement place;
};

struct Song {
  std::string name;
  double bpm = 120.0;
  Meter meter;
  std::string chords;
  std::vector<MelodyPart> melodies;
  std::vector<ChordPart> harmony;
  std::vector<DrumPart> drums;
  float roomSize = 0.6f;
  float roomLevel = 0.8f;
  double echoBeats = 0.75;
  float echoFeedback = 0.35f;
  uint64_t seed = 1;
};

// Every track of the game.
const std::vector<Song>& Songs();

// Seconds of one pass of the loop.
double LoopSeconds(const Song& song);
// The loop as it sounds on its second and later passes: notes, echoes and the room still ringing
// from the end are heard over the start, so played back to back it has no seam. Peak at −3 dBFS.
// Throws std::invalid_argument when a pattern does not parse or fit.
Stereo RenderSong(const Song& song);

}  // namespace aq::soundbake
