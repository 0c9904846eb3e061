#pragma once
// The game's locales and the selected one.
#include <string>
#include <string_view>
#include <vector>

namespace aq {

class Locales {
 public:
  // en, ja, ko, th, vi, es: in this order.
  static const std::vector<std::string>& Available();
  static int IndexOf(std::string_view code);  // -1 when unknown
  static const std::string& Selected();
  // Selects a known code; returns false and keeps the current one otherwise.
  static bool Select(std::string_view code);
  // A locale given on the command line: selected, and the stored choice does not replace it
  // this run. An empty code lifts the pin.
  static bool Pin(std::string_view code);
  static bool Pinned();
};

}  // namespace aq
