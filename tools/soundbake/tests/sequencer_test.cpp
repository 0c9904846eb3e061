/*
 * Pins down the text notation songs are written in: note names, chord symbols, melodies,
 * chord-relative lines and drum hits. Chord lines are tested through ParseChords, whose result
 * they take as input; the other parsers are called directly. Times are in beats from the start of
 * the song, and a Meter gives the number of bars, the beats per bar and the swing. Malformed text
 * must throw std::invalid_argument rather than yield a partial song.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "synth/sequencer.h"

namespace aq::soundbake {
namespace {

TEST(ParseNote, NamesMapToMidiNumbers) {
  struct Case {
    const char* name;
    int midi;
  };
  // A number is 12 * (octave + 1) plus the semitone within the octave: A4 is 12 * 5 + 9 = 69. Cb4
  // is therefore 60 − 1 = 59 although it sounds in octave 3, and lower-case letters count as well.
  const Case cases[] = {
      {"C4", 60}, {"A4", 69},  {"C#4", 61}, {"Db4", 61}, {"Bb3", 58},
      // The octave belongs to the letter, so these cross the octave line.
      {"Cb4", 59}, {"B#3", 60}, {"C-1", 0}, {"G9", 127}, {"e5", 76},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseNote(c.name), c.midi) << c.name;
}

TEST(ParseNote, RejectsMalformedNames) {
  // A name needs a letter from A to G and an octave, and nothing may follow the octave.
  for (const char* bad : {"", "H4", "C", "C#", "Cx4", "4", "C4.5"}) {
    EXPECT_THROW(ParseNote(bad), std::invalid_argument) << bad;
  }
}

TEST(ParseChord, SymbolsGiveRootBassAndTones) {
  struct Case {
    const char* symbol;
    int root;
    int bass;
    std::vector<int> tones;
  };
  // Root and bass are pitch classes from 0 (C) to 11 (B), while tones are semitones above the
  // root. A slash changes only the bass: C/E keeps {0, 4, 7} and has bass 4. The added ninth stays
  // above the octave, as 12 + 2 = 14.
  const Case cases[] = {
      {"C", 0, 0, {0, 4, 7}},           {"Am", 9, 9, {0, 3, 7}},
      {"F#m7", 6, 6, {0, 3, 7, 10}},    {"Bbmaj7", 10, 10, {0, 4, 7, 11}},
      {"Gsus4", 7, 7, {0, 5, 7}},       {"D7", 2, 2, {0, 4, 7, 10}},
      {"Bdim", 11, 11, {0, 3, 6}},      {"Cadd9", 0, 0, {0, 4, 7, 14}},
      {"C/E", 0, 4, {0, 4, 7}},         {"Gm/Bb", 7, 10, {0, 3, 7}},
  };
  for (const Case& c : cases) {
    Chord chord = ParseChord(c.symbol);
    EXPECT_EQ(chord.root, c.root) << c.symbol;
    EXPECT_EQ(chord.bass, c.bass) << c.symbol;
    EXPECT_EQ(chord.tones, c.tones) << c.symbol;
  }
}

TEST(ParseChord, RejectsUnknownSymbols) {
  for (const char* bad : {"", "Cq", "C/H", "C/", "X7", "Cmaj9"}) {
    EXPECT_THROW(ParseChord(bad), std::invalid_argument) << bad;
  }
}

TEST(ParseChords, MustFillTheSongExactly) {
  Meter m{4, 4, 0.0};
  // One chord fills one bar and "|" is only a separator here, so four symbols fit four bars
  // despite the single line. Three or five symbols throw; nothing is repeated or cut.
  EXPECT_EQ(ParseChords("C Am | F G", m).size(), 4u);
  EXPECT_THROW(ParseChords("C Am F", m), std::invalid_argument);
  EXPECT_THROW(ParseChords("C Am F G C", m), std::invalid_argument);
}

TEST(ParseMelody, StepsHoldsAndRests) {
  Meter m{1, 4, 0.0};
  // Four tokens in a four-beat bar last one beat each. "-" lengthens the note before it, so C4
  // lasts 2 beats; "." is silence, which leaves E4 starting on beat 3.
  auto notes = ParseMelody("C4 - . E4", m);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].midi, 60);
  EXPECT_DOUBLE_EQ(notes[0].start, 0.0);
  EXPECT_DOUBLE_EQ(notes[0].length, 2.0);
  EXPECT_EQ(notes[1].midi, 64);
  EXPECT_DOUBLE_EQ(notes[1].start, 3.0);
  EXPECT_DOUBLE_EQ(notes[1].length, 1.0);
}

TEST(ParseMelody, StepSizeFollowsTokensPerBarAndHoldsCrossBars) {
  Meter m{2, 4, 0.0};
  // Eight steps in the first bar, four in the second; the held note spans the bar line.
  auto notes = ParseMelody("C4 D4 . . . . E4 - | - - . G4", m);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_DOUBLE_EQ(notes[1].start, 0.5);
  EXPECT_DOUBLE_EQ(notes[1].length, 0.5);
  // E4 is the seventh half-beat step, so it starts at 6 * 0.5 = 3. It collects two half-beat steps
  // in its own bar and two one-beat steps in the next.
  EXPECT_DOUBLE_EQ(notes[2].start, 3.0);
  EXPECT_DOUBLE_EQ(notes[2].length, 1.0 + 2.0);
  EXPECT_DOUBLE_EQ(notes[3].start, 7.0);
}

TEST(ParseMelody, NotesOnTheBeatAreAccented) {
  Meter m{1, 4, 0.0};
  auto notes = ParseMelody("C4 D4 E4 F4 G4 A4 B4 C5", m);
  ASSERT_EQ(notes.size(), 8u);
  for (size_t i = 0; i < notes.size(); ++i) {
    // Eight steps over four beats put the even ones on a beat. Those must have velocity of exactly
    // 1, the others must not.
    EXPECT_EQ(notes[i].velocity == 1.0f, i % 2 == 0) << i;
  }
}

TEST(ParseMelody, SwingDelaysEverySecondStepOnly) {
  Meter m{1, 4, 0.5};
  auto notes = ParseMelody("C4 D4 E4 F4 G4 A4 B4 C5", m);
  ASSERT_EQ(notes.size(), 8u);
  EXPECT_DOUBLE_EQ(notes[0].start, 0.0);
  // The off-beat step starts at 0.5 and is delayed by swing times the step length: 0.5 + 0.5 * 0.5
  // = 0.75.
  EXPECT_DOUBLE_EQ(notes[1].start, 0.75);
  EXPECT_DOUBLE_EQ(notes[2].start, 1.0);
  // A swung note still ends on its grid line, so it does not run into the next.
  EXPECT_DOUBLE_EQ(notes[1].start + notes[1].length, 1.0);
  // Quarter notes are not swung.
  auto quarters = ParseMelody("C4 D4 E4 F4", m);
  EXPECT_DOUBLE_EQ(quarters[1].start, 1.0);
}

TEST(ParseMelody, ShortPatternsRepeatOverTheSong) {
  Meter m{4, 4, 0.0};
  // The two-bar pattern is laid out twice over four bars, so its second pass begins at beat 8.
  auto notes = ParseMelody("C4 . . . | E4 . . .", m);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[2].midi, 60);
  EXPECT_DOUBLE_EQ(notes[2].start, 8.0);
  EXPECT_DOUBLE_EQ(notes[3].start, 12.0);
}

TEST(ParseMelody, RejectsPatternsThatCannotBePlayed) {
  Meter m{4, 4, 0.0};
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"C4 . . . | D4 . . . | E4 . . .", "three bars do not divide four"},
      {"- C4 . .", "hold with nothing sounding"},
      {"C4 . - .", "hold after a rest"},
      {"C4 . . . | ", "empty bar"},
      {"", "no bars at all"},
      {"C4 Q4 . .", "bad note"},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(ParseMelody(c.text, m), std::invalid_argument) << c.why;
  }
}

TEST(ParseChordLine, TonesFollowEachBarsChord) {
  Meter m{2, 4, 0.0};
  auto chords = ParseChords("C C/E", m);
  // Digits name chord degrees. With base 48, C gives root 48, third 52, fifth 55 and octave 60.
  auto notes = ParseChordLine("1 3 5 8", chords, 48, m);
  ASSERT_EQ(notes.size(), 8u);
  const int expected[] = {48, 52, 55, 60,
                          // The slash chord's "1" is its bass; the other tones stay on the root.
                          52, 52, 55, 60};
  for (size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(notes[i].midi, expected[i]) << i;
}

TEST(ParseChordLine, OctaveShiftsSeventhsAndPlacement) {
  Meter m{1, 4, 0.0};
  struct Case {
    const char* chord;
    const char* pattern;
    int base;
    int midi;
  };
  // "_" lowers a degree by an octave and "^" raises it: 48 + 7 − 12 = 43 and 48 + 4 + 12 = 64. The
  // root is first placed at the lowest matching pitch not below the base.
  const Case cases[] = {
      {"C", "_5 . . .", 48, 43},   {"C", "^3 . . .", 48, 64},
      {"C", "7 . . .", 48, 60},    // a triad has no seventh: the octave stands in
      {"G7", "7 . . .", 48, 65},   // G3 + 10
      {"A", "1 . . .", 50, 57},    // lowest A at or above D3
      {"D", "1 . . .", 50, 50},
  };
  for (const Case& c : cases) {
    auto notes = ParseChordLine(c.pattern, ParseChords(c.chord, m), c.base, m);
    ASSERT_EQ(notes.size(), 1u) << c.chord << " " << c.pattern;
    EXPECT_EQ(notes[0].midi, c.midi) << c.chord << " " << c.pattern;
  }
}

TEST(ParseChordLine, WholeChordIsVoicedInOneOctaveAndHeldTogether) {
  Meter m{1, 4, 0.0};
  // "c" sounds all the tones at once, each folded into the twelve semitones from 55: G 55, A 57, C
  // 60, E 64. The holds must lengthen all four notes, not just the last one.
  auto notes = ParseChordLine("c - - .", ParseChords("Am7", m), 55, m);
  ASSERT_EQ(notes.size(), 4u);
  for (const NoteEvent& n : notes) {
    EXPECT_GE(n.midi, 55);
    EXPECT_LT(n.midi, 67);
    EXPECT_DOUBLE_EQ(n.length, 3.0);
  }
}

TEST(ParseHits, CharactersAreStepsAndSpacesAreIgnored) {
  Meter m{2, 4, 0.0};
  // With spaces dropped, the first bar has eight steps of half a beat and the second has four of
  // one beat. The "o" is at index 3, hence beat 1.5.
  auto hits = ParseHits("x..o x... | ..X.", m);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_DOUBLE_EQ(hits[0].start, 0.0);
  EXPECT_EQ(hits[1].symbol, 'o');
  EXPECT_DOUBLE_EQ(hits[1].start, 1.5);
  EXPECT_DOUBLE_EQ(hits[2].start, 2.0);
  EXPECT_EQ(hits[3].symbol, 'X');
  EXPECT_DOUBLE_EQ(hits[3].start, 4.0 + 2.0);
}

}  // namespace
}  // namespace aq::soundbake
