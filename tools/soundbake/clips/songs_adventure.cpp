// Tracks of the four tank worlds and the boss room.
#include "clips/songbook.h"

namespace aq::soundbake {

using I = Instrument;

namespace {

// Sixteen steps without a hit, used to fill the bars in which a drum part is silent. The string is
// built during static initialisation, so the songs that use it must not be called from another
// file's static initialiser; Songs() calls them only when first asked.
const std::string kPlainBar = "................";

}  // namespace

// Bouncy G major: the first tanks, simple and sunny.
Song World1Song() {
  Song s;
  s.name = "music_world1";
  s.bpm = 116;
  // Twenty bars of four beats at 116 bpm make a loop of 20 × 4 × 60 / 116, about 41.4 s. The one-,
  // two- and four-bar patterns below all divide evenly into 20.
  s.meter = {20, 4, 0.0};
  // Twenty names for twenty bars, and the lead is written over them: bar 3 is C, and its first
  // notes are E, G and C.
  s.chords = "G Em C D | G Em Am7 D | C D Bm Em | C D G G | Am7 D Em D7";
  std::string lead = Bars({
      "D5 - G5 - B5 - A5 G5", "B5 - - G5 E5 - . .", "E5 - G5 - C6 - B5 A5", "A5 - - - F#5 - D5 -",
      "D5 - G5 - B5 - D6 -", "E6 - D6 B5 G5 - E5 -", "C6 - B5 A5 G5 - E5 -", "F#5 - A5 - D6 - . .",
      "E6 - - D6 C6 - G5 -", "F#5 - A5 - D6 - - -", "D6 - B5 - F#5 - B5 -", "G5 - - - E5 - . .",
      "E5 G5 C6 - E6 - D6 C6", "D6 - - A5 F#5 - A5 -", "B5 - G5 - D5 - G5 -", "G5 - - - - - . .",
      "C6 - B5 - A5 - G5 -", "F#5 - A5 - D6 - - -", "E6 - D6 - B5 - G5 -", "C6 - A5 - F#5 - E5 -"});
  // Both parts read the same text, so an edit to `lead` changes both. The final 12 lifts the
  // glockenspiel an octave, and its gain of 0.12 keeps it a shimmer on top of the pluck.
  s.melodies = {{I::Pluck, lead, {0.45f, 0.1f, 0.2f, 0.25f}},
                {I::Glock, lead, {0.12f, -0.3f, 0.3f}, 12}};
  // The bass has no reverb, and its echo is left at the default 0, so both sends are skipped and
  // the low end stays clear. The marimba rests for 8 bars and plays for 12, which fills the 20.
  s.harmony = {{I::PluckBass, "1 . 8 . 5 . 8 5", 31, {0.5f, 0.0f, 0.0f}},
               {I::GlassPad, "c - - -", 55, {0.1f, 0.0f, 0.5f}},
               {I::Marimba, Bars({Rests(8), Repeat(". 8 . 5 . ^3 . 5", 12)}), 67,
                {0.1f, -0.4f, 0.2f, 0.2f}}};
  // The bubble sounds once in four bars, on beat 3 of the second.
  s.drums = {{Drum::Kick, "x.......x.......|x.......x..x....", {0.75f, 0.0f, 0.0f}},
             {Drum::Snare, "....x.......x...", {0.5f, 0.05f, 0.2f}},
             {Drum::HatClosed, "x.x.x.x.x.x.x.x.", {0.18f, 0.3f, 0.05f}},
             {Drum::Bubble, Bars({kPlainBar, "........x.......", kPlainBar, kPlainBar}),
              {0.15f, -0.3f, 0.5f, 0.3f}}};
  // One generator with this seed serves the drum parts in list order, so adding or moving a part
  // changes the random level and noise of the hits after it.
  s.seed = 111;
  return s;
}

// Flowing D major with a flute over rippling arpeggios.
Song World2Song() {
  Song s;
  s.name = "music_world2";
  s.bpm = 104;
  // The loop lasts 16 × 4 × 60 / 104, about 36.9 s.
  s.meter = {16, 4, 0.0};
  s.chords = "D A/C# Bm G | D A G A | Em7 F#m G D/F# | Em7 A D A";
  std::string lead = Bars({
      "F#5 - - - A5 - - -", "E5 - - - - - C#5 -", "D5 - F#5 - B5 - - -", "A5 - G5 - D5 - - -",
      "F#5 - - - A5 - D6 -", "C#6 - - - B5 A5 E5 -", "D5 - - G5 B5 - - -", "A5 - - - - - . .",
      "G5 - - - B5 - D6 -", "C#6 - - - A5 - F#5 -", "B5 - - - D6 - - B5", "A5 - - - F#5 - - -",
      "G5 - - E5 D5 - E5 -", "C#5 - E5 - A5 - - -", "F#5 - - E5 D5 - - -", "E5 - - - C#5 - E5 -"});
  s.melodies = {{I::Flute, lead, {0.45f, 0.05f, 0.35f, 0.2f}}};
  // The pluck has sixteen steps to the bar against the bass's eight, and a gain of 0.08 keeps its
  // ripple well behind the flute at 0.45.
  s.harmony = {{I::SubBass, "1 - - - - - 5 - | 1 - - - 8 - 5 -", 38, {0.5f, 0.0f, 0.0f}},
               {I::Pluck, "1 5 8 ^3 8 5 1 5 8 ^3 ^5 ^3 8 5 1 5", 50, {0.08f, -0.35f, 0.2f, 0.3f}},
               {I::GlassPad, "c - - -", 57, {0.1f, 0.25f, 0.5f}}};
  // Every second shaker stroke is an 'o', which PlayDrum plays at 0.45 of the level, so the steady
  // sixteenths still have a pulse.
  s.drums = {{Drum::Kick, "x.....x...x.....", {0.6f, 0.0f, 0.0f}},
             {Drum::Snare, "........x.......", {0.45f, 0.05f, 0.3f}},
             {Drum::Shaker, "xoxoxoxoxoxoxoxo", {0.16f, 0.3f, 0.05f}},
             {Drum::Bongo, "..........h.l...|......h.....h.l.", {0.2f, -0.35f, 0.2f}},
             {Drum::Bubble, Bars({kPlainBar, "...x............", kPlainBar, "..........x....."}),
              {0.15f, 0.3f, 0.5f, 0.3f}}};
  s.roomSize = 0.7f;
  // At 104 bpm this puts the echoes about 0.43 s apart.
  s.echoBeats = 0.75;
  s.seed = 222;
  return s;
}

// Playful B-flat with off-beat piano and hand claps.
Song World3Song() {
  Song s;
  s.name = "music_world3";
  s.bpm = 124;
  s.meter = {20, 4, 0.0};
  s.chords = "Bb Gm Eb F | Bb Gm Cm7 F | Eb F Dm Gm | Eb F Bb Bb | Gm Eb Cm7 F";
  std::string lead = Bars({
      "D5 F5 . Bb5 - F5 D5 F5", "G5 - - D5 - G5 Bb5 -", "G5 - Bb5 - Eb6 - D6 C6",
      "C6 - A5 - F5 - . .", "D5 F5 . Bb5 - F5 D5 F5", "G5 - - Bb5 - D6 C6 Bb5",
      "C6 - Eb6 - D6 C6 Bb5 G5", "A5 - C6 - F6 - . .", "Eb6 - D6 - Bb5 - G5 -",
      "F5 - A5 - C6 - - -", "D6 - C6 - A5 - F5 -", "G5 - Bb5 - D6 - - -",
      "Eb6 - - D6 Eb6 - G6 -", "F6 - - Eb6 D6 - C6 -", "D6 - Bb5 - F5 - Bb5 -",
      "Bb5 - - - . . . .", "Bb5 - G5 - D5 - G5 -", "Bb5 - G5 - Eb5 - G5 -",
      "Eb6 - D6 - C6 - Bb5 -", "A5 - F5 - C5 - . ."});
  s.melodies = {{I::SquareLead, lead, {0.38f, 0.1f, 0.2f, 0.2f}}};
  // The piano plays on the second half of each beat, between the four kicks of the bar.
  s.harmony = {{I::PluckBass, "1 - 8 1 5 - 8 5", 34, {0.5f, 0.0f, 0.0f}},
               {I::EPiano, ". c . c . c . c", 58, {0.08f, -0.3f, 0.2f}},
               {I::WarmPad, "c - - -", 58, {0.06f, 0.3f, 0.5f}}};
  // The second bar of open hats leaves out its last hit. The tom fills beat 4 of every fourth bar,
  // 'h' at 210 Hz and then 'l' at 110 Hz.
  s.drums = {{Drum::Kick, "x...x...x...x...", {0.75f, 0.0f, 0.0f}},
             {Drum::Clap, "....x.......x...", {0.45f, 0.0f, 0.25f}},
             {Drum::HatClosed, "xoxoxoxoxoxoxoxo", {0.16f, 0.3f, 0.05f}},
             {Drum::HatOpen, "..x...x...x...x.|..x...x...x.....", {0.1f, -0.3f, 0.1f}},
             {Drum::Tom, Bars({Repeat(kPlainBar, 3), "............h.l."}), {0.4f, -0.2f, 0.2f}}};
  s.roomSize = 0.5f;
  // Half a beat is about 0.24 s here, so the first echo of a note on the beat falls on the
  // off-beat, together with the piano.
  s.echoBeats = 0.5;
  s.seed = 333;
  return s;
}

// Dreamy E-flat with bells and seventh chords: the deep water, still friendly.
Song World4Song() {
  Song s;
  s.name = "music_world4";
  s.bpm = 110;
  s.meter = {16, 4, 0.12};
  // The two literals join into one string; the "| " closing the first keeps Bb and Cm7 from
  // running together.
  s.chords = "Ebmaj7 Cm7 Abmaj7 Bb | Ebmaj7 Gm7 Abmaj7 Bb | "
             "Cm7 Gm7 Abmaj7 Ebmaj7 | Fm7 Bb Ebmaj7 Bb7";
  std::string lead = Bars({
      "G5 - Bb5 - D6 - Bb5 -", "Eb6 - - - C6 - G5 -", "C6 - Eb6 - G6 - Eb6 -", "F6 - - D6 Bb5 - - -",
      "G5 - Bb5 - D6 - Eb6 -", "F6 - D6 - Bb5 - G5 -", "Ab5 - C6 - Eb6 - G6 -", "F6 - - - D6 - - -",
      "Eb6 - D6 C6 G5 - - -", "Bb5 - D6 - F6 - - -", "Eb6 - C6 - Ab5 - C6 -", "Bb5 - - - G5 - - -",
      "Ab5 - C6 - Eb6 - - C6", "D6 - - - Bb5 - - -", "G5 - Bb5 - Eb6 - D6 -", "C6 - Bb5 - Ab5 - F5 -"});
  // Bars copies its parts into a new string, so the temporary from Rests only has to last for this
  // call. Eight silent bars and eight written ones match the sixteen of the lead.
  std::string counter = Bars({Rests(8), "G4 - - - - - - -", "F4 - - - - - - -", "Eb4 - - - - - - -",
                              "D4 - - - Eb4 - - -", "C4 - - - - - - -", "D4 - - - F4 - - -",
                              "G4 - - - - - - -", "Ab4 - - - F4 - - -"});
  // The flute enters only in the second half, on the other side of the stereo field and at less
  // than half the gain of the bells.
  s.melodies = {{I::Glock, lead, {0.45f, 0.1f, 0.35f, 0.3f}},
                {I::Flute, counter, {0.2f, -0.3f, 0.4f}}};
  s.harmony = {{I::SubBass, "1 - - 5 - - 1 -", 34, {0.5f, 0.0f, 0.0f}},
               {I::EPiano, "c - - . . c - .", 55, {0.08f, -0.2f, 0.3f}},
               {I::GlassPad, "c - - -", 60, {0.08f, 0.3f, 0.6f}}};
  s.drums = {{Drum::Kick, "x.........x.....", {0.6f, 0.0f, 0.0f}},
             {Drum::Snare, "....o.......x...", {0.4f, 0.05f, 0.35f}},
             {Drum::Shaker, "..x...x...x...xo", {0.15f, 0.3f, 0.1f}},
             {Drum::Bubble, "......x.........|..............x.|...x............|........",
              {0.2f, -0.2f, 0.5f, 0.3f}}};
  // The largest room in this file, with full room level and more echo feedback than the default
  // 0.35, lets the bells blur into one another.
  s.roomSize = 0.8f;
  s.roomLevel = 1.0f;
  s.echoBeats = 0.75;
  s.echoFeedback = 0.4f;
  s.seed = 444;
  return s;
}

// Heroic G minor for the boss: half-time drums, big stabs, a lead that climbs.
Song BossSong() {
  Song s;
  s.name = "music_boss";
  s.bpm = 136;
  // At 136 bpm the twenty bars last about 35.3 s.
  s.meter = {20, 4, 0.0};
  s.chords = "Gm Eb Cm D | Gm Eb Cm D | Eb F Bb Gm | Cm Eb D D | Cm Gm Ab D";
  std::string lead = Bars({
      "G5 - - D5 G5 - Bb5 -", "Bb5 - - G5 Eb5 - G5 -", "C6 - - G5 Eb6 - D6 C6", "D6 - - - A5 - F#5 -",
      "G5 - - D5 G5 - Bb5 -", "Eb6 - - Bb5 G5 - Bb5 -", "C6 - Eb6 - G6 - F6 Eb6", "D6 - - - - - . .",
      "G5 - Bb5 - Eb6 - - -", "F5 - A5 - C6 - - -", "D6 - - C6 Bb5 - F5 -", "G5 - Bb5 - D6 - - -",
      "Eb6 - D6 - C6 - G5 -", "Bb5 - - - G5 - Eb5 -", "F#5 - A5 - D6 - - -", "C6 - Bb5 - A5 - F#5 -",
      "G5 - - - Eb5 - G5 -", "D6 - - - Bb5 - G5 -", "C6 - - - Eb6 - - -", "D6 - - - F#5 - A5 -"});
  s.melodies = {{I::SawLead, lead, {0.4f, 0.05f, 0.25f, 0.15f}},
                {I::Glock, lead, {0.1f, 0.35f, 0.3f}, 12}};
  s.harmony = {{I::SynthBass, "1 - 1 1 - 1 5 8", 31, {0.5f, 0.0f, 0.0f}},
               {I::Pluck, "c . . c . . c .", 55, {0.08f, -0.3f, 0.25f}},
               {I::WarmPad, "c - - -", 50, {0.09f, 0.2f, 0.4f}}};
  // A single full snare hit on beat 3 gives the half-time feel. The toms step down through 210,
  // 150, 110 and 110 Hz in the second half of every fourth bar. The crash text is 1 + 7 + 1 + 11 =
  // 20 bars and strikes in bars 1 and 9, so a new song length means recounting it.
  s.drums = {{Drum::Kick, "x.........x.x...", {0.85f, 0.0f, 0.0f}},
             {Drum::Snare, "........x.......|........x.....o.", {0.6f, 0.05f, 0.25f}},
             {Drum::HatClosed, "x.x.x.x.x.x.x.x.", {0.18f, 0.3f, 0.05f}},
             {Drum::Tom, Bars({Repeat(kPlainBar, 3), "........h.m.l.l."}), {0.5f, -0.2f, 0.2f}},
             {Drum::Crash,
              Bars({"x...............", Repeat(kPlainBar, 7), "x...............",
                    Repeat(kPlainBar, 11)}),
              {0.2f, -0.2f, 0.3f}}};
  // Echo time keeps its default of 0.75 beats, about 0.33 s at this tempo.
  s.roomSize = 0.6f;
  s.roomLevel = 0.7f;
  s.seed = 555;
  return s;
}

}  // namespace aq::soundbake
