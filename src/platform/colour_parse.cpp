/*
 * Turns web colour text into a Color with channels from 0 to 1.
 */
#include "platform/colour_parse.h"

namespace aq {
namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHtmlColor(std::string_view text, Color& out) {
  if (text.empty() || text[0] != '#') return false;
  const std::string_view d = text.substr(1);
  const size_t n = d.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  int v[8];
  for (size_t i = 0; i < n; ++i)
    if ((v[i] = Hex(d[i])) < 0) return false;
  const bool shortForm = n <= 4;
  const size_t channels = shortForm ? n : n / 2;
  // Alpha stays 1 when the text has no alpha digits.
  float c[4] = {1, 1, 1, 1};
  for (size_t k = 0; k < channels; ++k) {
    // Times 17 doubles a digit: f gives 255 and 8 gives 136, the same as ff and 88.
    const int byte = shortForm ? v[k] * 17 : v[2 * k] * 16 + v[2 * k + 1];
    c[k] = byte / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

}  // namespace aq
