#pragma once
// Colours for drawing: straight RGBA doubles in 0..1 and the tone shifts the cartoon shading uses.

#include <algorithm>
#include <cstdint>

namespace aq {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha.
constexpr Color Hex(uint32_t rgb, double a = 1.0) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

constexpr Color Mix(Color x, Color y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

constexpr Color WithAlpha(Color c, double a) { return {c.r, c.g, c.b, a}; }

// Darker tones lean a little toward blue-violet so shadows stay lively instead of muddy.
constexpr Color Darker(Color c, double f) {
  Color d{c.r * (1 - f), c.g * (1 - f), c.b * (1 - f * 0.8), c.a};
  return {std::clamp(d.r, 0.0, 1.0), std::clamp(d.g, 0.0, 1.0), std::clamp(d.b, 0.0, 1.0), c.a};
}

constexpr Color Lighter(Color c, double f) { return Mix(c, Color{1, 1, 1, c.a}, f); }

// The outline colour of a fill: a much darker version of it.
constexpr Color Ink(Color c) { return Darker(c, 0.62); }

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kInk = Hex(0x1b1f3b);

}  // namespace aq
