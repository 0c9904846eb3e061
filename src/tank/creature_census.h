#pragma once
// What the tank's rules may ask about its creatures without knowing their classes: whether a live
// one made from a template is in the tank, at a growth stage. The subsystem that owns a creature
// can answer for its template (its own idea of alive and of stage); any other is looked up by
// the tag "Fish" that only living fish carry and its animation "State".
#include <string_view>

namespace aq {

// state 0 asks for any stage.
using CensusAnswer = bool (*)(int state);

// Registers the answer for a template from a static initialiser.
struct CensusRegistrar {
  CensusRegistrar(std::string_view templateName, CensusAnswer answer);
};

bool HasLive(std::string_view templateName, int state = 0);

}  // namespace aq
