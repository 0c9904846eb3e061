/*
 * Holds the known locale codes, the selected one and the pin as process-wide state. Select does
 * not look at the pin, so code restoring a stored choice has to check Pinned first.
 */
#include "platform/locale.h"

namespace aq {
namespace {
const std::vector<std::string> kCodes = {"en", "ja", "ko", "th", "vi", "es"};
std::string g_selected = "en";
bool g_pinned = false;
}  // namespace

const std::vector<std::string>& Locales::Available() { return kCodes; }
int Locales::IndexOf(std::string_view code) {
  for (size_t i = 0; i < kCodes.size(); ++i)
    if (kCodes[i] == code) return static_cast<int>(i);
  return -1;
}
const std::string& Locales::Selected() { return g_selected; }
bool Locales::Select(std::string_view code) {
  if (IndexOf(code) < 0) return false;
  g_selected = std::string(code);
  return true;
}

bool Locales::Pin(std::string_view code) {
  // Assigns false and returns true; the selection stays.
  if (code.empty()) return !(g_pinned = false);
  if (!Select(code)) return false;
  g_pinned = true;
  return true;
}
bool Locales::Pinned() { return g_pinned; }

}  // namespace aq
