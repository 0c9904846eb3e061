#pragma once
// The headless runner: options, parsing and one run.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/date.h"

namespace aq::sim {

struct Tap {
  float x = 0, y = 0;
  double at = 0;
  std::string button;  // --press: the named button's centre, found when the tap comes due
};

struct Options {
  std::string scene;  // empty: the scene at build index 0
  double seconds = 10.0;
  uint64_t seed = 1;
  std::string prefsPath;
  std::vector<std::pair<std::string, std::string>> sets;
  std::string locale;
  bool autoplay = false;
  bool keepTank = false;  // with --autoplay: never buy the egg, so the bot stays in its tank
  double traceEvery = 0;  // > 0: a line of live objects and memory every so many simulated seconds
  std::string untilScene;
  std::optional<std::pair<std::string, std::string>> untilPref;
  std::vector<Tap> taps;
  std::vector<std::string> pets;  // --pets: created in the opened tank, as if chosen
  std::string shotPath;
  int shotW = 1280, shotH = 720;
  // The wall clock the game reads starts here and advances with simulated time; unset: the real one.
  std::optional<DateTime> now;
  std::string recordPath;  // writes the run's start and input here
  std::string replayPath;  // plays a recorded run instead of the options above
};

// Parses the command line; on failure returns nullopt and sets one clear line in error.
std::optional<Options> ParseArgs(const std::vector<std::string>& args, std::string& error);

// Runs and prints the figures; returns the exit code (0, or 2 for a bad run set-up).
int Run(const Options& o, std::ostream& out, std::ostream& err);

// How a --set value is stored: an int if it reads as one, a float with a decimal point, else a string.
enum class ValueKind { Int, Float, String };
ValueKind ClassifyValue(const std::string& v);

}  // namespace aq::sim
