#pragma once
// Names of the pet templates. Pets are named in lower case, as the level-completed screen names
// the creatures; the recipes live in pet_templates.cpp.
#include <string_view>

namespace aq::pet_templates {

inline constexpr std::string_view kStanleyBalls = "stanleyballs";
// Pet objects carry this tag: none of the tags other creatures search for.
inline constexpr std::string_view kPetTag = "Pet";

}  // namespace aq::pet_templates
