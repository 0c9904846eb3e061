/*
 * Converts colours between hex text, float channels and packed 8-bit RGBA.
 */
#include "platform/math.h"

namespace aq {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// Rounds to nearest: 0.5 gives 127.5, hence 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

std::optional<Color> Color::ParseHex(std::string_view text) {
  if (text.empty() || text[0] != '#') return std::nullopt;
  std::string_view d = text.substr(1);
  if (d.size() != 3 && d.size() != 4 && d.size() != 6 && d.size() != 8) return std::nullopt;
  int v[8] = {};
  for (size_t i = 0; i < d.size(); ++i) {
    v[i] = HexDigit(d[i]);
    if (v[i] < 0) return std::nullopt;
  }
  // Alpha stays 255 when the text names only three channels.
  int ch[4] = {255, 255, 255, 255};
  if (d.size() <= 4) {
    // Multiplying by 17 repeats the digit: f gives 255, 8 gives 136 (0x88).
    for (size_t i = 0; i < d.size(); ++i) ch[i] = v[i] * 17;
  } else {
    for (size_t i = 0; i < d.size() / 2; ++i) ch[i] = v[2 * i] * 16 + v[2 * i + 1];
  }
  return Color::Bytes(ch[0], ch[1], ch[2], ch[3]);
}

uint32_t Color::ToRGBA8() const {
  // Red takes the top byte, so opaque red is 0xFF0000FF.
  return (uint32_t(ToByte(r)) << 24) | (uint32_t(ToByte(g)) << 16) | (uint32_t(ToByte(b)) << 8) | ToByte(a);
}

}  // namespace aq
