#pragma once
// The game's sound effects, each a short mono clip made from code.
#include <string>
#include <string_view>
#include <vector>

#include "synth/dsp.h"

namespace aq::soundbake {

// How one effect is made, before the common finish.
struct EffectRecipe {
  const char* name;
  Mono (*make)();
};

// Creatures, food, shots and aliens.
const std::vector<EffectRecipe>& WorldEffects();
// Buttons, money, rewards and game states.
const std::vector<EffectRecipe>& InterfaceEffects();
// The bonus round's shells, tally and whistle.
const std::vector<EffectRecipe>& BonusEffects();
// The alien variants and their missiles.
const std::vector<EffectRecipe>& AlienEffects();
// The minigames: flap, bump, score, hook.
const std::vector<EffectRecipe>& MinigameEffects();
// The later worlds' creatures.
const std::vector<EffectRecipe>& CreatureEffects();
// The pets at work: revive, shelter, snap, song, bomb drop, poof.
const std::vector<EffectRecipe>& PetEffects();
// The pets' abilities: the clam, bites, the eel's charge, the puffer.
const std::vector<EffectRecipe>& PetAbilityEffects();

// Every effect name, world effects first, then the interface's and the bonus round's.
std::vector<std::string> EffectNames();
// The finished effect: rumble removed, edges faded to zero, peak at about −3 dBFS.
// Throws std::out_of_range on an unknown name.
Mono RenderEffect(std::string_view name);

}  // namespace aq::soundbake
