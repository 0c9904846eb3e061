/*
 * Supplies plain value types and float helpers for positions, colours and rectangles. They hold no
 * shared state, so calls need no particular order. Interpolation differs by type: Mathf::Lerp
 * clamps its factor to 0..1, while the Vec2 and Color versions extrapolate beyond it.
 */
#pragma once
// Small value types: vectors, colours, rectangles and the float helpers the game uses.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace aq {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0.0f, y = 0.0f;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Zero is not checked; float division by it yields infinity or NaN.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares floats exactly, so results that differ only by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root; compare it with a squared distance, as (3, 4) gives 25 for a length of
  // 5.
  constexpr float SqrLength() const { return x * x + y * y; }
  // A vector of length 1e-6 or less gives zero, so callers cannot count on a unit result.
  Vec2 Normalized() const { float l = Length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // With t = 1.5, going from (0, 0) to (10, 0) gives (15, 0).
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  // Moves from a toward b by at most maxStep, never overshooting.
  static Vec2 MoveTowards(Vec2 a, Vec2 b, float maxStep) {
    Vec2 d = b - a;
    float l = d.Length();
    // Returning b itself makes the arrival exact: from (0, 0) to (10, 0) in steps of 4, x goes 4,
    // 8, 10. The second test keeps a negative maxStep from dividing by zero.
    if (l <= maxStep || l < 1e-9f) return b;
    return a + d * (maxStep / l);
  }
};
constexpr Vec2 operator*(float s, Vec2 v) { return {v.x * s, v.y * s}; }

struct Vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Implicit on purpose of use: a Vec2 can be passed where a Vec3 is expected, while the way back
  // needs xy().
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: positions are 2D, z written 0
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
};

struct Color {
  // The default is opaque white, which leaves a colour unchanged when multiplied with it.
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // Expects 0 to 255 and does not clamp; 510 becomes 2.0.
  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // Parses "#" + 3, 4, 6 or 8 hex digits (RGB, RGBA, RRGGBB, RRGGBBAA); anything else fails.
  static std::optional<Color> ParseHex(std::string_view text);
  // 8-bit channels, clamped and rounded.
  uint32_t ToRGBA8() const;
};

// Axis-aligned rectangle: x, y is the bottom-left corner in its own space.
struct Rect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  // Edges count as inside, so a point on the border shared by two rectangles is in both. A
  // negative w or h contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  // Touching is enough: spans 0..2 and 2..4 overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h;
  }
};

namespace Mathf {
// Needs lo <= hi; with the bounds swapped the result is hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float a, float b, float maxStep) {
  if (std::fabs(b - a) <= maxStep) return b;
  return a + (b > a ? maxStep : -maxStep);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Linear volume (0..1) to mixer decibels; silence floors at -80 dB.
inline float LinearToDecibel(float v) { return 20.0f * std::log10(std::max(v, 0.0001f)); }
}  // namespace Mathf

}  // namespace aq
