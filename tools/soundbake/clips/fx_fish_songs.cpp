// Little tunes a musical fish hums in the virtual tank, in four styles. All melodies are our own.
#include <string>
#include <vector>

#include "clips/sketch.h"
#include "clips/sound_effects.h"
#include "synth/voice.h"

namespace aq::soundbake {

namespace {

using Mode = Svf::Mode;

// One note of a tune: its name ("" is a rest) and its length in beats.
struct Note {
  // Must not be null, because Tune reads the first character to spot a rest.
  const char* name;
  // Relative length only: Tune scales the whole melody to the requested time, so doubling every
  // value changes nothing in the melody.
  double beats;
};

enum class Voice { MusicBox, Piano, SleighBell, Brass };

// Renders one note for Tune. The bell and piano voices get 0.4 to 0.5 s beyond the note's length,
// so they ring on under the notes that follow; brass stops at its written length, which keeps its
// line separate.
Mono Play(Voice v, const char* note, double seconds) {
  const double hz = Hz(note);
  switch (v) {
    case Voice::MusicBox:
      return Bell({.hz = hz, .seconds = seconds + 0.5, .tau = 0.35, .ratios = {1.0, 3.0, 5.02, 7.1},
                   .levels = {1.0f, 0.2f, 0.08f, 0.03f}});
    case Voice::Piano:
      return Fm({.hz = hz, .seconds = seconds + 0.4, .ratio = 1.0, .indexStart = 1.6, .indexEnd = 0.2,
                 .indexTau = 0.25, .tau = 0.45});
    case Voice::SleighBell:
      return Bell({.hz = hz, .seconds = seconds + 0.4, .tau = 0.3});
    case Voice::Brass:
      return Tone({.wave = Wave::Saw, .seconds = seconds, .hz = hz, .env = {0.03f, 0.08f, 0.7f, 0.08f},
                   .vibratoHz = 5.5, .vibratoCents = 12, .filterHz = 1800.0f, .filterEndHz = 900.0f});
  }
  // Reached only by a value outside the enum, since each voice returns above.
  return {};
}

// A melody over a soft bass line of one note a bar, paced to last about `seconds` (short tunes
// keep the baked sounds small).
Mono Tune(Voice v, double seconds, const std::vector<Note>& melody, const std::vector<const char*>& bass,
          bool jingle = false) {
  // The tempo is derived, not given: the beats are summed first and the wanted time is divided by
  // them. Classic1 has 22 beats in 5 s, so a beat lasts about 0.227 s. The melody therefore needs
  // a positive total.
  double beats = 0.0;
  for (const Note& n : melody) beats += n.beats;
  const double beat = seconds / beats;
  Sketch s;
  double t = 0.0;
  for (const Note& n : melody) {
    // A rest adds no sound, but the clock below still moves on by its length.
    if (*n.name) s.Add(t, Play(v, n.name, n.beats * beat), 0.55f);
    t += n.beats * beat;
  }
  // A bar is four beats. Bass stops at the end of its list or of the melody, whichever comes
  // first; Classic1 has five bass notes at beats 0 to 16, so nothing new enters at beat 20. Each
  // note lasts 3.6 beats, leaving a small gap before the next bar.
  for (size_t i = 0; i < bass.size() && i * 4 * beat < t; ++i)
    s.Add(i * 4 * beat, Tone({.wave = Wave::Triangle, .seconds = 3.6 * beat, .hz = Hz(bass[i]),
                              .env = {0.02f, 0.3f, 0.5f, 0.3f}}), 0.3f);
  // One short hiss on every beat, whatever the melody's rhythm: 16 of them for Santa1.
  if (jingle)
    for (double j = 0.0; j < t; j += beat)
      s.Add(j, Noise({.seconds = 0.12, .mode = Mode::High, .hz = 7000, .q = 0.8f, .tau = 0.04}), 0.18f);
  s.Room(0.15f, 0.4);
  return s.Take();
}

// The gentle music-box style.
Mono Classic1() {
  return Tune(Voice::MusicBox, 5.0,
              {{"E5", 1}, {"G5", 1}, {"C6", 2}, {"B5", 1}, {"G5", 1}, {"A5", 2}, {"F5", 1}, {"A5", 1},
               {"D6", 1}, {"C6", 1}, {"B5", 2}, {"G5", 2}, {"E5", 1}, {"D5", 1}, {"C5", 4}},
              {"C3", "F3", "G3", "C3", "C3"});
}
Mono Classic2() {
  return Tune(Voice::MusicBox, 4.5,
              {{"G5", 0.5}, {"A5", 0.5}, {"G5", 1}, {"E5", 1}, {"C5", 1}, {"D5", 1}, {"E5", 1}, {"G5", 2},
               {"A5", 1}, {"C6", 1}, {"A5", 1}, {"G5", 1}, {"E5", 1}, {"D5", 1}, {"C5", 3}},
              {"C3", "G2", "F3", "C3"});
}
Mono ClassicLong() {
  // 32 beats in 8 s make a beat exactly 0.25 s, and the eight bass notes cover all eight bars.
  return Tune(Voice::MusicBox, 8.0,
              {{"C5", 1}, {"E5", 1}, {"G5", 1}, {"C6", 1}, {"B5", 1}, {"A5", 1}, {"G5", 2},
               {"F5", 1}, {"A5", 1}, {"C6", 1}, {"F6", 1}, {"E6", 1}, {"D6", 1}, {"C6", 2},
               {"D6", 1}, {"B5", 1}, {"G5", 1}, {"B5", 1}, {"C6", 1}, {"G5", 1}, {"E5", 2},
               {"F5", 1}, {"D5", 1}, {"B4", 1}, {"D5", 1}, {"C5", 4}},
              {"C3", "C3", "F3", "F3", "G3", "C3", "G2", "C3"});
}

// The bold piano style.
Mono Ludwig1() {
  return Tune(Voice::Piano, 5.0,
              {{"A4", 1}, {"C5", 1}, {"E5", 2}, {"D5", 1}, {"C5", 1}, {"B4", 2}, {"G#4", 1}, {"B4", 1},
               {"E5", 1}, {"D5", 1}, {"C5", 2}, {"A4", 2}},
              {"A2", "E2", "E2", "A2"});
}
Mono LudwigLong() {
  // 28 beats make seven bars with six bass notes, so the closing D5 enters without a new one.
  return Tune(Voice::Piano, 8.0,
              {{"D5", 1}, {"F5", 1}, {"A5", 2}, {"G5", 1}, {"F5", 1}, {"E5", 2}, {"C#5", 1}, {"E5", 1},
               {"G5", 2}, {"F5", 1}, {"E5", 1}, {"D5", 2}, {"A5", 1}, {"Bb5", 1}, {"A5", 1}, {"G5", 1},
               {"F5", 1}, {"E5", 1}, {"D5", 1}, {"C#5", 1}, {"D5", 4}},
              {"D3", "A2", "A2", "D3", "G2", "A2"});
}

// The festive style: sleigh bells over a bright bell tune.
Mono Santa1() {
  return Tune(Voice::SleighBell, 5.0,
              {{"G5", 1}, {"E5", 1}, {"G5", 1}, {"C6", 1}, {"A5", 1}, {"G5", 1}, {"E5", 2}, {"F5", 1},
               {"D5", 1}, {"G5", 1}, {"F5", 1}, {"E5", 4}},
              {"C3", "C3", "G2", "C3"}, true);
}

// The heroic brass style.
Mono Kilgore() {
  return Tune(Voice::Brass, 4.5,
              {{"B4", 0.5}, {"D5", 0.5}, {"F#5", 2}, {"E5", 0.5}, {"D5", 0.5}, {"F#5", 2}, {"A5", 1},
               {"F#5", 1}, {"D5", 2}, {"E5", 4}},
              {"B2", "D3", "E3"});
}
Mono KilgoreLong() {
  // 21 beats: the sixth bass note starts at beat 20 and is 3.6 beats long, so it runs past the
  // last melody note.
  return Tune(Voice::Brass, 7.5,
              {{"B4", 0.5}, {"D5", 0.5}, {"F#5", 2}, {"E5", 0.5}, {"D5", 0.5}, {"F#5", 2}, {"A5", 1},
               {"F#5", 1}, {"D5", 2}, {"E5", 2}, {"G5", 0.5}, {"F#5", 0.5}, {"E5", 1}, {"D5", 1},
               {"C#5", 1}, {"E5", 1}, {"B4", 4}},
              {"B2", "D3", "E3", "G2", "F#2", "B2"});
}

}  // namespace

const std::vector<EffectRecipe>& FishSongEffects() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. The entries name the functions without calling them; no tune is rendered here.
  static const std::vector<EffectRecipe> kRecipes = {
      {"fx_song_classic_1", Classic1}, {"fx_song_classic_2", Classic2}, {"fx_song_classic_long", ClassicLong},
      {"fx_song_ludwig_1", Ludwig1},     {"fx_song_ludwig_long", LudwigLong},
      {"fx_song_santa_1", Santa1},     {"fx_song_kilgore", Kilgore},
      {"fx_song_kilgore_long", KilgoreLong}};
  return kRecipes;
}

}  // namespace aq::soundbake
