// Effects of the two minigames: the fish's flap and bump, a point scored, the hook on the sand.
#include "clips/sketch.h"
#include "clips/sound_effects.h"
#include "synth/voice.h"

namespace aq::soundbake {

namespace {

using Mode = Svf::Mode;

// A small bright bell, pitched so a run of points reads as one tune.
Mono Ding(const char* note, double seconds, double tau) {
  return Bell({.hz = Hz(note), .seconds = seconds, .tau = tau, .ratios = {1.0, 2.0, 3.01, 4.2},
               .levels = {1.0f, 0.3f, 0.12f, 0.05f}});
}

Mono Flap() {
  // A quick swish of water with a soft upward blip: light enough to hear on every tap.
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.09, .mode = Mode::Band, .hz = 900, .endHz = 2600, .q = 1.2f, .tau = 0.03}), 0.7f);
  s.Add(0.0, Tone({.wave = Wave::Sine, .seconds = 0.09, .hz = 420, .endHz = 760, .glide = 0.07, .tau = 0.03}), 0.6f);
  return s.Take();
}

Mono FishBump() {
  // A dull knock on coral, then a sad falling wobble.
  Sketch s;
  s.Add(0.0, Tone({.seconds = 0.12, .hz = 160, .endHz = 70, .tau = 0.04}), 1.0f);
  s.Add(0.0, Noise({.seconds = 0.05, .mode = Mode::Low, .hz = 1200, .tau = 0.012}), 0.6f);
  s.Add(0.1, Tone({.wave = Wave::Triangle, .seconds = 0.45, .hz = 520, .endHz = 180, .glide = 0.4,
                   .env = {0.01f, 0.1f, 0.7f, 0.15f}, .vibratoHz = 9, .vibratoCents = 60}), 0.6f);
  return s.Take();
}

Mono Score() {
  Sketch s;
  s.Add(0.0, Ding("A5", 0.12, 0.05), 0.8f);
  s.Add(0.06, Ding("E6", 0.3, 0.08), 0.9f);
  return s.Take();
}

Mono HookGround() {
  // The hook thuds into sand and a puff of it hisses up.
  Sketch s;
  s.Add(0.0, Tone({.seconds = 0.1, .hz = 130, .endHz = 80, .tau = 0.03}), 0.9f);
  s.Add(0.0, Noise({.seconds = 0.22, .mode = Mode::Band, .hz = 2200, .endHz = 700, .q = 0.7f, .tau = 0.06}), 0.6f);
  s.Add(0.08, Bubble(700, 0.06, 1.8), 0.3f);
  return s.Take();
}

}  // namespace

const std::vector<EffectRecipe>& MinigameEffects() {
  static const std::vector<EffectRecipe> kRecipes = {
      {"fx_flap", Flap}, {"fx_fish_bump", FishBump}, {"fx_score", Score}, {"fx_hook_ground", HookGround}};
  return kRecipes;
}

}  // namespace aq::soundbake
