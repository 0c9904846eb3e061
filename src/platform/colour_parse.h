#pragma once
// Web colour text: "#" and 3, 4, 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB, RRGGBBAA).
#include <string_view>

#include "platform/math.h"

namespace aq {

// False, leaving out as it was, for anything else (no "#", other lengths, non-hex digits).
bool ParseHtmlColor(std::string_view text, Color& out);

}  // namespace aq
