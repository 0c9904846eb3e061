// Effects of buttons, money, rewards and the game's big moments.
#include "clips/sketch.h"
#include "clips/sound_effects.h"
#include "synth/voice.h"

namespace aq::soundbake {

namespace {

using Mode = Svf::Mode;

// A coin-like ring: near-harmonic partials so it reads as a pitch, not a gong.
Mono Ding(const char* note, double seconds, double tau = 0.16) {
  // tau is separate from seconds, so a caller can shorten the decay without moving the note's end;
  // Coin uses 0.05 for its first note and the default for the second.
  return Bell({.hz = Hz(note), .seconds = seconds, .tau = tau, .ratios = {1.0, 2.0, 3.01, 4.2},
               .levels = {1.0f, 0.35f, 0.15f, 0.08f}});
}

// Short bright pluck: a square whose filter snaps shut.
Mono Pluck(const char* note, double seconds) {
  // The decay follows the length, so plucks keep their shape at any duration: 0.16 s gives a tau
  // of 0.056.
  return Tone({.wave = Wave::Square, .seconds = seconds, .hz = Hz(note), .tau = seconds * 0.35,
               .filterHz = 6500, .filterEndHz = 1200});
}

Mono Coin() {
  Sketch s;
  s.Add(0.0, Ding("B5", 0.1, 0.05));
  // Enters 0.025 s before the first note ends, so the two join without a gap. The quiet pluck
  // below shares its start and pitch and only sharpens the attack.
  s.Add(0.075, Ding("E6", 0.45));
  s.Add(0.075, Pluck("E6", 0.12), 0.15f);
  return s.Take();
}

Mono CoinBig() {
  Sketch s;
  const char* arp[] = {"E6", "G#6", "B6", "E7"};
  for (int k = 0; k < 4; ++k) s.Add(0.045 * k, Ding(arp[k], 0.6, 0.2), 0.55f);
  // The same note an octave under the arpeggio's first, and the longest of the dings, to give the
  // run a body.
  s.Add(0.0, Ding("E5", 0.8, 0.3), 0.5f);
  s.Add(0.05, Noise({.seconds = 0.6, .mode = Mode::High, .hz = 7500, .q = 0.8f,
                     .env = {0.05f, 0.1f, 0.5f, 0.35f}}), 0.12f);
  s.Room(0.3f, 0.35);
  return s.Take();
}

Mono Buy() {
  Sketch s;
  const char* arp[] = {"C5", "E5", "G5", "C6"};
  for (int k = 0; k < 4; ++k) s.Add(0.06 * k, Pluck(arp[k], 0.16), 0.6f);
  // Lands together with the last pluck, at 3 * 0.06 = 0.18 s, an octave above it.
  s.Add(0.18, Ding("C7", 0.4, 0.12), 0.35f);
  s.Room(0.15f, 0.2);
  return s.Take();
}

Mono NoMoney() {
  // Two low "bzzt"s a semitone-ish apart: clearly a no, but soft-edged.
  Sketch s;
  for (int k = 0; k < 2; ++k) {
    // Both buzzes play this same pair; the near semitone lies inside each one. The fundamentals,
    // 98 and 104 Hz, beat 6 times a second, which makes the sound rough.
    for (double hz : {98.0, 104.0}) {
      s.Add(0.2 * k, Tone({.wave = Wave::Saw, .seconds = 0.15, .hz = hz,
                           .env = {0.006f, 0.02f, 0.9f, 0.04f}, .filterHz = 950}), 0.5f);
    }
  }
  return s.Take();
}

Mono Click() {
  Sketch s;
  s.Add(0.0, Tone({.seconds = 0.05, .hz = 1500, .tau = 0.01}));
  s.Add(0.0, Tone({.wave = Wave::Triangle, .seconds = 0.05, .hz = 750, .tau = 0.015}), 0.5f);
  s.Add(0.0, Noise({.seconds = 0.01, .mode = Mode::High, .hz = 4000, .tau = 0.0015}), 0.4f);
  return s.Take();
}

Mono SlotReveal() {
  Sketch s;
  s.Add(0.0, Tone({.seconds = 0.14, .hz = 400, .endHz = 920, .env = {0.01f, 0.03f, 0.8f, 0.05f}}),
        0.7f);
  // Starts 0.02 s before the sweep ends, so the rise runs into the ring.
  s.Add(0.12, Ding("A6", 0.3, 0.1), 0.4f);
  return s.Take();
}

Mono EggPiece() {
  Sketch s;
  s.Add(0.0, Ding("G6", 0.6, 0.2), 0.7f);
  s.Add(0.1, Ding("D7", 0.55, 0.2), 0.6f);
  s.Add(0.0, Tone({.wave = Wave::Triangle, .seconds = 0.5, .hz = Hz("G4"), .tau = 0.15}), 0.4f);
  s.Room(0.25f, 0.3);
  return s.Take();
}

Mono EggCrack() {
  // Crackles that come faster, then the shell gives.
  Sketch s;
  // A fixed seed, so the random pitches, decays and levels do not change with each run.
  Rng rng(31);
  double at = 0.0;
  for (int k = 0; k < 7; ++k) {
    s.Add(at, Noise({.seconds = 0.03, .mode = Mode::Band, .hz = rng.Range(1800, 5200), .q = 2.0f,
                     .tau = rng.Range(0.003f, 0.008f), .seed = 40u + k}), rng.Range(0.4f, 0.8f));
    // The gaps shrink from 0.05 to 0.02 s, putting the crackles at 0, 0.05, 0.095, 0.135, 0.17,
    // 0.2 and 0.225. The factor reaches zero at k = 10, so a longer loop needs a gentler slope.
    at += 0.05 * (1.0 - k * 0.1);
  }
  // The loop leaves at = 0.245, so the break comes at 0.275 s, after a slightly longer wait than
  // the last gap.
  s.Add(at + 0.03, Noise({.seconds = 0.12, .mode = Mode::Band, .hz = 2500, .q = 0.9f,
                          .tau = 0.025}));
  s.Add(at + 0.03, Tone({.seconds = 0.12, .hz = 260, .endHz = 140, .tau = 0.03}), 0.6f);
  return s.Take();
}

// Brass-like note: a saw whose filter opens on the attack.
Mono Horn(const char* note, double seconds) {
  // The last envelope value grows with the note up to a cap: 0.048 for a 0.12 s note, 0.3 from
  // 0.75 s on. Without the scaling it would outlast the short pickup notes. Vibrato is left off up
  // to 0.5 s, where there is no time to hear it.
  return Tone({.wave = Wave::Saw, .seconds = seconds, .hz = Hz(note),
               .env = {0.02f, 0.12f, 0.75f, static_cast<float>(std::min(0.3, seconds * 0.4))}, .vibratoHz = 5.5,
               .vibratoCents = seconds > 0.5 ? 10.0 : 0.0, .filterHz = 3800,
               .filterEndHz = 1500});
}

Mono LevelComplete() {
  Sketch s;
  const double triplet = 0.12;
  const char* pickup[] = {"G4", "C5", "E5"};
  for (int k = 0; k < 3; ++k) s.Add(triplet * k, Horn(pickup[k], 0.12), 0.5f);
  // Three triplet steps of 0.12 end here. The later entries are written out as times, so changing
  // the triplet means moving them too.
  s.Add(0.36, Horn("G5", 0.3), 0.55f);
  s.Add(0.68, Horn("E5", 0.14), 0.45f);
  s.Add(0.84, Horn("G5", 1.1), 0.55f);
  // The chord under the final G5 is four horns at 0.22 each, kept well below the tune's 0.55
  // because their levels add up.
  for (const char* n : {"C4", "E4", "G4", "C5"}) s.Add(0.84, Horn(n, 1.1), 0.22f);
  for (double at : {0.36, 0.84}) {
    // A soft timpani under the horns; louder and it would set the peak and bury the tune.
    s.Add(at, Tone({.seconds = 0.4, .hz = 110, .endHz = 80, .tau = 0.15}), 0.35f);
  }
  const char* shine[] = {"C7", "E7", "G7", "C8"};
  for (int k = 0; k < 4; ++k) s.Add(1.0 + 0.06 * k, Ding(shine[k], 0.5, 0.15), 0.15f);
  s.Room(0.3f, 0.2, 0.6f);
  return s.Take();
}

Mono TouchStop() {
  // A tape-stop: the pitch and brightness fall away together.
  Sketch s;
  s.Add(0.0, Tone({.wave = Wave::Saw, .seconds = 0.28, .hz = 880, .endHz = 110,
                   .env = {0.003f, 0.05f, 0.8f, 0.08f}, .filterHz = 4000, .filterEndHz = 300}));
  // Falls three octaves like the saw, over the same time, so it stays an octave below throughout.
  s.Add(0.0, Tone({.seconds = 0.28, .hz = 440, .endHz = 55, .env = {0.003f, 0.05f, 0.8f, 0.08f}}),
        0.5f);
  return s.Take();
}

Mono PetSelect() {
  Sketch s;
  s.Add(0.0, Ding("E6", 0.15, 0.06), 0.7f);
  s.Add(0.09, Ding("A6", 0.35, 0.12), 0.8f);
  s.Add(0.09, Pluck("A5", 0.15), 0.2f);
  return s.Take();
}

// Wooden bar: strong fundamental, a bright fourth-ish partial that dies first.
Mono Marimba(const char* note, double seconds) {
  // Only three partials are wanted; the fourth slot is silenced by its zero level.
  return Bell({.hz = Hz(note), .seconds = seconds, .tau = 0.12, .ratios = {1.0, 3.93, 9.2, 0.0},
               .levels = {1.0f, 0.4f, 0.08f, 0.0f}});
}

Mono Shell() {
  Sketch s;
  s.Add(0.0, Marimba("D6", 0.25));
  s.Add(0.08, Marimba("A6", 0.35));
  s.Room(0.2f, 0.15);
  return s.Take();
}

Mono MoneyFlash() {
  Sketch s;
  // Semitones above MIDI note 76: a major chord climbing three octaves, ending on the starting
  // note's name. The loop's count of 10 must match this list.
  static constexpr int kSteps[] = {0, 4, 7, 12, 16, 19, 24, 28, 31, 36};
  for (int k = 0; k < 10; ++k) {
    s.Add(0.028 * k, Bell({.hz = MidiToHz(76 + kSteps[k]), .seconds = 0.3, .tau = 0.08}), 0.5f);
  }
  s.Add(0.0, Noise({.seconds = 0.5, .mode = Mode::High, .hz = 8000, .q = 0.7f,
                    .env = {0.1f, 0.1f, 0.5f, 0.25f}}), 0.1f);
  s.Room(0.25f, 0.3);
  return s.Take();
}

Mono GameOver() {
  // Slow chromatic sigh down to a held note with a wobble.
  Sketch s;
  const char* notes[] = {"G4", "F#4", "F4"};
  for (int k = 0; k < 3; ++k) s.Add(0.38 * k, Horn(notes[k], 0.34), 0.5f);
  // Starts at 3 * 0.38, the next step of the sigh, and sinks a semitone while the E3 and B3 below
  // hold still.
  s.Add(1.14, Tone({.wave = Wave::Saw, .seconds = 1.0, .hz = Hz("E4"), .endHz = Hz("D#4"),
                    .env = {0.02f, 0.15f, 0.7f, 0.45f}, .vibratoHz = 5.0, .vibratoCents = 30.0,
                    .filterHz = 2500, .filterEndHz = 700}), 0.5f);
  for (const char* n : {"E3", "B3"}) {
    s.Add(1.14, Tone({.wave = Wave::Triangle, .seconds = 1.0, .hz = Hz(n),
                      .env = {0.02f, 0.2f, 0.7f, 0.45f}}), 0.3f);
  }
  s.Room(0.25f, 0.3);
  return s.Take();
}

Mono Pause() {
  Sketch s;
  s.Add(0.0, Tone({.wave = Wave::Triangle, .seconds = 0.12, .hz = Hz("E6"), .tau = 0.05}), 0.7f);
  // A fourth lower than the first note and overlapping it by 0.02 s, so the pair falls without a
  // break.
  s.Add(0.1, Tone({.wave = Wave::Triangle, .seconds = 0.2, .hz = Hz("B5"), .tau = 0.07}), 0.7f);
  return s.Take();
}

}  // namespace

const std::vector<EffectRecipe>& InterfaceEffects() {
  // A new effect needs its function above and an entry here, as callers of this list can reach the
  // functions only through it: they are local to this source.
  static const std::vector<EffectRecipe> kRecipes = {
      {"fx_coin", Coin},           {"fx_coin_big", CoinBig},
      {"fx_buy", Buy},             {"fx_nomoney", NoMoney},
      {"fx_click", Click},         {"fx_slot_reveal", SlotReveal},
      {"fx_egg_piece", EggPiece},  {"fx_egg_crack", EggCrack},
      {"fx_level_complete", LevelComplete}, {"fx_TouchStop", TouchStop},
      {"fx_pet_select", PetSelect}, {"fx_shell", Shell},
      {"fx_money_flash", MoneyFlash}, {"fx_gameover", GameOver},
      {"fx_pause", Pause},
  };
  return kRecipes;
}

}  // namespace aq::soundbake
