#pragma once
// Text patterns for writing music by hand. Bars are separated by '|'; a pattern shorter than the
// song repeats, and must divide it evenly.
//
// Melody: whitespace-separated tokens, each one step; the number of tokens in a bar sets the step
// (8 = eighths, 16 = sixteenths). A note name ("C5", "F#4", "Bb3") starts a note, '-' holds the
// one sounding (across bars too), '.' rests.
// Chord line: like a melody, but tokens name tones of the bar's chord: "1" root (or slash bass),
// "3", "5", "7" the chord's later tones, "8" the root an octave up; '^' or '_' before a tone shifts
// it an octave up or down; "c" plays the whole chord.
// Hits: one character per step, spaces ignored; any character but '.' is a hit carrying that
// character, so a drum can read 'x' as a hit and 'o' as a ghost note.
#include <string>
#include <string_view>
#include <vector>

namespace aq::soundbake {

// A note in beats from the start of the song.
struct NoteEvent {
  double start = 0.0;
  double length = 0.0;
  int midi = 60;
  float velocity = 1.0f;
};

struct Hit {
  double start = 0.0;
  char symbol = 'x';
};

// Tones are semitones above the root, ascending; `bass` is the pitch class a slash names.
struct Chord {
  int root = 0;
  int bass = 0;
  std::vector<int> tones;
};

// Timing shared by every pattern of a song.
struct Meter {
  int bars = 4;
  int beatsPerBar = 4;
  // 0 straight; 0.33 pushes every second step a third of a step late.
  double swing = 0.0;
};

// MIDI number of a note name, C4 = 60. Throws std::invalid_argument on a bad name.
int ParseNote(std::string_view name);
// "C", "Am", "F#m7", "Bbmaj7", "Gsus4", "D7", "Bdim", "Cadd9", "E6", "Caug", "C/E".
Chord ParseChord(std::string_view symbol);
// One chord symbol per bar, separated by spaces or '|'; must fill the meter's bars exactly.
std::vector<Chord> ParseChords(std::string_view text, const Meter& meter);

std::vector<NoteEvent> ParseMelody(std::string_view text, const Meter& meter);
// Chord tones are placed in the octave from `baseMidi` up; whole chords are voiced in that octave.
std::vector<NoteEvent> ParseChordLine(std::string_view text, const std::vector<Chord>& chords,
                                      int baseMidi, const Meter& meter);
std::vector<Hit> ParseHits(std::string_view text, const Meter& meter);

// Splits on '|' and trims; empty bars are kept so a miscount shows up.
std::vector<std::string_view> SplitBars(std::string_view text);

}  // namespace aq::soundbake
