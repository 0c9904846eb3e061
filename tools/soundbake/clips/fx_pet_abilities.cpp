// Effects of the pets' abilities: the clam opening and shutting, a pet's bite, the eel's charge
// and release, the puffer blowing up and throwing.
#include "clips/sketch.h"
#include "clips/sound_effects.h"
#include "synth/voice.h"

namespace aq::soundbake {

namespace {

using Mode = Svf::Mode;

Mono NikoOpen() {
  // A shell creaks open on its hinge, then the pearl rings like a small glass bell.
  Sketch s;
  s.Add(0.0, Tone({.wave = Wave::Saw, .seconds = 0.22, .hz = 120, .endHz = 190, .glide = 0.2,
                   .env = {0.02f, 0.05f, 0.7f, 0.08f}, .filterHz = 900, .q = 2.0f}), 0.5f);
  s.Add(0.0, Noise({.seconds = 0.2, .mode = Mode::Band, .hz = 700, .endHz = 1400, .q = 2.5f, .tau = 0.08}), 0.4f);
  s.Add(0.16, Bell({.hz = Hz("E6"), .seconds = 0.55, .tau = 0.18, .ratios = {1.0, 2.0, 3.01, 4.2},
                    .levels = {1.0f, 0.35f, 0.15f, 0.05f}}), 0.8f);
  s.Add(0.24, Bell({.hz = Hz("B6"), .seconds = 0.4, .tau = 0.12, .ratios = {1.0, 2.0, 3.01, 4.2},
                    .levels = {1.0f, 0.3f, 0.1f, 0.05f}}), 0.45f);
  return s.Take();
}

Mono NikoClose() {
  // The lid drops shut: a hollow clack and a puff of water.
  Sketch s;
  s.Add(0.0, Tone({.wave = Wave::Triangle, .seconds = 0.12, .hz = 420, .endHz = 160, .tau = 0.03}), 1.0f);
  s.Add(0.0, Noise({.seconds = 0.04, .mode = Mode::Band, .hz = 2600, .q = 1.5f, .tau = 0.008}), 0.7f);
  s.Add(0.03, Noise({.seconds = 0.18, .mode = Mode::Low, .hz = 900, .endHz = 300, .tau = 0.05, .seed = 4}), 0.5f);
  s.Add(0.08, Bubble(520, 0.06, 1.7), 0.3f);
  return s.Take();
}

Mono PetBite() {
  // A quick snap of small jaws, brighter and shorter than an alien's bite.
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.035, .mode = Mode::Band, .hz = 4200, .q = 2.2f, .tau = 0.008}));
  s.Add(0.0, Tone({.wave = Wave::Square, .seconds = 0.07, .hz = 520, .endHz = 210, .tau = 0.02,
                   .filterHz = 2400}), 0.6f);
  s.Add(0.045, Noise({.seconds = 0.03, .mode = Mode::Band, .hz = 3200, .q = 2.2f, .tau = 0.007, .seed = 5}), 0.7f);
  return s.Take();
}

Mono AmpCharge() {
  // Power gathering: a buzzing tone that climbs, with a crackle on top.
  Sketch s;
  s.Add(0.0, Tone({.wave = Wave::Saw, .seconds = 0.55, .hz = 180, .endHz = 720, .glide = 0.5,
                   .env = {0.05f, 0.1f, 0.8f, 0.12f}, .vibratoHz = 28, .vibratoCents = 40,
                   .filterHz = 1200, .filterEndHz = 4200}), 0.6f);
  s.Add(0.0, Fm({.hz = 360, .seconds = 0.55, .ratio = 3.5, .indexStart = 1.0, .indexEnd = 4.0, .indexTau = 0.3,
                 .env = {0.08f, 0.1f, 0.7f, 0.12f}}), 0.35f);
  for (int k = 0; k < 5; ++k)
    s.Add(0.08 + k * 0.09, Noise({.seconds = 0.03, .mode = Mode::High, .hz = 5000, .tau = 0.006,
                                  .seed = static_cast<uint64_t>(10 + k)}), 0.35f);
  return s.Take();
}

Mono AmpRelease() {
  // The charge lets go: a thunderclap of a zap, then a falling electric whine.
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.35, .mode = Mode::Band, .hz = 6000, .endHz = 900, .q = 0.7f, .tau = 0.09}), 1.0f);
  s.Add(0.0, Tone({.wave = Wave::Square, .seconds = 0.5, .hz = 1400, .endHz = 90, .glide = 0.45, .tau = 0.16,
                   .filterHz = 5000, .filterEndHz = 600}), 0.6f);
  s.Add(0.0, Tone({.seconds = 0.3, .hz = 90, .endHz = 45, .tau = 0.1}), 0.9f);
  s.Add(0.12, Fm({.hz = 220, .seconds = 0.45, .ratio = 7.1, .indexStart = 6.0, .indexEnd = 0.5, .indexTau = 0.15,
                  .tau = 0.12}), 0.35f);
  s.Room(0.18, 0.4);
  return s.Take();
}

Mono StanleyPuff() {
  // Gulping water to blow up: an inflating whoop with bubbles.
  Sketch s;
  s.Add(0.0, Tone({.wave = Wave::Triangle, .seconds = 0.35, .hz = 160, .endHz = 520, .glide = 0.3,
                   .env = {0.02f, 0.05f, 0.8f, 0.1f}, .vibratoHz = 11, .vibratoCents = 30}), 0.9f);
  s.Add(0.05, Noise({.seconds = 0.3, .mode = Mode::Low, .hz = 700, .endHz = 1600, .tau = 0.1, .seed = 6}), 0.4f);
  s.Add(0.18, Bubble(700, 0.06, 1.8), 0.35f);
  s.Add(0.26, Bubble(940, 0.05, 1.7), 0.3f);
  return s.Take();
}

Mono StanleyThrow() {
  // A ball flung off with a whoosh and a sparkle.
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.16, .mode = Mode::Band, .hz = 900, .endHz = 3200, .q = 1.2f, .tau = 0.05}), 0.8f);
  s.Add(0.02, Tone({.wave = Wave::Sine, .seconds = 0.14, .hz = 600, .endHz = 1300, .glide = 0.1, .tau = 0.05}), 0.5f);
  s.Add(0.08, Bell({.hz = Hz("A6"), .seconds = 0.25, .tau = 0.07, .ratios = {1.0, 2.0, 3.01, 4.2},
                    .levels = {1.0f, 0.3f, 0.1f, 0.05f}}), 0.3f);
  return s.Take();
}

}  // namespace

const std::vector<EffectRecipe>& PetAbilityEffects() {
  static const std::vector<EffectRecipe> kRecipes = {
      {"fx_niko_open", NikoOpen},       {"fx_niko_close", NikoClose},     {"fx_pet_bite", PetBite},
      {"fx_amp_charge", AmpCharge},     {"fx_amp_release", AmpRelease},   {"fx_stanley_puff", StanleyPuff},
      {"fx_stanley_throw", StanleyThrow}};
  return kRecipes;
}

}  // namespace aq::soundbake
