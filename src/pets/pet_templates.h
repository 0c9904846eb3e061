#pragma once
// Names of the pet templates. Pets are named in lower case, as the level-completed screen names
// the creatures; the recipes live in pet_templates.cpp.
#include <string_view>

namespace aq::pet_templates {

inline constexpr std::string_view kStanleyBalls = "stanleyballs";
// Effects pets leave behind: Blip's aim mark, Angie's revival sparkle, Presto's puff.
inline constexpr std::string_view kCrossHair = "blip_mark";
inline constexpr std::string_view kReviveSparkle = "angie_revive";
inline constexpr std::string_view kPrestoPoof = "presto_poof";
inline constexpr double kEffectLife = 0.7;
// Pet objects carry this tag: none of the tags other creatures search for.
inline constexpr std::string_view kPetTag = "Pet";

}  // namespace aq::pet_templates
