// Effects of the pets at work: Angie's revival chime, Wadsworth's gulp as he hides the guppies,
// Rhubarb's springy toss, Meryl's song, Shrapnel's bomb drop and Presto's puff of magic.
#include "clips/sketch.h"
#include "clips/sound_effects.h"
#include "synth/voice.h"

namespace aq::soundbake {

namespace {

using Mode = Svf::Mode;

Mono Chime(const char* note, double seconds, double tau) {
  return Bell({.hz = Hz(note), .seconds = seconds, .tau = tau, .ratios = {1.0, 2.0, 3.0, 4.1},
               .levels = {1.0f, 0.35f, 0.15f, 0.05f}});
}

Mono Revive() {
  // A rising arpeggio of soft bells with a shimmer over it: life coming back.
  Sketch s;
  const char* notes[] = {"C5", "E5", "G5", "C6"};
  for (int i = 0; i < 4; ++i) s.Add(0.07 * i, Chime(notes[i], 0.5, 0.18), 0.55f + 0.1f * static_cast<float>(i));
  s.Add(0.05, Noise({.seconds = 0.45, .mode = Mode::High, .hz = 6000, .tau = 0.15}), 0.12f);
  s.Room(0.25f, 0.4);
  return s.Take();
}

Mono Shelter() {
  // A wide mouth closing over the guppies: a low round gulp and a bubble.
  Sketch s;
  s.Add(0.0, Tone({.seconds = 0.22, .hz = 260, .endHz = 120, .glide = 0.18, .env = {0.01f, 0.05f, 0.8f, 0.08f}}));
  s.Add(0.02, Noise({.seconds = 0.1, .mode = Mode::Low, .hz = 700, .tau = 0.03}), 0.4f);
  s.Add(0.2, Bubble(460, 0.07, 2.0), 0.5f);
  s.Add(0.27, Bubble(620, 0.05, 2.0), 0.35f);
  return s.Take();
}

Mono Snap() {
  // A spring let go: a quick knock and a wobble bending upward.
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.03, .mode = Mode::Band, .hz = 2400, .q = 2.0f, .tau = 0.008}), 0.7f);
  s.Add(0.0, Tone({.wave = Wave::Triangle, .seconds = 0.3, .hz = 180, .endHz = 620, .glide = 0.22,
                   .env = {0.005f, 0.05f, 0.7f, 0.1f}, .vibratoHz = 18, .vibratoCents = 90}), 0.8f);
  return s.Take();
}

Mono Song() {
  // Meryl's short aria: four sung notes with vibrato, about as long as her song.
  Sketch s;
  const char* notes[] = {"G5", "B5", "D6", "G6"};
  const double at[] = {0.0, 0.25, 0.5, 0.75};
  for (int i = 0; i < 4; ++i)
    s.Add(at[i], Tone({.wave = Wave::Sine, .seconds = i == 3 ? 0.45 : 0.26, .hz = Hz(notes[i]),
                       .env = {0.03f, 0.05f, 0.85f, 0.08f}, .vibratoHz = 6, .vibratoCents = 35}), 0.7f);
  s.Add(0.0, Tone({.wave = Wave::Triangle, .seconds = 1.2, .hz = Hz("G4"), .env = {0.1f, 0.1f, 0.5f, 0.2f}}), 0.2f);
  s.Room(0.3f, 0.5);
  return s.Take();
}

Mono BombDrop() {
  // A heavy coin let go: a dull clunk and a fuse fizz.
  Sketch s;
  s.Add(0.0, Tone({.seconds = 0.12, .hz = 150, .endHz = 90, .tau = 0.04}), 0.9f);
  s.Add(0.02, Noise({.seconds = 0.3, .mode = Mode::Band, .hz = 5200, .q = 1.5f, .tau = 0.12, .seed = 3}), 0.35f);
  return s.Take();
}

Mono Poof() {
  // A puff of smoke and a twinkle on top: the pet has changed.
  Sketch s;
  s.Add(0.0, Noise({.seconds = 0.35, .mode = Mode::Band, .hz = 1400, .endHz = 500, .q = 0.8f, .tau = 0.1, .seed = 9}), 0.8f);
  s.Add(0.12, Chime("E6", 0.35, 0.12), 0.5f);
  s.Add(0.18, Chime("B6", 0.3, 0.1), 0.4f);
  return s.Take();
}

}  // namespace

const std::vector<EffectRecipe>& PetEffects() {
  static const std::vector<EffectRecipe> kRecipes = {
      {"fx_revive", Revive}, {"fx_shelter", Shelter},     {"fx_snap", Snap},
      {"fx_meryl_song", Song}, {"fx_bomb_drop", BombDrop}, {"fx_poof", Poof},
  };
  return kRecipes;
}

}  // namespace aq::soundbake
