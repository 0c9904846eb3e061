// Effects of the later worlds' creatures: the grub grubber's crunch when it gets a guppy, and the
// gekko's gulp when it swallows a beetle.
#include "clips/sketch.h"
#include "clips/sound_effects.h"
#include "synth/voice.h"

namespace aq::soundbake {

namespace {

using Mode = Svf::Mode;

Mono Crunch() {
  // Jaws snapping shut twice over a short gritty rasp: harder than a fish's chomp.
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.05, .mode = Mode::Band, .hz = 3000, .q = 2.2f, .tau = 0.01}));
  s.Add(0.0, Tone({.wave = Wave::Square, .seconds = 0.09, .hz = 210, .endHz = 80, .tau = 0.025,
                   .filterHz = 1300}), 0.8f);
  s.Add(0.07, Noise({.seconds = 0.14, .mode = Mode::Band, .hz = 1800, .endHz = 900, .q = 1.2f,
                     .tau = 0.04, .seed = 5}), 0.7f);
  s.Add(0.11, Noise({.seconds = 0.04, .mode = Mode::Band, .hz = 3400, .q = 2.5f, .tau = 0.008,
                     .seed = 6}), 0.8f);
  s.Add(0.11, Tone({.wave = Wave::Square, .seconds = 0.07, .hz = 170, .endHz = 70, .tau = 0.02,
                    .filterHz = 1100}), 0.6f);
  return s.Take();
}

Mono Gulp() {
  // A low swallow sliding down, then a bubble: the beetle is gone.
  Sketch s;
  s.Add(0.0, Tone({.seconds = 0.2, .hz = 340, .endHz = 150, .glide = 0.15,
                   .env = {0.01f, 0.05f, 0.8f, 0.07f}}));
  s.Add(0.0, Noise({.seconds = 0.06, .mode = Mode::Low, .hz = 900, .tau = 0.02}), 0.5f);
  s.Add(0.17, Bubble(520, 0.08, 2.0), 0.55f);
  return s.Take();
}

}  // namespace

const std::vector<EffectRecipe>& CreatureEffects() {
  static const std::vector<EffectRecipe> kRecipes = {
      {"fx_crunch", Crunch},
      {"fx_gulp", Gulp},
  };
  return kRecipes;
}

}  // namespace aq::soundbake
