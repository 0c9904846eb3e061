// Effects of the alien variants: Gus gulping food, missiles leaving their tubes and bursting,
// the squid's healing shimmer and the boss going down.
#include "clips/sketch.h"
#include "clips/sound_effects.h"
#include "synth/voice.h"

namespace aq::soundbake {

namespace {

using Mode = Svf::Mode;

Mono GusEat() {
  // A big wet gulp sliding down, then a satisfied burp of a bubble.
  Sketch s;
  s.Add(0.0, Tone({.wave = Wave::Triangle, .seconds = 0.22, .hz = 320, .endHz = 120, .glide = 0.15,
                   .env = {0.01f, 0.05f, 0.8f, 0.08f}, .filterHz = 1400}), 1.1f);
  s.Add(0.0, Noise({.seconds = 0.08, .mode = Mode::Band, .hz = 1300, .q = 1.2f, .tau = 0.02}), 0.6f);
  s.Add(0.2, Bubble(300, 0.12, 2.8), 0.8f);
  return s.Take();
}

Mono MissileLaunch() {
  // A hollow thunk from the tube and the hiss of the motor catching.
  Sketch s;
  s.Add(0.0, Tone({.seconds = 0.12, .hz = 150, .endHz = 70, .tau = 0.04}), 1.0f);
  s.Add(0.02, Noise({.seconds = 0.45, .mode = Mode::Band, .hz = 2200, .endHz = 5200, .q = 0.9f,
                     .env = {0.03f, 0.1f, 0.6f, 0.2f}}), 0.55f);
  return s.Take();
}

Mono MissileBoom() {
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.6, .mode = Mode::Low, .hz = 1800, .endHz = 150, .tau = 0.15}), 1.0f);
  s.Add(0.0, Tone({.seconds = 0.35, .hz = 110, .endHz = 38, .tau = 0.1}), 0.9f);
  s.Add(0.05, Bubble(400, 0.1, 2.2), 0.4f);
  s.Room(0.3f, 0.25);
  return s.Take();
}

Mono SquidRegen() {
  // A rising glassy shimmer: something is healing.
  Sketch s;
  for (int k = 0; k < 5; ++k)
    s.Add(0.07 * k, Bell({.hz = 660.0 * (1.0 + 0.25 * k), .seconds = 0.35, .tau = 0.12}), 0.45f);
  s.Add(0.0, Tone({.wave = Wave::Sine, .seconds = 0.6, .hz = 330, .endHz = 660, .glide = 0.5,
                   .env = {0.1f, 0.1f, 0.7f, 0.2f}, .vibratoHz = 7.0, .vibratoCents = 30.0}), 0.5f);
  return s.Take();
}

Mono BossDie() {
  // A long falling roar over a deep rumble.
  Sketch s;
  s.Add(0.0, Tone({.wave = Wave::Saw, .seconds = 1.6, .hz = 260, .endHz = 35,
                   .env = {0.01f, 0.2f, 0.8f, 0.5f}, .vibratoHz = 7.0, .vibratoCents = 140.0,
                   .filterHz = 2600, .filterEndHz = 200}));
  s.Add(0.0, Noise({.seconds = 1.2, .mode = Mode::Low, .hz = 900, .endHz = 90, .tau = 0.4}), 0.8f);
  s.Add(0.1, Tone({.seconds = 0.8, .hz = 70, .endHz = 30, .tau = 0.3}), 0.9f);
  s.Room(0.4f, 0.4);
  return s.Take();
}

}  // namespace

const std::vector<EffectRecipe>& AlienEffects() {
  static const std::vector<EffectRecipe> kRecipes = {
      {"fx_gus_eat", GusEat},       {"fx_missile_launch", MissileLaunch},
      {"fx_missile_boom", MissileBoom}, {"fx_squid_regen", SquidRegen},
      {"fx_boss_die", BossDie},
  };
  return kRecipes;
}

}  // namespace aq::soundbake
