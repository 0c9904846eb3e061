// aqsim: loads a scene headless, drives it with fixed frames and prints figures.
#include <iostream>

#include "aqsim/sim.h"
#if __has_include("platform/sdl/sdl_shot.h")
#include "platform/sdl/sdl_shot.h"
#define AQ_HAS_SHOTS 1
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = aq::sim::ParseArgs(args, error);
  if (!options) {
    std::cerr << "aqsim: " << error << "\n";
    return 2;
  }
#ifdef AQ_HAS_SHOTS
  if (!options->shotPath.empty()) aq::InstallScreenshotMaker();
#endif
  return aq::sim::Run(*options, std::cout, std::cerr);
}
