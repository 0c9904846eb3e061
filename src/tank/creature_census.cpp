/*
 * Answers whether a creature is in the tank, first from a map of registered callbacks, otherwise
 * by scanning objects tagged "Fish".
 */
#include "tank/creature_census.h"

#include <string>
#include <unordered_map>

#include "platform/render.h"
#include "platform/world.h"

namespace aq {
namespace {

// A local static is built on first use, so registrars in other files can add answers whatever the
// order of static initialisation.
std::unordered_map<std::string, CensusAnswer>& Answers() {
  static std::unordered_map<std::string, CensusAnswer> answers;
  return answers;
}

}  // namespace

CensusRegistrar::CensusRegistrar(std::string_view templateName, CensusAnswer answer) {
  // A second registration for the same template replaces the first.
  Answers()[std::string(templateName)] = answer;
}

bool HasLive(std::string_view templateName, int state) {
  // A registered answer is final: when it says false, the tag scan is not tried.
  if (auto it = Answers().find(std::string(templateName)); it != Answers().end()) return it->second(state);
  for (SceneObject* o : FindAllWithTag("Fish")) {
    const Template* t = o->SourceTemplate();
    if (!t || t->name != templateName) continue;
    if (state == 0) return true;
    if (const Animator* a = o->GetComponent<Animator>(); a && a->GetInteger("State") == state) return true;
  }
  return false;
}

}  // namespace aq
