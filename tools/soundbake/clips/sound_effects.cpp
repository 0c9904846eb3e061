#include "clips/sound_effects.h"

#include <stdexcept>

#include "synth/mixer.h"

namespace aq::soundbake {

namespace {

constexpr float kEffectPeakDb = -3.0f;
constexpr double kLeadInSeconds = 0.006;

const EffectRecipe* Find(std::string_view name) {
  for (const auto* list : {&WorldEffects(), &InterfaceEffects(), &AlienEffects(), &BonusEffects(),
                           &MinigameEffects(), &CreatureEffects(), &PetEffects(),
                           &PetAbilityEffects()}) {
    for (const EffectRecipe& r : *list) {
      if (name == r.name) return &r;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> EffectNames() {
  std::vector<std::string> names;
  for (const auto* list : {&WorldEffects(), &InterfaceEffects(), &AlienEffects(), &BonusEffects(),
                           &MinigameEffects(), &CreatureEffects(), &PetEffects(),
                           &PetAbilityEffects()}) {
    for (const EffectRecipe& r : *list) names.emplace_back(r.name);
  }
  return names;
}

Mono RenderEffect(std::string_view name) {
  const EffectRecipe* r = Find(name);
  if (!r) throw std::out_of_range("no such effect: " + std::string(name));
  Mono m = r->make();
  RemoveDc(m);
  // A short fade-in keeps the attack but removes the step from silence; the fade-out catches any
  // tail still ringing when the clip is cut.
  FadeEdges(m, 0.0015, 0.012);
  NormalisePeak(m, kEffectPeakDb);
  // The codec smears a sharp attack a few milliseconds backwards; a sliver of silence in front
  // gives that smear room to fade in instead of starting the file on a step.
  m.insert(m.begin(), Frames(kLeadInSeconds), 0.0f);
  return m;
}

}  // namespace aq::soundbake
