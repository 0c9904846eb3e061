#pragma once
// Names of the fish templates, for the code that creates fish (the shop, the virtual tank, the
// starting fish of the tanks). The recipes live in fish_templates.cpp.
#include <string_view>

namespace aq::fish_templates {

inline constexpr std::string_view kGuppy = "guppy";
inline constexpr std::string_view kVirtualGuppy = "virtual_guppy";
inline constexpr std::string_view kOscar = "oscar";
inline constexpr std::string_view kVirtualOscar = "virtual_oscar";
inline constexpr std::string_view kUltravore = "ultravore";
inline constexpr std::string_view kVirtualUltravore = "virtual_ultravore";
inline constexpr std::string_view kFishBasic = "fishbasic";
inline constexpr std::string_view kWandererMinnow = "wanderer_minnow";
inline constexpr std::string_view kWandererTetra = "wanderer_tetra";

// The scene name a tank gives the guppies it holds from the start.
inline constexpr std::string_view kInitialGuppy = "Guppy (Initial)";

}  // namespace aq::fish_templates

namespace aq::fish_templates {

inline constexpr std::string_view kBreeder = "breeder";
inline constexpr std::string_view kVirtualBreeder = "virtual_breeder";
inline constexpr std::string_view kStarCatcher = "starcatcher";
inline constexpr std::string_view kVirtualStarCatcher = "virtual_starcatcher";
inline constexpr std::string_view kGrubGrubber = "grubgrubber";
inline constexpr std::string_view kVirtualGrubGrubber = "virtual_grubgrubber";
inline constexpr std::string_view kGekko = "gekko";
inline constexpr std::string_view kVirtualGekko = "virtual_gekko";
// The tank-born guppy a virtual breeder gives birth to; its copies' names hold "Guppy JR.".
inline constexpr std::string_view kGuppyJR = "Guppy JR.";
// The scene name a tank gives the breeders it holds from the start.
inline constexpr std::string_view kInitialBreeder = "breeder (Initial)";

}  // namespace aq::fish_templates
