// Effects of the bonus round: a shell picked out of the water, a rich one, the tally that counts
// the catch into the balance, and the whistle when the clock runs out.
#include "clips/sketch.h"
#include "clips/sound_effects.h"
#include "synth/voice.h"

namespace aq::soundbake {

namespace {

using Mode = Svf::Mode;

// A hollow wooden knock, like a shell tapped with a fingernail.
Mono Knock(double hz, double seconds) {
  return Bell({.hz = hz, .seconds = seconds, .tau = 0.07, .ratios = {1.0, 2.76, 5.4, 0.0},
               .levels = {1.0f, 0.3f, 0.08f, 0.0f}});
}

// A bubble leaving the water: a sine that sweeps up fast.
Mono Plip(double hz, double seconds) {
  return Tone({.seconds = seconds, .hz = hz, .endHz = hz * 2.2, .tau = seconds * 0.4});
}

Mono Pick() {
  Sketch s;
  s.Add(0.0, Plip(520, 0.09), 0.6f);
  s.Add(0.03, Knock(Hz("G6"), 0.22), 0.8f);
  s.Add(0.09, Knock(Hz("D7"), 0.25), 0.45f);
  s.Room(0.15f, 0.12);
  return s.Take();
}

Mono PickBig() {
  Sketch s;
  s.Add(0.0, Plip(480, 0.1), 0.6f);
  const char* run[] = {"C7", "E7", "G7"};
  for (int k = 0; k < 3; ++k) s.Add(0.03 + 0.05 * k, Knock(Hz(run[k]), 0.3), 0.6f);
  s.Add(0.15, Bell({.hz = Hz("C8"), .seconds = 0.45, .tau = 0.12}), 0.25f);
  s.Add(0.05, Noise({.seconds = 0.35, .mode = Mode::High, .hz = 8500, .q = 0.7f,
                     .env = {0.03f, 0.08f, 0.4f, 0.2f}}), 0.08f);
  s.Room(0.22f, 0.2);
  return s.Take();
}

Mono Tally() {
  // Ticks that climb and quicken for a second, then a bright ring: the catch lands in the purse.
  Sketch s;
  double at = 0.0;
  for (int k = 0; k < 16; ++k) {
    s.Add(at, Knock(MidiToHz(72 + k), 0.09), 0.55f);
    at += 0.075 - k * 0.0025;
  }
  for (const char* n : {"C6", "E6", "G6", "C7"}) s.Add(at + 0.02, Bell({.hz = Hz(n), .seconds = 0.7, .tau = 0.22}), 0.35f);
  s.Room(0.25f, 0.3);
  return s.Take();
}

Mono TimeUp() {
  // A referee's two-tone whistle: a bright square trill over a breathy hiss.
  Sketch s;
  for (int k = 0; k < 2; ++k) {
    const double at = 0.28 * k, seconds = k == 0 ? 0.2 : 0.42;
    s.Add(at, Tone({.wave = Wave::Square, .seconds = seconds, .hz = 2100, .env = {0.01f, 0.03f, 0.85f, 0.06f},
                    .vibratoHz = 28.0, .vibratoCents = 90.0, .filterHz = 5200}), 0.35f);
    s.Add(at, Noise({.seconds = seconds, .mode = Mode::Band, .hz = 3000, .q = 1.2f,
                     .env = {0.01f, 0.03f, 0.8f, 0.06f}, .seed = 71u + k}), 0.15f);
  }
  s.Room(0.2f, 0.25);
  return s.Take();
}

}  // namespace

const std::vector<EffectRecipe>& BonusEffects() {
  static const std::vector<EffectRecipe> kRecipes = {
      {"fx_bonus_pick", Pick},
      {"fx_bonus_pick_big", PickBig},
      {"fx_bonus_tally", Tally},
      {"fx_bonus_timeup", TimeUp},
  };
  return kRecipes;
}

}  // namespace aq::soundbake
