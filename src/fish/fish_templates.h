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
