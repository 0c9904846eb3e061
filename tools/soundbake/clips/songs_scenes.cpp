// Tracks of the menu, the shop, the alien attack and the bonus games.
#include "clips/songbook.h"

namespace aq::soundbake {

using I = Instrument;

// Relaxed and warm: the first thing a player hears, so it must never tire.
Song MenuSong() {
  Song s;
  s.name = "music_menu";
  s.bpm = 100;
  s.meter = {16, 4, 0.18};
  // There is one chord for each of the 16 bars that the meter asks for, and lead has 16 strings to
  // match. The closing C7 is the dominant of F, so the end of the loop pulls back to its start.
  s.chords = "F C/E Dm7 Bbmaj7 | F C/E Bb C | Dm Am Bb F | Gm7 C F C7";
  std::string lead = Bars({
      "A5 - C6 - A5 - G5 F5", "G5 - E5 - C5 - . .", "D5 F5 A5 - C6 - A5 -", "A5 - F5 - D5 - . .",
      "A5 - C6 - A5 - G5 F5", "G5 - C6 - E6 - D6 C6", "D6 - C6 Bb5 A5 - F5 -", "E5 - G5 - C6 - . .",
      "F5 - A5 - D6 - C6 A5", "C6 - - A5 E5 - . .", "D6 - F6 - D6 - Bb5 -", "C6 - - A5 F5 - . .",
      "Bb5 - A5 - G5 - Bb5 D6", "C6 - - - E5 - G5 -", "A5 - G5 F5 A5 - C6 -",
      "Bb5 - G5 - E5 - C5 -"});
  // Eight bars of rest plus eight written ones equal the lead's 16, so the flute enters on the Dm
  // of bar 9. Its notes are all tones of the chord in their bar, such as Bb4 over the final C7, so
  // a changed chord may need a new note here.
  std::string counter = Bars({Rests(8), "D5 - - - - - - -", "E5 - - - - - - -",
                              "F5 - - - - - - -", "A4 - - - C5 - - -", "D5 - - - - - - -",
                              "E5 - - - - - - -", "C5 - - - - - - -", "Bb4 - - - - - - -"});
  s.melodies = {{I::Marimba, lead, {0.55f, 0.1f, 0.25f, 0.2f}},
                {I::Flute, counter, {0.16f, -0.35f, 0.4f, 0.0f}}};
  // The Glock part also rests for eight bars and then repeats its one-bar figure eight times,
  // which brings it in together with the flute.
  s.harmony = {{I::PluckBass, "1 - - 5 8 - 5 .", 36, {0.5f, 0.0f, 0.05f}},
               {I::WarmPad, "c - - -", 53, {0.11f, 0.0f, 0.5f}},
               {I::Glock, Bars({Rests(8), Repeat(". 1 . 5 . 3 . 5", 8)}), 72,
                {0.09f, 0.4f, 0.3f, 0.3f}}};
  // Drum strings here have 16 steps to the bar against the melody's eight. The bongo alternates
  // two bars and the bubbles span four, and both lengths divide the 16 bars evenly.
  s.drums = {{Drum::Kick, "x.......x.x.....", {0.65f, 0.0f, 0.0f}},
             {Drum::Snare, "....o.......o...", {0.6f, 0.05f, 0.2f}},
             {Drum::Shaker, "o.x.o.x.o.x.o.xo", {0.22f, -0.3f, 0.1f}},
             {Drum::Bongo, "h..l..h...h.l...|h..l..h.h.l.l...", {0.28f, 0.35f, 0.15f}},
             {Drum::Bubble, Bars({"................", "......x.........", "................",
                                  "...........x...."}),
              {0.16f, -0.2f, 0.5f, 0.3f}}};
  s.roomSize = 0.65f;
  s.seed = 101;
  return s;
}

// Light swing in C with seventh chords: a lounge between tanks.
Song ShopSong() {
  Song s;
  s.name = "music_shop";
  s.bpm = 96;
  s.meter = {16, 4, 0.3};
  s.chords = "Cmaj7 Am7 Dm7 G7 | Cmaj7 Am7 Dm7 G7 | Fmaj7 Em7 Dm7 Cmaj7 | Fmaj7 Em7 Dm7 G7";
  std::string lead = Bars({
      "E5 - G5 B5 - - A5 G5", "E5 - - C5 - - . .", "F5 - A5 C6 - - B5 A5", "G5 - - D5 F5 - . .",
      "E5 - G5 B5 - - D6 C6", "A5 - - E5 G5 - A5 -", "F5 - E5 D5 F5 - A5 -", "G5 - - - - - . .",
      "A5 - C6 E6 - - D6 C6", "B5 - - G5 E5 - . .", "F5 - A5 C6 - - B5 A5", "G5 - - E5 - - . .",
      "A5 - C6 - E6 - D6 C6", "D6 - B5 - G5 - E5 -", "F5 - A5 - C6 - B5 A5",
      "B5 - G5 - F5 - D5 -"});
  s.melodies = {{I::EPiano, lead, {0.5f, 0.1f, 0.25f, 0.15f}}};
  // The bass has four steps to the bar where the lead has eight, so it walks in quarter notes.
  // Every chord of this song has a seventh, which gives the step marked 7 a chord tone to land on.
  s.harmony = {{I::SubBass, "1 3 5 7", 36, {0.55f, 0.0f, 0.0f}},
               {I::Pluck, ". c . . . c . .", 55, {0.07f, -0.3f, 0.3f}},
               {I::GlassPad, "c - - -", 60, {0.09f, 0.2f, 0.5f}}};
  // These strings have eight steps to the bar, not 16, so the snare on steps 3 and 7 falls on
  // beats two and four.
  s.drums = {{Drum::HatClosed, "x.xxx.xx", {0.22f, 0.3f, 0.1f}},
             {Drum::Kick, "x.....x.|x...x...", {0.55f, 0.0f, 0.0f}},
             {Drum::Snare, "..o...o.", {0.5f, -0.05f, 0.2f}},
             {Drum::Bongo, Bars({"........", "......hl", "........", "...h..l."}),
              {0.2f, -0.4f, 0.2f}}};
  s.roomSize = 0.55f;
  s.echoBeats = 1.0;
  s.seed = 606;
  return s;
}

// Tense and driving in D minor, still bright enough to keep the tank fun while it lasts.
Song AliensSong() {
  Song s;
  s.name = "music_aliens";
  s.bpm = 148;
  s.meter = {24, 4, 0.0};
  s.chords = "Dm Dm Bb C | Dm Dm Bb A | Gm Gm Dm Dm | Bb C A A | Dm Bb Gm A | Dm Bb C A";
  // C sharp appears only in bars whose chord is A (8, 15, 20 and 24); elsewhere the lead uses C
  // natural. The last C#5 leads up a semitone to the D5 that opens the loop.
  std::string lead = Bars({
      "D5 - . D5 F5 - A5 -", "G5 - F5 - E5 - D5 -", "F5 - . F5 Bb5 - A5 -", "G5 - E5 - C5 - . .",
      "D5 - . D5 F5 - A5 -", "D6 - C6 - A5 - F5 -", "G5 - Bb5 - D6 - C6 Bb5", "A5 - - - C#6 - E6 -",
      "D6 - - Bb5 - G5 Bb5 D6", "C6 - Bb5 - A5 - G5 -", "F5 - - A5 - D6 - -", "F6 - E6 - D6 - A5 -",
      "Bb5 - - D6 - F6 - D6", "E6 - - C6 - G5 - E5", "C#6 - - - E6 - - -", "A5 - G5 - F5 - E5 -",
      "D5 D5 . D5 F5 F5 A5 -", "Bb5 - A5 - G5 - F5 -", "G5 - Bb5 - D6 - - -",
      "C#6 - - E6 - A5 - -", "D6 - A5 - F5 - D5 -", "F5 - G5 - Bb5 - D6 -", "E6 - - - C6 - G5 -",
      "A5 - - - E5 - C#5 -"});
  // Both voices share one lead string, so an edit changes them together; the quieter square voice
  // sits 12 semitones, one octave, lower.
  s.melodies = {{I::SawLead, lead, {0.4f, 0.1f, 0.2f, 0.18f}},
                {I::SquareLead, lead, {0.14f, -0.2f, 0.1f}, -12}};
  // The bass groups its eight steps as 3+3+2 against the kick's even four. The Pluck line has 16
  // steps to the bar, so its rests are requested with 16 as well, and 8 + 16 bars fill the 24.
  s.harmony = {{I::SynthBass, "1 1 8 1 1 8 1 8", 31, {0.5f, 0.0f, 0.0f}},
               {I::WarmPad, "c - - -", 50, {0.09f, 0.0f, 0.4f}},
               {I::Pluck, Bars({Rests(8, 16), Repeat("1 5 8 5 1 5 8 5 1 5 8 5 1 5 8 5", 16)}), 62,
                {0.07f, -0.45f, 0.2f, 0.25f}}};
  std::string plain = "................";
  // The tom and crash patterns are eight bars long and fit the 24 bars three times. The fill
  // closes bars 8, 16 and 24, and the crash marks bars 1, 9 and 17.
  s.drums = {{Drum::Kick, "x...x...x...x...", {0.85f, 0.0f, 0.0f}},
             {Drum::Snare, "....x.......x...|....x..o....x.o.", {0.55f, 0.05f, 0.2f}},
             {Drum::HatClosed, "xoxoxoxoxoxoxoxo", {0.18f, 0.3f, 0.05f}},
             {Drum::Tom, Bars({Repeat(plain, 7), "..........h.m.l."}), {0.5f, -0.2f, 0.2f}},
             {Drum::Crash, Bars({"x...............", Repeat(plain, 7)}), {0.22f, 0.2f, 0.3f}}};
  s.roomSize = 0.5f;
  s.roomLevel = 0.6f;
  // Three quarters of a beat at 148 bpm is about 0.30 s.
  s.echoBeats = 0.75;
  s.echoFeedback = 0.3f;
  s.seed = 707;
  return s;
}

// Upbeat A major with four-on-the-floor and sparkles: the reward round.
Song BonusSong() {
  Song s;
  s.name = "music_bonus";
  s.bpm = 132;
  s.meter = {24, 4, 0.0};
  s.chords = "A E F#m D | A E D E | F#m D A E | F#m D Bm7 E | D E C#m F#m | D E A E";
  // The 24 bars match the 24 chords. The last one ends in two empty steps over E, the dominant of
  // A, leaving a breath before the loop restarts.
  std::string lead = Bars({
      "E5 - A5 - C#6 - B5 A5", "B5 - G#5 - E5 - - -", "F#5 - A5 - C#6 - E6 -",
      "D6 - C#6 - A5 - F#5 -", "E5 - A5 - C#6 - E6 -", "E6 - D6 - B5 - G#5 -",
      "A5 - F#5 - D5 - F#5 A5", "B5 - - - E5 - G#5 -", "A5 - - - C#6 - A5 -",
      "F#5 - A5 - D6 - - -", "C#6 - - B5 A5 - E5 -", "G#5 - B5 - E6 - - -",
      "F#6 - E6 - C#6 - A5 -", "D6 - - - F#6 - - -", "D6 - C#6 - B5 - A5 -",
      "G#5 - B5 - E6 - - -", "F#6 - - E6 D6 - A5 -", "G#5 - B5 - E6 - D6 -",
      "C#6 - - B5 G#5 - E5 -", "F#5 - A5 - C#6 - - -", "D6 - C#6 - D6 - F#6 -",
      "E6 - - D6 B5 - G#5 -", "A5 - C#6 - E6 - C#6 -", "B5 - G#5 - E5 - . ."});
  s.melodies = {{I::SquareLead, lead, {0.4f, 0.05f, 0.2f, 0.2f}},
                {I::Glock, lead, {0.16f, 0.35f, 0.3f}}};
  // The Pluck chords fall on the even steps, between the kicks, which land on steps 1, 3, 5 and 7
  // of the same eight-step grid.
  s.harmony = {{I::PluckBass, "1 . 8 1 . 8 1 8", 33, {0.5f, 0.0f, 0.0f}},
               {I::Pluck, ". c . c . c . c", 57, {0.06f, -0.35f, 0.25f}},
               {I::GlassPad, "c - - -", 57, {0.07f, 0.2f, 0.5f}}};
  std::string plain = "................";
  // The bubble pattern is four bars long and the tom pattern eight, so both come out even over 24
  // bars.
  s.drums = {{Drum::Kick, "x...x...x...x...", {0.85f, 0.0f, 0.0f}},
             {Drum::Clap, "....x.......x...", {0.5f, 0.0f, 0.25f}},
             {Drum::HatOpen, "..x...x...x...x.", {0.16f, 0.3f, 0.1f}},
             {Drum::Shaker, "oxoxoxoxoxoxoxox", {0.14f, -0.3f, 0.05f}},
             {Drum::Tom, Bars({Repeat(plain, 7), "........h.h.m.l."}), {0.45f, 0.2f, 0.2f}},
             {Drum::Bubble, Bars({"..........x.....", plain, "....x...........", plain}),
              {0.16f, -0.3f, 0.5f, 0.3f}}};
  s.roomSize = 0.55f;
  s.echoBeats = 0.75;
  s.seed = 909;
  return s;
}

}  // namespace aq::soundbake
